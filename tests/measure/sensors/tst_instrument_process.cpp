// The real instrument process (a QProcess) with small shell programs:
// starting, a missing program, standard error going nowhere, a program that
// ends, a process started on a thread that has ended, and a process used from
// another thread than the one that made it while that one runs its event loop.

#include "measure/sensors/instrument_process.h"
#include "measure/sensors/instrument_reply.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

// Writes an executable shell program and returns its path.
QString program(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Answers each line with its echo and a prompt, until "q".
const QByteArray kEcho = "echo 'ready'\nprintf 'Command:'\n"
                         "while read line; do\n"
                         "  [ \"$line\" = q ] && exit 0\n"
                         "  printf 'Status: 0\\n%s\\nCommand:' \"$line\"\n"
                         "done\n";

const lumenvale::ReplyEnd kPrompt {1000, QStringLiteral("Command:")};

// The first output of a reply: the shell programs answer at once; a busy
// machine may take its time starting them.
constexpr int kReplyWaitMs = 10000;

// A wait that must end at once is given this long and must end within half
// of it: waiting it out fails, and no load of the machine stretches an
// answer given at once that far.
constexpr int kLongWaitMs = 60000;
constexpr qint64 kAtOnceMs = kLongWaitMs / 2;

// Reads the banner, then sends numbered commands and reads their echoes, with
// `between` after each; the first reply that did not come as sent, or empty
// when every one did.
QString firstLostReply(lumenvale::InstrumentProcess &process, int rounds,
                       const std::function<void()> &between = {})
{
    const QStringList banner = lumenvale::readReply(process, kReplyWaitMs, kPrompt);
    if (banner != QStringList {"ready", "Command:"})
        return QStringLiteral("banner: ") + banner.join(QLatin1Char('|'));
    for (int round = 0; round < rounds; ++round) {
        const QString command = QString::number(round);
        const QStringList expected {"Status: 0", command, "Command:"};
        if (!lumenvale::sendCommand(process, command.toLatin1() + '\n'))
            return QStringLiteral("round %1: not sent").arg(round);
        const QStringList reply = lumenvale::readReply(process, kReplyWaitMs, kPrompt);
        if (reply != expected)
            return QStringLiteral("round %1: %2").arg(round).arg(reply.join(QLatin1Char('|')));
        if (between)
            between();
    }
    return {};
}

} // namespace

class TestInstrumentProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void conversation();
    void missingProgramFailsAtOnce();
    void standardErrorGoesToTheNullDevice();
    void floodOfStandardErrorDoesNotStall();
    void programThatEnds();
    void startedOnAThreadThatHasEnded();
    void usedWhileItsCreatorRunsItsLoop_data();
    void usedWhileItsCreatorRunsItsLoop();

private:
    QTemporaryDir m_dir;
};

void TestInstrumentProcess::conversation()
{
    auto process = lumenvale::createSystemInstrumentProcess();
    QVERIFY(process->start(program(m_dir, "echo", kEcho), 5000));
    QVERIFY(process->isRunning());
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt),
             (QStringList {"ready", "Command:"}));
    QVERIFY(lumenvale::sendCommand(*process, "m\n"));
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt),
             (QStringList {"Status: 0", "m", "Command:"}));
    QVERIFY(lumenvale::sendCommand(*process, "q\n"));
    QVERIFY(process->waitForFinished(2000));
    QVERIFY(!process->isRunning());
    QVERIFY(!process->write("m\n"));
}

void TestInstrumentProcess::missingProgramFailsAtOnce()
{
    auto process = lumenvale::createSystemInstrumentProcess();
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!process->start(m_dir.filePath("absent"), kLongWaitMs));
    QVERIFY(!process->isRunning());
    QVERIFY(!process->waitForOutput(kLongWaitMs));
    QVERIFY2(timer.elapsed() < kAtOnceMs, qPrintable(QString::number(timer.elapsed())));
}

void TestInstrumentProcess::standardErrorGoesToTheNullDevice()
{
    auto process = lumenvale::createSystemInstrumentProcess();
    QVERIFY(process->start(program(m_dir, "where", "readlink /proc/$$/fd/2\n"), 5000));
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, {200, {}}), QStringList {"/dev/null"});
}

