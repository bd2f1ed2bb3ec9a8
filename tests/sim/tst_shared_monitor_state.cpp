// What the programs on one desk share of a monitor: every item of its state
// in the compact form they pass through memory and in the state file, the
// state file written only when asked yet the state there for the next
// program, a program that ends without writing the file, dies holding the
// lock or is killed halfway through a reply, and a lock left unusable.

#include "monitor_frames.h"
#include "sim/monitor/shared_monitor_memory.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumenvale::sim;
using namespace simtest;

namespace {

// A state in which no item holds its factory value.
MonitorState changedState(const MonitorModel &model)
{
    MonitorState s = MonitorState::fromModel(model);
    for (auto &[code, value] : s.vcp)
        value = std::uint16_t(code ^ 0x5A);
    for (auto *words : {&s.gammaTable, &s.curve, &s.lut3d}) {
        for (std::size_t i = 0; i < words->size(); ++i)
            (*words)[i] = std::uint16_t(i * 7 + 3);
    }
    for (QByteArray *bytes :
         {&s.eeprom, &s.ram, &s.asset, &s.whiteBalance, &s.edid, &s.believedNatives}) {
        for (qsizetype i = 0; i < bytes->size(); ++i)
            (*bytes)[i] = char(i * 13 + 1);
    }
    s.edidWritten = true;
    for (QByteArray &name : s.pictureModeNames)
        name = QByteArray("Night mode 12");
    // A name is the host's bytes: quotes, control codes, Latin-1.
    s.pictureModeNames.front() = QByteArray("Q\"\\\t\351abcdefgh");
    for (auto &schedule : s.schedules)
        schedule = {1, 2, 3, 4, 5, 6, 7};
    s.dateTime = {7, 6, 5, 4, 3, 2, 1};
    s.scheduleEnable = {1, 1};
    s.modeNumber = 9;
    s.serviceMode = 3;
    s.magneticCompensationOff = 1;
    s.ablOff = 1;
    s.settingsSaves = 2;
    s.gammaTableSaves = 3;
    s.gammaTableRefreshes = 4;
    s.mpuResets = 5;
    s.refusedWrites = 6;
    s.ignoredEepromWrites = 7;
    s.events = {{QStringLiteral("powerOn"), 12}, {QStringLiteral("busy:0x1097"), -4000000}};
    s.slotValues[0x1061][2] = {{0x10, 40}, {0x12, 60}};
    return s;
}

QJsonObject stateFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A child process that the test ends by its id, also when the test fails
// before it does.
class Child
{
public:
    template<class Body>
    explicit Child(Body body)
        : m_pid(::fork())
    {
        if (m_pid == 0) {
            body();
            ::_exit(0);
        }
    }
    ~Child() { kill(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    bool started() const { return m_pid > 0; }
    // True once it has stopped itself (SIGSTOP).
    bool waitStopped()
    {
        int status = 0;
        return m_pid > 0 && ::waitpid(m_pid, &status, WUNTRACED) == m_pid && WIFSTOPPED(status);
    }
    // Its wait status once it has ended by itself.
    int waitEnded()
    {
        int status = 0;
        if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        m_pid = 0;
        return status;
    }
    // SIGKILL, and its wait status.
    int kill()
    {
        if (m_pid <= 0)
            return -1;
        ::kill(m_pid, SIGKILL);
        return waitEnded();
    }

private:
    pid_t m_pid;
};

// Runs body in a child process that ends without running a destructor, as
// a program that is killed does (what body makes on the heap is never
// destroyed); true when it got to its end.
template<class Body>
bool inChildThatDies(Body body)
{
    Child child(body);
    const int status = child.waitEnded();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const Bytes kSetBrightness42 {0x03, 0x10, 0x00, 42};
const Bytes kGetBrightness {0x01, 0x10};
const Bytes kBrightness42 {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 42};

} // namespace

class TestSharedMonitorState : public QObject
{
    Q_OBJECT

private slots:
    void everyItemPassesThroughMemoryAndFile_data();
    void everyItemPassesThroughMemoryAndFile();
    void itemsOfAnotherModelAreIgnored();
    void stateFileWrittenWhenAsked();
    void programEndingWithoutTheFileLeavesTheStateToTheNext();
    void programDyingWithTheLockBlocksNoOne();
    void programKilledWritingAReplyLeavesNoTornFrame();
    void lockLeftUnusableEndsTheProgramLoudly();
};

void TestSharedMonitorState::everyItemPassesThroughMemoryAndFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("3D LUT") << QStringLiteral("kv-3210u.json");
    QTest::newRow("colour engine, 64 KiB EEPROM") << QStringLiteral("dastel.json");
    QTest::newRow("slots") << QStringLiteral("sefna-orvelmira.json");
}

void TestSharedMonitorState::everyItemPassesThroughMemoryAndFile()
{
    QFETCH(QString, model);
    const MonitorModel m = loadModel(model);
    const MonitorState sent = changedState(m);
    MonitorState received = MonitorState::fromModel(m);
    received.mergeBytes(sent.toBytes());
    QCOMPARE(received.toJsonText(), sent.toJsonText());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    QString error;
    QVERIFY2(sent.save(path, &error), qPrintable(error));
    MonitorState loaded = MonitorState::fromModel(m);
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.toJsonText(), sent.toJsonText());
}

void TestSharedMonitorState::itemsOfAnotherModelAreIgnored()
{
    // A desk file that names another model for a monitor: what fits is taken.
    const MonitorModel kalvo = loadModel(QStringLiteral("kalvo.json"));
    const MonitorModel dastel = loadModel(QStringLiteral("dastel.json"));
    MonitorState other = MonitorState::fromModel(dastel);
    other.vcp[0x10] = 33;
    other.vcp[0x1055] = 600; // a Dastel code the Kalvo lacks
    MonitorState state = MonitorState::fromModel(kalvo);
    const MonitorState factory = state;
    state.mergeBytes(other.toBytes());
    QCOMPARE(state.vcp.at(0x10), std::uint16_t(33));
    QCOMPARE(state.vcp.count(0x1055), std::size_t(0));
    QCOMPARE(state.gammaTable, factory.gammaTable);
    QCOMPARE(state.eeprom, factory.eeprom);

    // Bytes that are no state change nothing.
    state.mergeBytes(QByteArray("not a state"));
    QCOMPARE(state.vcp.at(0x10), std::uint16_t(33));
}

void TestSharedMonitorState::stateFileWrittenWhenAsked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    auto writer = std::make_unique<SimulatedMonitor>(loadModel(QStringLiteral("kalvo.json")), path);
    writer->setStateFileWrites(SimulatedMonitor::StateFileWrites::WhenAsked);
    SimulatedMonitor reader(loadModel(QStringLiteral("kalvo.json")), path);
    QCOMPARE(send(*writer, kSetBrightness42), 0);
    // The other program has it at once; the file is not written.
    QCOMPARE(talk(reader, kGetBrightness), kBrightness42);
    QVERIFY(!QFile::exists(path));

