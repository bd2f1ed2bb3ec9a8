// Feeds arbitrary bytes to the update check as an update list, and as the
// client description it cleans for the User-Agent header.

#include "app/software_update.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The checker's texts with every placeholder the real ones have.
update_init_info checkerTexts()
{
    update_init_info info;
    info.currentBuild = 100;
    info.noNewerText = QStringLiteral("none");
    info.errorText = QStringLiteral("error %1");
    info.newerText = QStringLiteral("%1|%2|%3|%4");
    info.changesText = QStringLiteral("changes %1");
    return info;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Lives until the process ends: Qt's own globals go first at exit.
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // No address: nothing is downloaded, the texts are set.
    checkForSoftwareUpdates checker;
    checker.execute(checkerTexts());
    QBuffer list;
    list.setData(bytes);
    if (!list.open(QIODevice::ReadOnly))
        __builtin_trap();
    (void)checker.parseReply(&list);
    if (list.isOpen())
        __builtin_trap();

    // A header value: Latin-1 without quotes, control characters or line
    // breaks, trimmed.
    const QString clean = checkForSoftwareUpdates::CleanClientDescription(QString::fromUtf8(bytes));
    for (const QChar c : clean) {
        const char16_t u = c.unicode();
        if (c == QLatin1Char('"') || u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF)
            __builtin_trap();
    }
    if (clean != clean.trimmed())
        __builtin_trap();
    return 0;
}
