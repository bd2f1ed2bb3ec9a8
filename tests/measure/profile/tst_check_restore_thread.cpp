// The check-and-restore thread on the X test server laid out as
//   DUMMY0 1920x1080 at (0, 0)
//   DUMMY1 2560x1440 at (1920, 0), DUMMY2 mirroring it
// with the target display on the mirrored pair. The monitor object is either a
// scripted model (answers and progress as a test sets them, and what it saw
// when it was called) or the base monitor interface on a simulated desk in
// this process. Ramps are read straight from the server.

#include "desk_fixture.h"
#include "sample_calibration.h"
#include "test_controller.h"
#include "x_test_server.h"

#include "display/ddc_monitor.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/check_restore_monitor_settings_thread.h"

#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using namespace desktest;
using Operation = CheckRestoreMonitorSettingsThread;

namespace {

constexpr int kSize = 256;
constexpr int kPassTimeoutMs = 60000;
const QRect kPair(1920, 0, 2560, 1440);

// The stored calibration's video-card curves are gamma 0.9, 0.95 and 1.0.
// Empty when `ramps` holds them (to within one step), else the first entry
// that differs.
QByteArray differenceFromStoredRamps(const XRamps &ramps)
{
    const QVector<unsigned short> *channels[] = {&ramps.red, &ramps.green, &ramps.blue};
    for (int c = 0; c < 3; ++c) {
        if (channels[c]->size() != kSize)
            return QByteArray("ramp size ") + QByteArray::number(channels[c]->size());
        const double gamma = 0.9 + 0.05 * c;
        for (int i = 0; i < kSize; ++i) {
            const double wanted = std::pow(double(i) / (kSize - 1), gamma) * 65535;
            if (std::abs(channels[c]->at(i) - wanted) > 1.0)
                return QStringLiteral("channel %1 entry %2: %3, wanted %4")
                    .arg(c)
                    .arg(i)
                    .arg(channels[c]->at(i))
                    .arg(wanted)
                    .toLatin1();
        }
    }
    return {};
}

#define VERIFY_STORED_RAMPS(ramps)                                                                 \
    do {                                                                                           \
        const QByteArray why = differenceFromStoredRamps(ramps);                                   \
        QVERIFY2(why.isEmpty(), why.constData());                                                  \
    } while (false)

// A monitor model whose answers a test sets. It notes each call, the ramps
// the pair showed and the thread it ran on; a model's own work may change
// the video card's ramps, so restoring scribbles on them.
class ScriptedMonitor : public CDDCMonitor
{
public:
    int restoreCode = 0;
    int verifyAnswer = 0;
    int sixAxisCode = 0;
    unsigned int mainSteps = 1;
    QList<QPair<unsigned int, unsigned int>> restoreProgress;
    // When set, the model waits in the call until the gate is released.
    QSemaphore *gate = nullptr;

