/*
 * Runs the update checker against a small HTTP server in the same process and compares the message
 * and status it reports. A test stores what each of two paths shall answer, run() starts a fresh
 * checker and waits for its signal, and the server picks the stored answer when the request
 * arrives. Both ends share one thread, so nothing moves unless the event loop runs, which the
 * waits on the signal spy and QTest::qWait see to. Each test or data row gets a new server on a
 * new port, and its addresses must be put in the translator object before a check starts. The last
 * test repeats the exchange over TLS with a certificate made on the spot.
 */
#include "app/software_update.h"
#include "update_address_translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The request deadline of the checks that meet a slow server: the server
// that answers does so in milliseconds, also on a busy machine.
constexpr int kHangMs = 2000;
// A trickling server sends a byte this often, so a time-out that waits for
// a pause in the transfer never ends its request: only a deadline does.
constexpr int kTrickleMs = 100;

// What one address of the test server does with a request.
struct Answer
{
    enum Pace {
        kWhole, // the whole answer at once
        kHang, // never answers
        kTrickle, // a status line and headers, then a byte of body now and then, for good
    };
    int status = 200;
    QByteArray body;
    // Stands last so that {200, body} can leave it out and gets the whole answer at once.
    Pace pace = kWhole;
};

// A small HTTP server on the loopback address: every connection gets the
// answer of its path, and the request's headers are kept for the test.
class UpdateServer : public QObject
{
public:
    // Takes over the given server by becoming its parent, so callers pass a plain new object. A
    // QSslServer fits as well, since it is a QTcpServer; for it pendingConnectionAvailable comes
    // when the encrypted socket is ready to be taken, not at the bare TCP connect.
    explicit UpdateServer(QTcpServer *server)
        : m_server(server)
    {
        m_server->setParent(this);
        QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, this,
                         &UpdateServer::accept);
    }
    // Without a port argument the system picks a free one, so runs in parallel do not collide.
    bool listen() { return m_server->listen(QHostAddress::LocalHost); }
    // Call this after listen(), as the port is 0 until then. The host is written as a number
    // because the certificate in httpsServer() is made out to that IP address.
    QString url(const QString &scheme, const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(scheme)
            .arg(m_server->serverPort())
            .arg(path);
    }

    // Keyed by the path as it stands in the request line. It is read when a request arrives, so a
    // test may change an entry between two checks; a path without an entry gets a 404.
    QHash<QString, Answer> answers;
    // Grows over all checks made with this server and is not emptied between them, so expected
    // counts are totals. The raw bytes are kept, line ends included.
    QList<QByteArray> requests;

private:
    // Empties the queue of waiting connections, since several may have come in by the time the
    // slot runs. The sockets are not deleted when they disconnect: as children of this object they
    // go with it.
    void accept()
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            // Headers may arrive in several pieces, so the bytes must outlive one call of the
            // lambda. Each connection has its own buffer, kept alive by the lambda that holds the
            // pointer.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // The blank line ends the headers. The requests served here carry no body that
                // matters, so this is where the answer can be chosen.
                if (!buffer->contains("\r\n\r\n"))
                    return;
                // Recorded before the pace is looked at, so requests that are left hanging count
                // too.
                requests.append(*buffer);
                // "GET /primary.txt HTTP/1.1" split at spaces has the path at index 1. value()
                // yields an empty path for a malformed line, which then falls through to the 404.
                const QByteArray path = buffer->split(' ').value(1);
                const Answer answer = answers.value(QString::fromLatin1(path), Answer {404, {}});
                // The socket stays open, so the client sees a connection that was accepted and
                // then stays silent, not one that was refused or closed.
                if (answer.pace == Answer::kHang)
                    return;
                if (answer.pace == Answer::kTrickle) {
                    // At one byte every 100 ms the promised 1000000 bytes would take more than a
                    // day, so the client has to end the transfer. The stored body is not sent at
                    // this pace.
                    socket->write("HTTP/1.1 200 X\r\nContent-Type: text/plain\r\n"
                                  "Content-Length: 1000000\r\n\r\n");
                    // The timer is a child of the socket and stops when the socket is deleted.
                    auto *trickle = new QTimer(socket);
                    QObject::connect(trickle, &QTimer::timeout, socket,
                                     [socket] { socket->write("\n"); });
                    trickle->start(kTrickleMs);
                    return;
                }
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
                reply += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
                socket->write(reply);
                // Closes once the written bytes have gone out, so the reply is not cut short.
                socket->disconnectFromHost();
            });
        }
    }

    // Deleted through its parent, this object.
    QTcpServer *m_server;
};

