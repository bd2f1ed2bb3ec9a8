/*
 * Converts between locale names, language codes and settings indexes using one table. A code's
 * place in the table is its index minus one. A new language therefore belongs at the end, as
 * moving an entry changes what a stored index means.
 */
#include "services/language.h"

#include <QLocale>

#include <array>

namespace {

// Index 1 to 7 of the settings, in order.
constexpr std::array<const char *, 7> kIndexedCodes = {"en", "it", "es", "de", "ru", "zh", "fr"};

} // namespace

QString getSystemUILanguageString()
{
    return uiLanguageFromLocaleName(QLocale::system().name());
}

QString uiLanguageFromLocaleName(const QString &localeName)
{
    const QString code = localeName.left(2);
    for (const char *known : kIndexedCodes) {
        if (code == QLatin1String(known))
            return code;
    }
    return QStringLiteral("en");
}

QString uiLanguageIndexToString(unsigned char index)
{
    // Index 0 must be refused before the subtraction, which would leave the array; 4 reads element
    // 3, "de".
    if (index < 1 || index > kIndexedCodes.size())
        return {};
    return QLatin1String(kIndexedCodes[index - 1]);
}

int uiLanguageStringToIndex(const QString &code)
{
    for (std::size_t i = 0; i < kIndexedCodes.size(); ++i) {
        if (code.compare(QLatin1String(kIndexedCodes[i]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}