    // What the model saw; read after the pass has ended.
    QStringList calls;
    XRamps rampsSeen;
    CAdjustValue *resultSeen = nullptr;
    CTargetValue *targetSeen = nullptr;
    QThread::Priority prioritySeen = QThread::InheritPriority;
    bool ranOnGuiThread = true;
    QSemaphore entered;
    std::atomic<bool> returned {false};

    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override
    {
        called(QStringLiteral("SetToAdjustValue"), result, target);
        for (const auto &[message, value] : restoreProgress)
            Broadcast_Message(message, value);
        (void)xtest::setCrtcGamma("DUMMY1", xtest::pattern(kSize, 7, 3));
        (void)xtest::setCrtcGamma("DUMMY2", xtest::pattern(kSize, 7, 3));
        return done(restoreCode);
    }
    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override
    {
        called(QStringLiteral("IsAdjustedToSettings"), result, target);
        return done(verifyAnswer);
    }
    unsigned int GetTotalRestoreSettingsMainSteps() override
    {
        calls << QStringLiteral("GetTotalRestoreSettingsMainSteps");
        return mainSteps;
    }
    int ReadSixAxisColorSettings(bool reportProgress) override
    {
        called(QStringLiteral("ReadSixAxisColorSettings %1").arg(reportProgress), nullptr, nullptr);
        return done(sixAxisCode);
    }

private:
    void called(const QString &name, CAdjustValue *result, CTargetValue *target)
    {
        calls << name;
        rampsSeen = xtest::crtcGamma("DUMMY1");
        resultSeen = result;
        targetSeen = target;
        prioritySeen = QThread::currentThread()->priority();
        ranOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        entered.release();
        if (gate != nullptr)
            gate->acquire();
    }
    int done(int code)
    {
        returned = true;
        return code;
    }
};

// What reaches the GUI thread, in order: the monitor's progress and the
// thread's Finished.
class PassLog : public QObject
{
public:
    void watch(CheckRestoreMonitorSettingsThread &thread, CDDCMonitor *monitor)
    {
        connect(&thread, &CheckRestoreMonitorSettingsThread::Finished, this, [this](int code) {
            events << QStringLiteral("Finished %1").arg(code);
            ++finished;
        });
        if (monitor != nullptr) {
            connect(monitor, &CDDCMonitor::Broadcast_MessageOut, this,
                    [this](unsigned int message, unsigned int value) {
                        events << QStringLiteral("message %1 %2").arg(message).arg(value);
                    });
        }
    }
    QStringList events;
    int finished = 0;
};

// Starts one pass and waits for its Finished and for the thread to end.
#define RUN_PASS(thread, log, operation)                                                           \
    do {                                                                                           \
        const int finishedBefore = (log).finished;                                                 \
        (thread).begin(operation);                                                                 \
        QTRY_COMPARE_WITH_TIMEOUT((log).finished, finishedBefore + 1, kPassTimeoutMs);             \
        QVERIFY((thread).wait(kPassTimeoutMs));                                                    \
    } while (false)

QStringList finishedOnly(int code)
{
    return {QStringLiteral("Finished %1").arg(code)};
}

} // namespace

class TestCheckRestoreThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreLoadsTheRampsAroundTheModel_data();
    void restoreLoadsTheRampsAroundTheModel();
    void verifyReportsTheModelsAnswer_data();
    void verifyReportsTheModelsAnswer();
    void readSixAxisColorReportsTheModelsCode();
    void withoutMonitorObject_data();
    void withoutMonitorObject();
    void otherOperationsDoNothing_data();
    void otherOperationsDoNothing();
    void beginDuringAPassStartsNoSecond();
    void destructionWaitsForThePass();

    void baseMonitorOnTheDesk_data();
    void baseMonitorOnTheDesk();
    void sixAxisColorOnTheDesk_data();
    void sixAxisColorOnTheDesk();
    void redetect_data();
    void redetect();

private:
    // The target display on the mirrored pair, without a monitor object or
    // with a scripted model.
    bool useDisplayWithoutMonitor();
    ScriptedMonitor *useScriptedMonitor();
    // The target display on the mirrored pair with the base monitor
    // interface bound to a simulated monitor.
    void useDeskMonitor();

    CAdjustValue m_result = sample::result();
    CTargetValue m_target = sample::target();
    std::unique_ptr<DeskFixture> m_fx;
    std::unique_ptr<CMonAPIDummy> m_facade;
    std::unique_ptr<CTargetDisplay> m_display;
    // The pair's ramp before each test.
    XRamps m_before;
};

void TestCheckRestoreThread::init()
{
    QVERIFY(xtest::setCrtcGamma("DUMMY0", xtest::pattern(kSize, 255, 1)));
    m_before = xtest::pattern(kSize, 254, 2);
    QVERIFY(xtest::setCrtcGamma("DUMMY1", m_before));
    QVERIFY(xtest::setCrtcGamma("DUMMY2", m_before));
    m_fx = std::make_unique<DeskFixture>();
    m_facade = std::make_unique<CMonAPIDummy>();
    pCMonAPIDummy = m_facade.get();
    m_display = std::make_unique<CTargetDisplay>();
}

void TestCheckRestoreThread::cleanup()
{
    m_display.reset();
    pCMonAPIDummy = nullptr;
    m_facade.reset();
    m_fx.reset();
}

bool TestCheckRestoreThread::useDisplayWithoutMonitor()
{
    _MonitorData record;
    record.port = -1;
    record.desktopRect = kPair;
    return m_display->SetMonitorData(record) == 0 && m_display->pDDCMonitor == nullptr;
}

ScriptedMonitor *TestCheckRestoreThread::useScriptedMonitor()
{
    if (!useDisplayWithoutMonitor())
        return nullptr;
    auto *monitor = new ScriptedMonitor;
    m_display->pDDCMonitor = monitor;
    return monitor;
}

