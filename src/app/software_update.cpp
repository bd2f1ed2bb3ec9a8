#include "app/software_update.h"

#include "services/string_resource.h"
#include "services/version.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

constexpr unsigned int kErrorText = 156;
constexpr unsigned int kNoNewerText = 157;
constexpr unsigned int kPrimaryAddress = 158;
constexpr unsigned int kNewerText = 159;
constexpr unsigned int kChangesText = 174;
constexpr unsigned int kBackupAddress = 175;

// At most this many changes are listed.
constexpr int kMaxChanges = 15;
// A line longer than this is read in pieces; no key of the list is that long.
constexpr qint64 kMaxLineBytes = 4096;

// The part of a line after its first "=".
QString afterFirstEquals(const QString &line)
{
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

// C0 controls but tab, DEL and C1 controls: an escape sequence or a bell has
// no place in a text the user reads.
bool isControlCharacter(char16_t u)
{
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u < 0xA0);
}

QString withoutControlCharacters(const QString &text)
{
    QString clean = text;
    clean.removeIf([](QChar c) { return isControlCharacter(c.unicode()); });
    return clean;
}

// A link the server sent, for an href of a message box that opens links: only
// a well-formed http or https address with a host, encoded and escaped.
QString safeLink(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return {};
    return QString::fromLatin1(url.toEncoded()).toHtmlEscaped();
}

} // namespace

update_init_info MakeUpdateInitInfo(const QStringList &displayModelNames)
{
    update_init_info info;
    info.currentBuild = QByteArray(ProgramVersion::kBuild).toInt();
    info.noNewerText = GetStringResource(kNoNewerText);
    info.errorText = GetStringResource(kErrorText);
    info.newerText = GetStringResource(kNewerText);
    info.changesText = GetStringResource(kChangesText);
    info.addresses =
        QStringList {GetStringResource(kPrimaryAddress), GetStringResource(kBackupAddress)};
    info.clientDescription = QStringLiteral("'Linux v") + QLatin1String(ProgramVersion::kVersion)
        + QStringLiteral(" #") + QLatin1String(ProgramVersion::kBuild) + QLatin1Char(' ')
        + displayModelNames.join(QLatin1Char(' '));
    return info;
}

checkForSoftwareUpdates::checkForSoftwareUpdates(QObject *parent)
    : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this,
            &checkForSoftwareUpdates::downloadFinished);
}

checkForSoftwareUpdates::~checkForSoftwareUpdates()
{
    // The replies belong to the manager; no answer is wanted any more.
    disconnect(&m_manager, nullptr, this, nullptr);
}

QString checkForSoftwareUpdates::CleanClientDescription(const QString &description)
{
    QString clean;
    clean.reserve(description.size());
    for (const QChar c : description) {
        const char16_t u = c.unicode();
        // Header text is Latin-1; a CR or LF would end the header and start
        // another one.
        if (c == QLatin1Char('"') || u == u'\t' || isControlCharacter(u) || u > 0xFF)
            continue;
        clean.append(c);
    }
    return clean.trimmed();
}

void checkForSoftwareUpdates::execute(const update_init_info &info)
{
    m_info = info;
    m_info.clientDescription = CleanClientDescription(info.clientDescription);
    for (const QString &address : info.addresses)
        doDownload(QUrl(address));
}

void checkForSoftwareUpdates::doDownload(const QUrl &url)
{
    QNetworkRequest request(url);
    if (!m_info.clientDescription.isEmpty()) {
        request.setRawHeader(
            "User-Agent",
            QStringLiteral("Mozilla/5.0 (%1)").arg(m_info.clientDescription).toLatin1());
    }
    QNetworkReply *reply = m_manager.get(request);
    // Counted from the start, not from the last byte: a server that never
    // answers, or sends a byte now and then, would otherwise hold the batch,
    // and so every later check, for good.
    QTimer::singleShot(m_requestDeadline, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxListBytes)
            reply->abort();
    });
    m_running.append(reply);
}

QString checkForSoftwareUpdates::errorMessage() const
{
    return m_info.errorText.arg(QString());
}

void checkForSoftwareUpdates::downloadFinished(QNetworkReply *reply)
{
    if (!m_running.contains(reply))
        return;
    if (reply->error() != QNetworkReply::NoError)
        m_answers.append({-1, kFailed, errorMessage()});
    else
        parseReply(reply);
    m_running.removeAll(reply);
    reply->deleteLater();
    if (!m_running.isEmpty())
        return;

    build_info best {-2, kFailed, errorMessage()};
    for (const build_info &answer : std::as_const(m_answers)) {
        if (answer.build > best.build)
            best = answer;
    }
    m_answers.clear();
    emit completion_message(best.message, best.status);
}

bool checkForSoftwareUpdates::parseReply(QIODevice *reply)
{
    struct Change
    {
        int build;
        QString text;
    };
    bool inSection = false;
    bool haveBuild = false;
    QString buildText, downloadAddress, version, readmeAddress;
    QList<Change> changes;

    qint64 total = 0;
    bool tooLarge = false;
    for (;;) {
        const QByteArray raw = reply->readLine(kMaxLineBytes);
        if (raw.isEmpty())
            break;
        total += raw.size();
        if (total > kMaxListBytes) {
            tooLarge = true;
            break;
        }
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.contains(QLatin1String("PLATFORM=")))
            inSection = line.contains(QLatin1String("LINUX"));
        if (!inSection)
            continue;
        if (line.contains(QLatin1String("BUILD="))) {
            buildText = afterFirstEquals(line);
            haveBuild = true;
        }
        if (line.contains(QLatin1String("URL=")))
            downloadAddress = afterFirstEquals(line);
        if (line.contains(QLatin1String("VERSION=")))
            version = afterFirstEquals(line);
        if (line.contains(QLatin1String("README=")))
            readmeAddress = afterFirstEquals(line);
        if (line.contains(QLatin1String("CHANGES=")))
            changes.append({line.section(QLatin1Char('='), 1, 1).trimmed().toInt(),
                            line.section(QLatin1Char('='), 2)});
    }

    if (tooLarge) {
        // Not an update list: counted like an answer that did not arrive.
        m_answers.append({-1, kFailed, errorMessage()});
        haveBuild = false;
    } else if (haveBuild) {
        bool ok = false;
        int build = buildText.trimmed().toInt(&ok, 10);
        if (!ok)
            build = 0;
        if (build > m_info.currentBuild) {
            QString list;
            int n = 0;
            for (const Change &change : std::as_const(changes)) {
                if (n >= kMaxChanges)
                    break;
                if (change.build <= m_info.currentBuild)
                    continue;
                ++n;
                list += QStringLiteral("%1. %2<br>")
                            .arg(n)
                            .arg(withoutControlCharacters(change.text).toHtmlEscaped());
            }
            const QString changesPart = list.isEmpty() ? QString() : m_info.changesText.arg(list);
            // All four at once: text the server sent is never read again as a
            // placeholder.
            const QString shownVersion = withoutControlCharacters(version).toHtmlEscaped();
            const QString message = m_info.newerText.arg(shownVersion, safeLink(downloadAddress),
                                                         safeLink(readmeAddress), changesPart);
            m_answers.append({build, kNewerAvailable, message});
        } else {
            m_answers.append({build, kNoNewer, m_info.noNewerText});
        }
    }
    reply->close();
    return haveBuild;
}
