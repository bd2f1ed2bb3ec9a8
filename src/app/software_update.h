#pragma once

// The check for a newer build: downloads the update list from every address
// at once, reads this platform's section and reports one message with a
// status when the last download has ended.

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

class QIODevice;
class QNetworkReply;
class QUrl;

// What the main window hands the checker.
struct update_init_info
{
    int currentBuild = 0;
    QString noNewerText;
    // Its %1 is replaced by an empty text.
    QString errorText;
    // %1 version, %2 download address, %3 readme address, %4 changes part.
    QString newerText;
    // %1 the numbered list of changes.
    QString changesText;
    QStringList addresses;
    // Free text naming the program and the attached display models, sent in
    // the User-Agent header.
    QString clientDescription;
};

// One server's answer.
struct build_info
{
    int build = 0;
    int status = 0;
    QString message;
};

// The record for the running program and the display models attached, in
// screen order: the texts and addresses of the string table, the build, and
// the client description "'Linux v<version> #<build> <models>".
update_init_info MakeUpdateInitInfo(const QStringList &displayModelNames);

class checkForSoftwareUpdates : public QObject
{
    Q_OBJECT

public:
    enum Status { kNewerAvailable = 1, kNoNewer = 2, kFailed = 3 };

    // A request that has not finished this long after it was sent ends as a
    // network error, however slowly its server goes on sending.
    static constexpr std::chrono::milliseconds kRequestDeadline {30000};
    // An update list is a few kilobytes; a longer answer is refused.
    static constexpr qint64 kMaxListBytes = 256 * 1024;

    explicit checkForSoftwareUpdates(QObject *parent = nullptr);
    ~checkForSoftwareUpdates() override;

    // One GET request, with the User-Agent header when there is a client
    // description.
    void doDownload(const QUrl &url);
    // Reads one update list; true when it held a build number for this
    // platform. Adds the answer it makes.
    bool parseReply(QIODevice *reply);

    // For requests sent from now on; tests that meet slow servers shorten it.
    void setRequestDeadline(std::chrono::milliseconds deadline) { m_requestDeadline = deadline; }

    // The User-Agent value for a client description: double quotes, control
    // characters and characters outside Latin-1 dropped, trimmed.
    static QString CleanClientDescription(const QString &description);

public slots:
    void execute(const update_init_info &info);
    void downloadFinished(QNetworkReply *reply);

signals:
    void completion_message(QString message_reply, int reply_type);

private:
    QString errorMessage() const;

    QNetworkAccessManager m_manager;
    QList<QNetworkReply *> m_running;
    QList<build_info> m_answers;
    update_init_info m_info;
    std::chrono::milliseconds m_requestDeadline = kRequestDeadline;
};