    QVERIFY(writer->writeStateFile());
    QCOMPARE(stateFile(path)[QStringLiteral("vcp")].toObject()[QStringLiteral("0x0010")].toInt(),
             42);
    // The reader's change goes into the file with the writer's end.
    reader.setStateFileWrites(SimulatedMonitor::StateFileWrites::WhenAsked);
    QCOMPARE(send(reader, {0x03, 0x12, 0x00, 7}), 0);
    QCOMPARE(stateFile(path)[QStringLiteral("vcp")].toObject()[QStringLiteral("0x0012")].toInt(),
             50);
    writer.reset();
    QCOMPARE(stateFile(path)[QStringLiteral("vcp")].toObject()[QStringLiteral("0x0012")].toInt(),
             7);
}

void TestSharedMonitorState::programEndingWithoutTheFileLeavesTheStateToTheNext()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    QVERIFY(inChildThatDies([&] {
        auto *monitor = new SimulatedMonitor(loadModel(QStringLiteral("kalvo.json")), path);
        monitor->setStateFileWrites(SimulatedMonitor::StateFileWrites::WhenAsked);
        if (send(*monitor, kSetBrightness42) != 0)
            ::_exit(1);
    }));
    QVERIFY(!QFile::exists(path));
    SimulatedMonitor next(loadModel(QStringLiteral("kalvo.json")), path);
    QCOMPARE(next.state().vcp.at(0x10), std::uint16_t(42));
}