void TestCheckRestoreThread::useDeskMonitor()
{
    m_fx->addI2c(loadModel("base-full.json"), "full", freshSerial("32R"));
    m_fx->scan();
    _MonitorData record = recordOf(0, false);
    record.desktopRect = kPair;
    QCOMPARE(m_display->SetMonitorData(record), 0);
    // The base interface itself, whichever family's class the display's
    // type gets.
    delete m_display->pDDCMonitor;
    m_display->pDDCMonitor = new CDDCMonitor;
    QCOMPARE(m_display->pDDCMonitor->InitInterface(0), 0);
    m_fx->log.clear();
}

void TestCheckRestoreThread::restoreLoadsTheRampsAroundTheModel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<unsigned int>("mainSteps");
    QTest::newRow("restored") << 0 << 1u;
    QTest::newRow("control not supported") << CDDCMonitor::kNotSupported << 3u;
    QTest::newRow("no control object") << CDDCMonitor::kNoControlObject << 2u;
}

void TestCheckRestoreThread::restoreLoadsTheRampsAroundTheModel()
{
    QFETCH(int, code);
    QFETCH(unsigned int, mainSteps);
    ScriptedMonitor *model = useScriptedMonitor();
    QVERIFY(model);
    model->restoreCode = code;
    model->mainSteps = mainSteps;
    model->restoreProgress = {{5, 0}, {2, 4}, {1, 0}, {3, 77}, {1, 0}};
    const XRamps left = xtest::crtcGamma("DUMMY0");

    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, model);
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    RUN_PASS(thread, log, Operation::kRestore);

    // One stage announced before the model's own messages; Finished last.
    QCOMPARE(log.events,
             (QStringList {QStringLiteral("message 4 %1").arg(mainSteps), "message 5 0",
                           "message 2 4", "message 1 0", "message 3 77", "message 1 0",
                           QStringLiteral("Finished %1").arg(code)}));
    QCOMPARE(model->calls, (QStringList {"GetTotalRestoreSettingsMainSteps", "SetToAdjustValue"}));
    QCOMPARE(model->resultSeen, &m_result);
    QCOMPARE(model->targetSeen, &m_target);
    QCOMPARE(model->prioritySeen, QThread::LowPriority);
    QVERIFY(!model->ranOnGuiThread);

    // The stored ramps before the model ran, and again after it changed them,
    // on both outputs of the pair; the other screen keeps its own.
    VERIFY_STORED_RAMPS(model->rampsSeen);
    VERIFY_STORED_RAMPS(xtest::crtcGamma("DUMMY1"));
    VERIFY_STORED_RAMPS(xtest::crtcGamma("DUMMY2"));
    QCOMPARE(xtest::crtcGamma("DUMMY0"), left);
}

void TestCheckRestoreThread::verifyReportsTheModelsAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("matches") << 1;
    QTest::newRow("differs") << 0;
    QTest::newRow("a read failed") << -1;
}

void TestCheckRestoreThread::verifyReportsTheModelsAnswer()
{
    QFETCH(int, answer);
    ScriptedMonitor *model = useScriptedMonitor();
    QVERIFY(model);
    model->verifyAnswer = answer;

    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, model);
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    RUN_PASS(thread, log, Operation::kVerify);

    QCOMPARE(log.events, finishedOnly(answer));
    QCOMPARE(model->calls, QStringList {"IsAdjustedToSettings"});
    QCOMPARE(model->resultSeen, &m_result);
    QCOMPARE(model->targetSeen, &m_target);
    // The monitor is checked against the stored calibration as the screen
    // shows it.
    VERIFY_STORED_RAMPS(model->rampsSeen);
    VERIFY_STORED_RAMPS(xtest::crtcGamma("DUMMY2"));
}

void TestCheckRestoreThread::readSixAxisColorReportsTheModelsCode()
{
    ScriptedMonitor *model = useScriptedMonitor();
    QVERIFY(model);
    model->sixAxisCode = -1027;

    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, model);
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    RUN_PASS(thread, log, Operation::kReadSixAxisColor);

    QCOMPARE(log.events, finishedOnly(-1027));
    QCOMPARE(model->calls, QStringList {"ReadSixAxisColorSettings 1"});
    QCOMPARE(xtest::crtcGamma("DUMMY1"), m_before);
}