// What list() must lead to when its build is newer: version, link and README address here have to
// match the lines written there, and no CHANGES lines may be added.
const QString kNewerMessage = QStringLiteral(
    "<html>A newer version 1.2.0 is <a href=\"https://example.org/get\">available for "
    "download</a>. See the <a href=\"https://example.org/readme\">README file</a> for more "
    "information.</html>");
const QString kNoNewerMessage =
    QStringLiteral("No newer updates are available. You are using the latest version.");
const QString kFailedMessage =
    QStringLiteral("Error: Unable to retrieve latest version information. .");

// Builds a version list whose first section is for another platform and has the higher build. A
// reader that mixed the sections would announce 9.9 instead of 1.2.0. The extra lines land in the
// LINUX section because they come last.
QByteArray list(int build, const QByteArray &extra = {})
{
    return "PLATFORM=WINDOWS\nBUILD=999999\nVERSION=9.9\n"
           "PLATFORM=LINUX\nBUILD="
        + QByteArray::number(build) + "\nVERSION=1.2.0\nURL=https://example.org/get\n"
        + "README=https://example.org/readme\n" + extra;
}

} // namespace

// Qt Test calls initTestCase() once, but init() and cleanup() around each data row, so answers and
// recorded requests do not carry over from row to row.
class TestSoftwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void serverTextIsEscapedAndLinksChecked();
    void fifteenNewestChangesAreListed();
    void userAgentCarriesNoControlCharacters();
    void hangingServerEndsAsANetworkError();
    void slowServerIsGivenUpAtTheDeadline_data();
    void slowServerIsGivenUpAtTheDeadline();
    void checkStartedMeanwhileEndsWithTheBatch();
    void serverControlCharactersAreDropped_data();
    void serverControlCharactersAreDropped();
    void tooLargeAnswerIsRefused();
    void nonWebLinksAreRefused_data();
    void nonWebLinksAreRefused();
    void httpsServer();

private:
    struct Result
    {
        QString message;
        // The checker reports 1 for a newer version, 2 for none and 3 for a failure. The 0 is left
        // for run() itself, when no message came or more than one, so it fails any comparison with
        // an expected status.
        int status = 0;
    };
    // The time-out is the deadline given to the checker for its requests, not the limit on the
    // whole wait, which is longer.
    Result run(const update_init_info &info, int timeoutMs = 10000);

    QTemporaryDir m_dir;
    std::unique_ptr<UpdateServer> m_server;
    UpdateAddressTranslator m_translator;
};

void TestSoftwareUpdate::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSoftwareUpdate::init()
{
    m_server = std::make_unique<UpdateServer>(new QTcpServer);
    QVERIFY(m_server->listen());
    // Has to follow listen(), as each new server has a different port.
    m_translator.primary = m_server->url(QStringLiteral("http"), QStringLiteral("/primary.txt"));
    m_translator.backup = m_server->url(QStringLiteral("http"), QStringLiteral("/backup.txt"));
}

void TestSoftwareUpdate::cleanup()
{
    // Also drops connections still hanging or trickling, along with their timers.
    m_server.reset();
}

TestSoftwareUpdate::Result TestSoftwareUpdate::run(const update_init_info &info, int timeoutMs)
{
    checkForSoftwareUpdates checker;
    checker.setRequestDeadline(std::chrono::milliseconds(timeoutMs));
    QSignalSpy spy(&checker, &checkForSoftwareUpdates::completion_message);
    checker.execute(info);
    // The extra 10 seconds let the checker's own deadline strike first, so a time-out here means
    // that it failed to report at all.
    if (!spy.wait(timeoutMs + 10000) || spy.size() != 1)
        return {};
    // One answer per check, not one per server.
    QTest::qWait(50);
    // A second message within those 50 ms turns the result into status 0.
    if (spy.size() != 1)
        return {};
    return {spy.at(0).at(0).toString(), spy.at(0).at(1).toInt()};
}

