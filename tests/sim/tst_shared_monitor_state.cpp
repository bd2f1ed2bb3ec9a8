// What the programs on one desk share of a monitor: every item of its state
// in the compact form they pass through memory and in the state file, the
// state file written only when asked yet the state there for the next
// program, and a program that ends without writing the file or dies holding
// the lock.

#include "monitor_frames.h"
#include "sim/monitor/shared_monitor_memory.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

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

// Runs body in a child process that ends without running a destructor, as
// a program that is killed does (what body makes on the heap is never
// destroyed); true when it got to its end.
template<class Body>
bool inChildThatDies(Body body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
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

QTEST_GUILESS_MAIN(TestSharedMonitorState)
#include "tst_shared_monitor_state.moc"