void TestSharedMonitorState::programDyingWithTheLockBlocksNoOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    QVERIFY(inChildThatDies([&] {
        auto *monitor = new SimulatedMonitor(loadModel(QStringLiteral("kalvo.json")), path);
        if (send(*monitor, kSetBrightness42) != 0)
            ::_exit(1);
        auto *memory = new SharedMonitorMemory(path);
        if (!memory->attach(false))
            ::_exit(1);
        new SharedMonitorMemory::Lock(*memory);
    }));
    SimulatedMonitor next(loadModel(QStringLiteral("kalvo.json")), path);
    QCOMPARE(talk(next, kGetBrightness), kBrightness42);
}

void TestSharedMonitorState::programKilledWritingAReplyLeavesNoTornFrame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    SharedMonitorMemory memory(path);
    QVERIFY(memory.attach(true));
    std::uint64_t serialBefore = 0;
    {
        SharedMonitorMemory::Lock lock(memory);
        memory.writeConversation({1000, 50000, kBrightness42, 41000});
        serialBefore = memory.conversationSerial();
    }

    // Another program writes a longer reply and is killed halfway through:
    // the new frame's first bytes over the old one, its length not yet set.
    const Bytes longer {0x02, 0x00, 0xF2, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    Child writer([&] {
        SharedMonitorMemory other(path);
        if (!other.attach(false))
            ::_exit(1);
        new SharedMonitorMemory::Lock(other);
        other.setConversationWriteHook([] { ::raise(SIGSTOP); });
        other.writeConversation({2000, 40000, longer, 42000});
        ::_exit(1);
    });
    QVERIFY(writer.started());
    QVERIFY(writer.waitStopped());
    const int status = writer.kill();
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    {
        SharedMonitorMemory::Lock lock(memory);
        const SharedMonitorMemory::Conversation c = memory.conversation();
        QVERIFY2(c.reply.empty(),
                 qPrintable(QStringLiteral("a frame of %1 bytes").arg(c.reply.size())));
        QVERIFY(!c.readyAtUs);
        QVERIFY(!c.lastRequestUs);
        // Counted on, so a program that saw the old reply reads again.
        QVERIFY(memory.conversationSerial() > serialBefore);
    }

    // The monitor goes on answering.
    SimulatedMonitor next(loadModel(QStringLiteral("kalvo.json")), path);
    QCOMPARE(send(next, kSetBrightness42), 0);
    QCOMPARE(talk(next, kGetBrightness), kBrightness42);
}

void TestSharedMonitorState::lockLeftUnusableEndsTheProgramLoudly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    SharedMonitorMemory memory(path);
    QVERIFY(memory.attach(true));
    pthread_mutex_t *lock = memory.rawLock();
    QVERIFY(lock);

    // A program dies holding the lock; the next takes it over and lets it go
    // without repairing it, and from then on nobody can take it.
    QVERIFY(inChildThatDies([&] {
        if (pthread_mutex_lock(lock) != 0)
            ::_exit(1);
    }));
    QCOMPARE(pthread_mutex_lock(lock), EOWNERDEAD);
    QCOMPARE(pthread_mutex_unlock(lock), 0);
    QCOMPARE(pthread_mutex_lock(lock), ENOTRECOVERABLE);

    const QString log = dir.filePath(QStringLiteral("stderr.txt"));
    Child program([&] {
        std::signal(SIGABRT, SIG_DFL);
        const int fd = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0)
            ::_exit(1);
        SharedMonitorMemory other(path);
        if (!other.attach(false))
            ::_exit(1);
        SharedMonitorMemory::Lock taken(other);
        // Still here: it would go on without the lock.
        ::_exit(2);
    });
    QVERIFY(program.started());
    const int status = program.waitEnded();
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT,
             qPrintable(QStringLiteral("wait status %1").arg(status, 0, 16)));
    QFile message(log);
    QVERIFY(message.open(QIODevice::ReadOnly));
    const QByteArray text = message.readAll();
    QVERIFY2(text.contains(QFile::encodeName(SharedMonitorMemory::pathFor(path)))
                 && text.contains(std::strerror(ENOTRECOVERABLE)),
             text.constData());
}

QTEST_GUILESS_MAIN(TestSharedMonitorState)
#include "tst_shared_monitor_state.moc"