void TestSoftwareUpdate::answers_data()
{
    QTest::addColumn<QByteArray>("primary");
    QTest::addColumn<int>("primaryStatus");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<int>("backupStatus");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString &newer = kNewerMessage;
    const QString &noNewer = kNoNewerMessage;
    const QString &failed = kFailedMessage;

    // 170331 is the build the program gives for itself in its user agent, so that number means up
    // to date and 170400 or 170500 means newer.
    QTest::newRow("newer from both") << list(170400) << 200 << list(170400) << 200 << 1 << newer;
    QTest::newRow("one missing, the other current")
        << QByteArray() << 404 << list(170331) << 200 << 2 << noNewer;
    QTest::newRow("server error, the other newer")
        << QByteArray("oops") << 500 << list(170500) << 200 << 1 << newer;
    QTest::newRow("both fail") << QByteArray() << 404 << QByteArray() << 500 << 3 << failed;
    // Both servers answer with status 200, yet without a BUILD line in the LINUX section an answer
    // is worth nothing and the check counts as failed.
    QTest::newRow("no build in our section")
        << QByteArray("PLATFORM=LINUX\nVERSION=2\n") << 200
        << QByteArray("PLATFORM=LINUX\nURL=https://x.org/\n") << 200 << 3 << failed;
    QTest::newRow("another platform's build is ignored")
        << QByteArray("PLATFORM=WINDOWS\nBUILD=999999\n") << 200
        << QByteArray("PLATFORM=MAC\nBUILD=999999\n") << 200 << 3 << failed;
    // The version text is the same in both lists, so the status tells them apart: the primary's
    // build alone would give 2.
    QTest::newRow("the newest of two wins")
        << list(170331) << 200 << list(170400) << 200 << 1 << newer;
    // Unlike a missing BUILD line, an unreadable one still makes a valid answer: 0 is below
    // 170331, hence status 2 and not 3.
    QTest::newRow("a build that is no number counts as 0")
        << QByteArray("PLATFORM=LINUX\nBUILD=new\n") << 200 << QByteArray() << 404 << 2 << noNewer;
}

void TestSoftwareUpdate::answers()
{
    QFETCH(QByteArray, primary);
    QFETCH(int, primaryStatus);
    QFETCH(QByteArray, backup);
    QFETCH(int, backupStatus);
    QFETCH(int, status);
    QFETCH(QString, message);
    m_server->answers[QStringLiteral("/primary.txt")] = {primaryStatus, primary};
    m_server->answers[QStringLiteral("/backup.txt")] = {backupStatus, backup};
    const Result result = run(MakeUpdateInitInfo({QStringLiteral("CG279X")}));
    QCOMPARE(result.status, status);
    QCOMPARE(result.message, message);
    // Both addresses are asked once each, whatever either of them answers.
    QCOMPARE(m_server->requests.size(), 2);
}

void TestSoftwareUpdate::serverTextIsEscapedAndLinksChecked()
{
    // The "%2 %20" in the version would be replaced if the message were filled by chained arg()
    // calls, where a later value also fills markers brought in by an earlier one. The change text
    // contains a second "=", which must not cut it off. The backup has no entry and gets a 404, so
    // the result rests on this answer.
    m_server->answers[QStringLiteral("/primary.txt")] = {
        200,
        "PLATFORM=LINUX\nBUILD=170400\nVERSION=<b>2</b> %2 %20\n"
        "URL=javascript:alert(1)\nREADME=https://example.org/r?a=1&b=%22\n"
        "CHANGES=170400=<img src=x> & more\n"};
    const Result result = run(MakeUpdateInitInfo({}));
    QCOMPARE(result.status, 1);
    // The refused script address leaves an empty href while the link's words stay. In the README
    // address "&" turns into "&amp;" but the "%22" is kept as it came.
    QCOMPARE(result.message,
             QStringLiteral("<html>A newer version &lt;b&gt;2&lt;/b&gt; %2 %20 is <a href=\"\">"
                            "available for download</a>. <br>The following changes have been "
                            "made in this version:<br><br>1. &lt;img src=x&gt; &amp; more<br>"
                            "<br>See the <a href=\"https://example.org/r?a=1&amp;b=%22\">README "
                            "file</a> for more information.</html>"));
}