void TestInstrumentProcess::floodOfStandardErrorDoesNotStall()
{
    // Four megabytes on standard error before every answer.
    const QByteArray flood = "flood() { head -c 4000000 /dev/zero | tr '\\0' e >&2; }\n";
    auto process = lumenvale::createSystemInstrumentProcess();
    QVERIFY(process->start(program(m_dir, "flood",
                                   flood
                                       + "flood; printf 'Command:'\n"
                                         "while read line; do flood; printf 'Status: "
                                         "0\\n%s\\nCommand:' \"$line\"; done\n"),
                           5000));
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt), QStringList {"Command:"});
    QVERIFY(lumenvale::sendCommand(*process, "a\n"));
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt),
             (QStringList {"Status: 0", "a", "Command:"}));
}

void TestInstrumentProcess::programThatEnds()
{
    auto process = lumenvale::createSystemInstrumentProcess();
    QVERIFY(
        process->start(program(m_dir, "once", "read line; printf 'Status: 0\\nCommand:'\n"), 5000));
    QVERIFY(lumenvale::sendCommand(*process, "i\n"));
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt),
             (QStringList {"Status: 0", "Command:"}));
    QVERIFY(process->waitForFinished(2000));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!lumenvale::sendCommand(*process, "m\n"));
    QVERIFY(!process->waitForOutput(kLongWaitMs));
    QVERIFY2(timer.elapsed() < kAtOnceMs, qPrintable(QString::number(timer.elapsed())));
}

void TestInstrumentProcess::startedOnAThreadThatHasEnded()
{
    std::unique_ptr<lumenvale::InstrumentProcess> process;
    const QString path = program(m_dir, "echo-thread", kEcho);
    std::unique_ptr<QThread> thread(QThread::create([&] {
        process = lumenvale::createSystemInstrumentProcess();
        process->start(path, 5000);
    }));
    thread->start();
    QVERIFY(thread->wait(10000));
    thread.reset();

    QVERIFY(process->isRunning());
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt),
             (QStringList {"ready", "Command:"}));
    QVERIFY(lumenvale::sendCommand(*process, "p\n"));
    QCOMPARE(lumenvale::readReply(*process, kReplyWaitMs, kPrompt),
             (QStringList {"Status: 0", "p", "Command:"}));
    // Destroyed here, on another thread than its own, while the program runs.
    process.reset();
}

void TestInstrumentProcess::usedWhileItsCreatorRunsItsLoop_data()
{
    QTest::addColumn<bool>("madeOnMainThread");
    QTest::newRow("made on the main thread, used from a worker") << true;
    QTest::newRow("made on a worker, used from the main thread") << false;
}

// A dialog selects the sensor on the main thread and a worker measures while
// the main thread's loop runs, or the other way round: the loop of the thread
// that made the process must not take the replies meant for the one that asks.
void TestInstrumentProcess::usedWhileItsCreatorRunsItsLoop()
{
    QFETCH(bool, madeOnMainThread);
    constexpr int kRounds = 200;
    const QString path = program(m_dir, "echo-loop", kEcho);

    std::unique_ptr<lumenvale::InstrumentProcess> process;
    QString lost;
    if (madeOnMainThread) {
        process = lumenvale::createSystemInstrumentProcess();
        QVERIFY(process->start(path, 5000));
        std::unique_ptr<QThread> worker(
            QThread::create([&] { lost = firstLostReply(*process, kRounds); }));
        QEventLoop loop;
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        loop.exec();
        QVERIFY(worker->wait(60000));
    } else {
        QThread maker;
        QObject context;
        context.moveToThread(&maker);
        maker.start();
        auto stop = qScopeGuard([&] {
            maker.quit();
            maker.wait();
        });
        bool started = false;
        QMetaObject::invokeMethod(
            &context,
            [&] {
                process = lumenvale::createSystemInstrumentProcess();
                started = process->start(path, 5000);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(started);
        lost = firstLostReply(*process, kRounds, [] { QCoreApplication::processEvents(); });
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    QVERIFY(lumenvale::sendCommand(*process, "q\n"));
    QVERIFY(process->waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestInstrumentProcess)
#include "tst_instrument_process.moc"