void TestCheckRestoreThread::withoutMonitorObject_data()
{
    QTest::addColumn<unsigned int>("operation");
    QTest::addColumn<bool>("loadsRamps");
    QTest::newRow("restore") << unsigned(Operation::kRestore) << true;
    QTest::newRow("verify") << unsigned(Operation::kVerify) << true;
    QTest::newRow("read six-axis colour") << unsigned(Operation::kReadSixAxisColor) << false;
}

void TestCheckRestoreThread::withoutMonitorObject()
{
    QFETCH(unsigned int, operation);
    QFETCH(bool, loadsRamps);
    QVERIFY(useDisplayWithoutMonitor());
    CheckRestoreMonitorSettingsThread thread;
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    PassLog log;
    log.watch(thread, nullptr);
    RUN_PASS(thread, log, operation);

    QCOMPARE(log.events, finishedOnly(0));
    if (loadsRamps) {
        VERIFY_STORED_RAMPS(xtest::crtcGamma("DUMMY1"));
        VERIFY_STORED_RAMPS(xtest::crtcGamma("DUMMY2"));
    } else {
        QCOMPARE(xtest::crtcGamma("DUMMY1"), m_before);
    }
}

void TestCheckRestoreThread::otherOperationsDoNothing_data()
{
    QTest::addColumn<unsigned int>("operation");
    QTest::newRow("4") << 4u;
    QTest::newRow("5") << 5u;
    QTest::newRow("largest") << 0xFFFFFFFFu;
}

void TestCheckRestoreThread::otherOperationsDoNothing()
{
    QFETCH(unsigned int, operation);
    ScriptedMonitor *model = useScriptedMonitor();
    QVERIFY(model);
    const XRamps left = xtest::crtcGamma("DUMMY0");
    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, model);
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    RUN_PASS(thread, log, operation);

    QCOMPARE(log.events, finishedOnly(0));
    QVERIFY(model->calls.isEmpty());
    QCOMPARE(xtest::crtcGamma("DUMMY0"), left);
    QCOMPARE(xtest::crtcGamma("DUMMY1"), m_before);
    QCOMPARE(xtest::crtcGamma("DUMMY2"), m_before);
}