void TestSoftwareUpdate::fifteenNewestChangesAreListed()
{
    // This entry belongs to the running build and must be left out. The loop adds builds 170332 to
    // 170351 in rising order, of which the first fifteen, up to 170346, are expected in the
    // message.
    QByteArray changes = "CHANGES=170331=already there\n";
    for (int i = 1; i <= 20; ++i)
        changes +=
            "CHANGES=" + QByteArray::number(170331 + i) + "=change " + QByteArray::number(i) + "\n";
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170400, changes)};
    const Result result = run(MakeUpdateInitInfo({}));
    QCOMPARE(result.status, 1);
    QVERIFY(result.message.contains(QStringLiteral("<br><br>1. change 1<br>2. change 2<br>")));
    QVERIFY(result.message.contains(QStringLiteral("15. change 15<br><br>")));
    QVERIFY(!result.message.contains(QStringLiteral("change 16")));
    QVERIFY(!result.message.contains(QStringLiteral("already there")));
}

void TestSoftwareUpdate::userAgentCarriesNoControlCharacters()
{
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170331)};
    m_server->answers[QStringLiteral("/backup.txt")] = {200, list(170331)};
    // CR and LF in a model name would end the header and start another one. They are dropped,
    // which joins the first name to "EvilX-Injected: yes"; the second loses its quotes, Cyrillic
    // letters, tab and DEL and becomes "Quoted CG".
    const QStringList models = {QStringLiteral("Evil\r\nX-Injected: yes"),
                                QStringLiteral("\"Quoted\" Моник\tCG\x7f")};
    const Result result = run(MakeUpdateInitInfo(models));
    QCOMPARE(result.status, 2);
    QCOMPARE(m_server->requests.size(), 2);
    for (const QByteArray &request : std::as_const(m_server->requests)) {
        // Looks for the text at the start of a line, since the words themselves may remain inside
        // the user agent.
        QVERIFY2(!request.contains("\r\nX-Injected"), request.constData());
        QVERIFY2(request.contains("\r\nUser-Agent: Mozilla/5.0 ('Linux v1.1.34 #170331 "
                                  "EvilX-Injected: yes Quoted CG)\r\n"),
                 request.constData());
    }
}

void TestSoftwareUpdate::hangingServerEndsAsANetworkError()
{
    m_server->answers[QStringLiteral("/primary.txt")] = {200, {}, Answer::kHang};
    m_server->answers[QStringLiteral("/backup.txt")] = {200, list(170331)};
    const Result result = run(MakeUpdateInitInfo({}), kHangMs);
    // Status 2 can come from the backup alone, so the silent primary must not spoil its answer.
    QCOMPARE(result.status, 2);

    // Both hang: the check still ends, as a failure, and the next one works.
    m_server->answers[QStringLiteral("/backup.txt")] = {200, {}, Answer::kHang};
    QCOMPARE(run(MakeUpdateInitInfo({}), kHangMs).status, 3);
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170400)};
    // The backup still hangs here; the primary's answer is enough.
    QCOMPARE(run(MakeUpdateInitInfo({}), kHangMs).status, 1);
}

void TestSoftwareUpdate::slowServerIsGivenUpAtTheDeadline_data()
{
    // The paces travel through the table as int and are cast back to the enum in the test.
    QTest::addColumn<int>("primaryPace");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<int>("backupPace");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("trickling, the other newer")
        << int(Answer::kTrickle) << list(170400) << int(Answer::kWhole) << 1 << kNewerMessage;
    QTest::newRow("trickling, the other current")
        << int(Answer::kTrickle) << list(170331) << int(Answer::kWhole) << 2 << kNoNewerMessage;
    // The list in this row is not sent at a trickling pace, so its newer build must not show up in
    // the result.
    QTest::newRow("both trickling")
        << int(Answer::kTrickle) << list(170400) << int(Answer::kTrickle) << 3 << kFailedMessage;
    QTest::newRow("trickling and silent")
        << int(Answer::kTrickle) << list(170400) << int(Answer::kHang) << 3 << kFailedMessage;
}

void TestSoftwareUpdate::slowServerIsGivenUpAtTheDeadline()
{
    QFETCH(int, primaryPace);
    QFETCH(QByteArray, backup);
    QFETCH(int, backupPace);
    QFETCH(int, status);
    QFETCH(QString, message);
    // Build 170500 would win if it counted, but a trickling primary sends newlines in place of
    // this list. The expected status therefore depends on the backup.
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170500),
                                                         Answer::Pace(primaryPace)};
    m_server->answers[QStringLiteral("/backup.txt")] = {200, backup, Answer::Pace(backupPace)};
    const Result result = run(MakeUpdateInitInfo({}), kHangMs);
    QCOMPARE(result.status, status);
    QCOMPARE(result.message, message);

    // The next check is not held up by the last one.
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170400)};
    m_server->answers[QStringLiteral("/backup.txt")] = {404, {}};
    QCOMPARE(run(MakeUpdateInitInfo({}), kHangMs).status, 1);
}