void TestCheckRestoreThread::beginDuringAPassStartsNoSecond()
{
    ScriptedMonitor *model = useScriptedMonitor();
    QVERIFY(model);
    model->verifyAnswer = 1;
    QSemaphore gate;
    model->gate = &gate;
    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, model);
    thread.SetObjects(m_display.get(), &m_target, &m_result);

    thread.begin(Operation::kVerify);
    QVERIFY(model->entered.tryAcquire(1, kPassTimeoutMs));
    thread.begin(Operation::kRestore);
    // Nor does stopping cut the pass short.
    thread.stop();
    gate.release();
    QVERIFY(thread.wait(kPassTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(log.finished, 1, kPassTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(log.events, finishedOnly(1));
    QCOMPARE(model->calls, QStringList {"IsAdjustedToSettings"});

    // The ended thread runs the next begin's pass.
    model->gate = nullptr;
    model->restoreCode = -6;
    RUN_PASS(thread, log, Operation::kRestore);
    QCOMPARE(log.events.last(), QStringLiteral("Finished -6"));
    QCOMPARE(model->calls.last(), QStringLiteral("SetToAdjustValue"));
}

void TestCheckRestoreThread::destructionWaitsForThePass()
{
    ScriptedMonitor *model = useScriptedMonitor();
    QVERIFY(model);
    QSemaphore gate;
    model->gate = &gate;
    auto thread = std::make_unique<CheckRestoreMonitorSettingsThread>();
    thread->SetObjects(m_display.get(), &m_target, &m_result);
    thread->begin(Operation::kVerify);
    QVERIFY(model->entered.tryAcquire(1, kPassTimeoutMs));

    // The pass is held in the model; it is let go only after the owner has
    // begun to destroy the thread.
    std::thread releaser([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        gate.release();
    });
    thread.reset();
    const bool returned = model->returned;
    releaser.join();
    QVERIFY(returned);
}

// --- the base monitor interface on the simulated desk ------------------------------

void TestCheckRestoreThread::baseMonitorOnTheDesk_data()
{
    QTest::addColumn<unsigned int>("operation");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("loadsRamps");
    // The base interface restores nothing of its own (one stage) and never
    // finds the monitor adjusted.
    QTest::newRow("restore") << unsigned(Operation::kRestore)
                             << QStringList {"message 4 1", "Finished 0"} << true;
    QTest::newRow("verify") << unsigned(Operation::kVerify) << finishedOnly(0) << true;
    QTest::newRow("operation 4") << 4u << finishedOnly(0) << false;
}

void TestCheckRestoreThread::baseMonitorOnTheDesk()
{
    QFETCH(unsigned int, operation);
    QFETCH(QStringList, events);
    QFETCH(bool, loadsRamps);
    useDeskMonitor();
    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, m_display->pDDCMonitor);
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    RUN_PASS(thread, log, operation);

    QCOMPARE(log.events, events);
    // Nothing goes to the monitor, and nothing waits.
    QVERIFY(m_fx->log.events.empty());
    if (loadsRamps)
        VERIFY_STORED_RAMPS(xtest::crtcGamma("DUMMY2"));
    else
        QCOMPARE(xtest::crtcGamma("DUMMY2"), m_before);
}

void TestCheckRestoreThread::sixAxisColorOnTheDesk_data()
{
    QTest::addColumn<bool>("failingRead");
    QTest::newRow("read") << false;
    QTest::newRow("saturation of green unanswered") << true;
}

void TestCheckRestoreThread::sixAxisColorOnTheDesk()
{
    QFETCH(bool, failingRead);
    useDeskMonitor();
    if (failingRead)
        m_fx->monitor("full").faults().add(
            alwaysOnVcp(lumenvale::sim::FaultKind::NoReply,
                        std::uint16_t(CDDCMonitor::kVcpSixAxisSaturation + 2)));
    CDDCMonitor *monitor = m_display->pDDCMonitor;
    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, monitor);
    thread.SetObjects(m_display.get(), &m_target, &m_result);
    RUN_PASS(thread, log, Operation::kReadSixAxisColor);

    QVERIFY(!log.events.isEmpty());
    QCOMPARE(log.events.first(), QStringLiteral("message 2 18"));
    QCOMPARE(xtest::crtcGamma("DUMMY1"), m_before);
    if (!failingRead) {
        QCOMPARE(log.events.count("message 1 0"), 18);
        QCOMPARE(log.events.last(), QStringLiteral("Finished 0"));
        // What the monitor holds, cached for the six-axis dialog.
        unsigned int value = 0;
        unsigned int maximum = 0;
        QCOMPARE(monitor->GetSixAxisColorHueValue(3, value, maximum), 0);
        QCOMPARE(
            int(value),
            m_fx->monitor("full").state().vcp.at(std::uint16_t(CDDCMonitor::kVcpSixAxisHue + 3)));
        return;
    }
    // The monitor's own code for the read that failed.
    const int code = monitor->ReadSixAxisColorSettings(false);
    QVERIFY(code < 0);
    QCOMPARE(log.events.last(), QStringLiteral("Finished %1").arg(code));
}

void TestCheckRestoreThread::redetect_data()
{
    QTest::addColumn<bool>("monitorOnDesk");
    QTest::newRow("a monitor on the desk") << true;
    QTest::newRow("empty desk") << false;
}

void TestCheckRestoreThread::redetect()
{
    QFETCH(bool, monitorOnDesk);
    QString serial;
    if (monitorOnDesk) {
        serial = freshSerial("32D");
        m_fx->addI2c(loadModel("base-full.json"), "full", serial);
    }
    m_fx->scan();
    CMultiMonitor monitors;
    // A map stored earlier, naming an interface that has no monitor now.
    QCOMPARE(monitors.SetMonitorToPortMap(0, 7), 0);
    TestController controller;
    controller.multiMonitor = &monitors;

    CheckRestoreMonitorSettingsThread thread;
    PassLog log;
    log.watch(thread, nullptr);
    RUN_PASS(thread, log, Operation::kRedetect);

    QCOMPARE(log.events, finishedOnly(0));
    // The automatic map and the monitors' data, whatever was stored.
    QCOMPARE(monitors.GetDisplayCount(), 1);
    QCOMPARE(monitors.GetMonitorToPortMap(0), monitorOnDesk ? 0 : -1);
    const _MonitorData screen = monitors.GetMonitorData(0);
    QCOMPARE(screen.serialNumber, serial);
    QCOMPARE(screen.monitorPresent, monitorOnDesk);
}

QTEST_MAIN(TestCheckRestoreThread)

#include "tst_check_restore_thread.moc"