// The first check's backup answers at once while its primary trickles on. A second check on the
// same object joins the one under way, and a single message then covers all four requests.
void TestSoftwareUpdate::checkStartedMeanwhileEndsWithTheBatch()
{
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170500), Answer::kTrickle};
    m_server->answers[QStringLiteral("/backup.txt")] = {200, list(170400)};
    checkForSoftwareUpdates checker;
    checker.setRequestDeadline(std::chrono::milliseconds(kHangMs));
    QSignalSpy spy(&checker, &checkForSoftwareUpdates::completion_message);
    checker.execute(MakeUpdateInitInfo({}));
    // 300 ms is ample for the backup's answer and far below the 2000 ms deadline, so the empty spy
    // shows that the checker holds its message while a request is open.
    QTest::qWait(kTrickleMs * 3);
    QCOMPARE(spy.size(), 0);
    checker.execute(MakeUpdateInitInfo({}));
    QVERIFY(spy.wait(kHangMs + 10000));
    QTest::qWait(50);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), kNewerMessage);
    // Two from each call: the second check sends its own requests instead of leaning on the first.
    QCOMPARE(m_server->requests.size(), 4);
}

void TestSoftwareUpdate::serverControlCharactersAreDropped_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QString>("shownVersion");
    QTest::addColumn<QString>("shownChange");

    // Just the control bytes go, here ESC and BEL. The printable rest of each sequence stays as
    // harmless text, such as "[2J".
    QTest::newRow("terminal title and screen clearing")
        << QByteArray("\x1b]0;pwned\x07 1.3\x1b[2J") << QByteArray("\x1b[31mred\x1b[0m")
        << QStringLiteral("]0;pwned 1.3[2J") << QStringLiteral("[31mred[0m");
    // The length is given because a NUL would otherwise end the array; 7 takes in the literal's
    // own terminator too, so two NULs are sent. The change text is split in two literals since
    // "\x9b1" would be read as one longer hex number.
    QTest::newRow("bell, DEL, NUL, C1 controls in UTF-8")
        << QByteArray("1.3\x07\x7f\0", 7)
        << QByteArray("a\xc2\x9b"
                      "1m b\xc2\x85")
        << QStringLiteral("1.3") << QStringLiteral("a1m b");
    // U+00A0 is the first character above the C1 range, which ends at U+009F, so it checks the
    // upper edge of what is dropped.
    QTest::newRow("tab and Latin-1 letters stay")
        << QByteArray("1.3\tbeta") << QByteArray("caf\xc3\xa9\xc2\xa0x")
        << QStringLiteral("1.3\tbeta") << QStringLiteral("caf\u00e9\u00a0x");
}

void TestSoftwareUpdate::serverControlCharactersAreDropped()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, change);
    QFETCH(QString, shownVersion);
    QFETCH(QString, shownChange);
    // The two addresses carry control characters as well; the loop at the end covers them, as it
    // looks at the whole message.
    m_server->answers[QStringLiteral("/primary.txt")] = {
        200,
        "PLATFORM=LINUX\nBUILD=170400\nVERSION=" + version
            + "\nURL=https://example.org/get\x1b[2J\nREADME=https://example.org/r\x07\n"
              "CHANGES=170400="
            + change + "\n"};
    const Result result = run(MakeUpdateInitInfo({}));
    QCOMPARE(result.status, 1);
    QVERIFY2(result.message.startsWith(QStringLiteral("<html>A newer version ") + shownVersion
                                       + QStringLiteral(" is <a href=")),
             qPrintable(result.message));
    QVERIFY2(result.message.contains(QStringLiteral("<br><br>1. ") + shownChange
                                     + QStringLiteral("<br><br>")),
             qPrintable(result.message));
    for (const QChar c : result.message) {
        const char16_t u = c.unicode();
        // Allowed are tab, U+0020 to U+007E and everything from U+00A0 up. A line feed would fail
        // too, so the message has to be a single line.
        QVERIFY2(
            (u >= 0x20 || u == u'\t') && (u < 0x7F || u >= 0xA0),
            qPrintable(
                QStringLiteral("U+%1 in %2").arg(u, 4, 16, QLatin1Char('0')).arg(result.message)));
    }
}

void TestSoftwareUpdate::tooLargeAnswerIsRefused()
{
    // The list at the front is valid and newer, so reading just the beginning would give status 1.
    // With 4 MiB of filler behind it and the backup missing, the refusal leaves no answer and the
    // status is 3.
    QByteArray huge = list(170400);
    huge += QByteArray(4 * 1024 * 1024, 'x');
    m_server->answers[QStringLiteral("/primary.txt")] = {200, huge};
    m_server->answers[QStringLiteral("/backup.txt")] = {404, {}};
    QCOMPARE(run(MakeUpdateInitInfo({})).status, 3);
}

void TestSoftwareUpdate::nonWebLinksAreRefused_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("script") << QByteArray("javascript:alert(1)");
    QTest::newRow("file") << QByteArray("file:///etc/passwd");
    // Put into the message as it is, the quote would close the href attribute and the rest would
    // become an attribute of its own.
    QTest::newRow("quote breaks out") << QByteArray("https://example.org/a\"onclick=\"x");
    QTest::newRow("no host") << QByteArray("https:///path");
    QTest::newRow("markup") << QByteArray("https://example.org/<b>");
}

void TestSoftwareUpdate::nonWebLinksAreRefused()
{
    QFETCH(QByteArray, address);
    m_server->answers[QStringLiteral("/primary.txt")] = {
        200, "PLATFORM=LINUX\nBUILD=170400\nVERSION=2\nURL=" + address + "\nREADME=" + address};
    // The last line of this list has no line end, so the README address is read up to the end of
    // the data.
    const Result result = run(MakeUpdateInitInfo({}));
    QCOMPARE(result.status, 1);
    // One empty href for the download link and one for the README. A bad address costs the link
    // but not the news, as the status is still 1.
    QCOMPARE(result.message.count(QStringLiteral("href=\"\"")), 2);
}

void TestSoftwareUpdate::httpsServer()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend in this Qt");
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    // Makes a self-signed certificate. The client connects by IP address, so that address must be
    // listed as a subjectAltName for the host check to pass; -nodes leaves the key without a
    // passphrase, and none is given when it is loaded below.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    if (!openssl.waitForStarted())
        QSKIP("openssl is not installed: cannot make a test certificate");
    // A missing openssl skips the test, but one that starts and then fails is an error.
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);

    QFile certFile(cert), keyFile(key);
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(&certFile, QSsl::Pem);
    const QSslKey privateKey(&keyFile, QSsl::Rsa, QSsl::Pem);
    // Both classes turn unreadable data into a null object instead of reporting an error.
    QVERIFY(!certificate.isNull() && !privateKey.isNull());

    auto *tls = new QSslServer;
    QSslConfiguration serverConfig = QSslConfiguration::defaultConfiguration();
    serverConfig.setLocalCertificate(certificate);
    serverConfig.setPrivateKey(privateKey);
    tls->setSslConfiguration(serverConfig);
    // Replaces and deletes the plain server from init(). Answers and request list start empty
    // again, and the new port and scheme mean that both addresses must be set anew.
    m_server = std::make_unique<UpdateServer>(tls);
    QVERIFY(m_server->listen());
    m_translator.primary = m_server->url(QStringLiteral("https"), QStringLiteral("/primary.txt"));
    m_translator.backup = m_server->url(QStringLiteral("https"), QStringLiteral("/backup.txt"));
    m_server->answers[QStringLiteral("/primary.txt")] = {200, list(170400)};
    m_server->answers[QStringLiteral("/backup.txt")] = {200, list(170331)};

    // Not trusted yet: both fail.
    QCOMPARE(run(MakeUpdateInitInfo({})).status, 3);

    // The client trusts the test certificate (for this process only).
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = previous;
    trusting.addCaCertificate(certificate);
    // Sockets take the default configuration when they are created, so this has to come before
    // run(), which makes a new checker.
    QSslConfiguration::setDefaultConfiguration(trusting);
    const Result result = run(MakeUpdateInitInfo({}));
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the changed default to later code.
    QSslConfiguration::setDefaultConfiguration(previous);
    QCOMPARE(result.status, 1);
    // Just the second check is counted: in the first one the client broke off during the
    // handshake, before it sent a request.
    QCOMPARE(m_server->requests.size(), 2);
}

// The test needs an event loop but no windows, so a QCoreApplication is enough and no display is
// required.
QTEST_GUILESS_MAIN(TestSoftwareUpdate)
#include "tst_software_update.moc"
