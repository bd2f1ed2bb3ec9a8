// The engine's frame: interruptible waits, the monitor's progress messages,
// the single measurement, the jobs and their start and end, the patch
// handshake against stop, begin and destruction; the measuring jobs; and the
// white-point loop's arithmetic on scripted readings.

#include "engine_bench.h"

#include "../sensors/stub_sensor.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <future>
#include <thread>

using namespace enginetest;

namespace {

// The engine with its state open to the test, and a job of the test's own
// that runs on the engine's thread in place of an operation.
class ProbeEngine : public CalibrateThread
{
public:
    using CalibrateThread::m_blueGain;
    using CalibrateThread::m_correction;
    using CalibrateThread::m_greenGain;
    using CalibrateThread::m_greyStepCount;
    using CalibrateThread::m_limitingChannel;
    using CalibrateThread::m_matrixActive;
    using CalibrateThread::m_maxBlueGain;
    using CalibrateThread::m_maxGreenGain;
    using CalibrateThread::m_maxRedGain;
    using CalibrateThread::m_readings;
    using CalibrateThread::m_redGain;
    using CalibrateThread::m_transform;
    using CalibrateThread::readGain;

    std::function<int(ProbeEngine *)> job;
    std::atomic<int> jobResult {0};

protected:
    void run() override
    {
        if (job)
            jobResult = job(this);
        else
            CalibrateThread::run();
    }
};

// A sensor whose measuring and handing over a test sets, and which records
// the count it was asked for.
class ScriptedSensor : public StubSensor
{
public:
    int Measure(unsigned int count) override
    {
        counts.push_back(count);
        return measureResult;
    }
    int GetXYZData(CCIEXYZ &out) override
    {
        if (handOverResult == 0)
            out = reading;
        return handOverResult;
    }
    CCIEXYZ reading;
    std::vector<unsigned int> counts;
};

// A recording sleeper for the tests that need no desk.
struct Clock
{
    lumenvale::sim::RecordingSleeper sleeper;
    lumenvale::sim::RecordingSleeper::Scope scope {sleeper};
};

class FailingRecalibration : public CalibrateThread
{
public:
    int internal_recalibrate(bool) override
    {
        return handleError(CalibrationCode::kLuminanceUnsettled);
    }
};

} // namespace

class TestCalibrateThread : public QObject
{
    Q_OBJECT

private slots:
    void sleepInSlices_data();
    void sleepInSlices();
    void sleepEndsAfterTheSliceOfAStop();
    void monitorMessages_data();
    void monitorMessages();
    void singleMeasurement_data();
    void singleMeasurement();
    void curvesPreparedForTheGreySteps();
    void jobsWithoutWork_data();
    void jobsWithoutWork();
    void internalRecalibration_data();
    void internalRecalibration();
    void measuringJobs_data();
    void measuringJobs();
    void greyStepsFromSettings_data();
    void greyStepsFromSettings();
    void measuringTooDarkADisplay();
    void measuringWithoutASensor();
    void beginWhileRunningReleasesThePatch();
    void stopWaitsForThePatchAnswer();
    void destroyWhileWaitingForThePatch();
    void destroyWhileTheEngineIsBusy();
    void restoreAfterStop();
    void gainLoopLimitingChannel();
    void gainLoopClipsAtZero();
    void gainLoopWithoutLuminanceTarget();
    void gainLoopConfirmsAReachedWhite();
    void gainLoopWhiteLeavingDuringTheConfirmation();
    void gainLoopEndsAfterTooManyRefusedWrites();
    void gainLoopRefusesAZeroTarget();
    void leastErrorKeepsTheEarlierOfATie();
    void videoRangeCheck_data();
    void videoRangeCheck();
};

void TestCalibrateThread::sleepInSlices_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QList<int>>("countdown");
    QTest::addColumn<std::vector<int>>("slices");

    QTest::newRow("0") << 0 << QList<int> {} << std::vector<int> {};
    QTest::newRow("negative") << -5 << QList<int> {} << std::vector<int> {};
    QTest::newRow("under a second") << 999 << QList<int> {999} << std::vector<int> {999};
    QTest::newRow("a second") << 1000 << QList<int> {1000} << std::vector<int> {1000};
    QTest::newRow("2500") << 2500 << QList<int> {2500, 1500, 500}
                          << std::vector<int> {1000, 1000, 500};
}

void TestCalibrateThread::sleepInSlices()
{
    QFETCH(int, ms);
    QFETCH(QList<int>, countdown);
    QFETCH(std::vector<int>, slices);

    Clock clock;
    CalibrateThread engine;
    QSignalSpy spy(&engine, &CalibrateThread::SleepTime);
    QCOMPARE(engine.sleep_ms(ms), 0);
    QList<int> emitted;
    for (const QList<QVariant> &args : spy)
        emitted << args.at(0).toInt();
    QCOMPARE(emitted, countdown);
    QCOMPARE(clock.sleeper.waits(), slices);
}

void TestCalibrateThread::sleepEndsAfterTheSliceOfAStop()
{
    Clock clock;
    CalibrateThread engine;
    QSignalSpy spy(&engine, &CalibrateThread::SleepTime);
    engine.stop();
    QCOMPARE(engine.sleep_ms(20000), CalibrationCode::kCancelled);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(clock.sleeper.waits(), std::vector<int> {1000});
}

void TestCalibrateThread::monitorMessages_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<unsigned>("value");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("counts");

    QTest::newRow("one step") << 1u << 0u << 1 << QList<int> {};
    QTest::newRow("number of steps") << 2u << 7u << 0 << QList<int> {7};
    QTest::newRow("text") << 3u << 12u << 0 << QList<int> {};
    QTest::newRow("stages") << 4u << 3u << 0 << QList<int> {};
    QTest::newRow("next stage") << 5u << 0u << 0 << QList<int> {};
}

void TestCalibrateThread::monitorMessages()
{
    QFETCH(unsigned, message);
    QFETCH(unsigned, value);
    QFETCH(int, steps);
    QFETCH(QList<int>, counts);

    CalibrateThread engine;
    QSignalSpy step(&engine, &CalibrateThread::StepSubTaskCounter);
    QSignalSpy number(&engine, &CalibrateThread::SetNumberOfSubtasks);
    engine.Receive_Message(message, value);
    QCOMPARE(step.size(), steps);
    QList<int> announced;
    for (const QList<QVariant> &args : number)
        announced << args.at(0).toInt();
    QCOMPARE(announced, counts);
}

void TestCalibrateThread::singleMeasurement_data()
{
    QTest::addColumn<bool>("withSensor");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("handOver");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<bool>("applyMatrix");
    QTest::addColumn<int>("result");
    QTest::addColumn<unsigned>("countAsked");
    QTest::addColumn<double>("X");

    // The reading handed over is X 10; the matrix doubles X.
    QTest::newRow("no sensor") << false << 0 << 0 << 0 << false << true << -1000 << 0u << -1.0;
    QTest::newRow("measurement fails")
        << true << -1026 << 0 << 0 << false << true << -1026 << 1u << -1.0;
    QTest::newRow("reading not handed over")
        << true << 0 << -1003 << 0 << false << true << -1003 << 1u << -1.0;
    QTest::newRow("count 0 asks for one")
        << true << 0 << 0 << 0 << false << true << 0 << 1u << 10.0;
    QTest::newRow("count 2") << true << 0 << 0 << 2 << false << true << 0 << 2u << 10.0;
    QTest::newRow("matrix applied") << true << 0 << 0 << 0 << true << true << 0 << 1u << 20.0;
    QTest::newRow("matrix not asked for")
        << true << 0 << 0 << 0 << true << false << 0 << 1u << 10.0;
}

void TestCalibrateThread::singleMeasurement()
{
    QFETCH(bool, withSensor);
    QFETCH(int, measure);
    QFETCH(int, handOver);
    QFETCH(int, count);
    QFETCH(bool, matrix);
    QFETCH(bool, applyMatrix);
    QFETCH(int, result);
    QFETCH(unsigned, countAsked);
    QFETCH(double, X);

    ScriptedSensor sensor;
    sensor.measureResult = measure;
    sensor.handOverResult = handOver;
    sensor.reading = CCIEXYZ(10.0, 20.0, 30.0);
    ProbeEngine engine;
    if (withSensor)
        engine.SetSensorObject(&sensor);
    if (matrix) {
        const double doubleX[9] = {2, 0, 0, 0, 1, 0, 0, 0, 1};
        engine.m_correction.SetCorrectionMatrixValues(doubleX);
        engine.m_matrixActive = true;
    }
    // A failure leaves what the caller held.
    CCIEXYZ out(-1.0, -1.0, -1.0);
    QCOMPARE(engine.TakeSensorMeasurement(out, count, applyMatrix), result);
    QCOMPARE(out.X, X);
    if (countAsked == 0)
        QVERIFY(sensor.counts.empty());
    else
        QCOMPARE(sensor.counts, std::vector<unsigned> {countAsked});
}

void TestCalibrateThread::curvesPreparedForTheGreySteps()
{
    CPreferences preferences;
    preferences.SetWritePreferencesOnClose(false);
    (void)preferences.InitPreferences();
    preferences.SetCalibrationSteps(16);
    TestController control;
    control.preferences = &preferences;

    CalibrateThread engine;
    CColorValue &v = engine.adjustValue.colorValue;
    v.curves[CColorValue::kCurveVideoCard].InitSpline(SplineCatmullRom, 5, 0.0, 1.0);
    v.curves[CColorValue::kCurveVideoCard].setValid(true);
    engine.SetTargetValue(standardTarget());
    for (int i = 0; i < CColorValue::kCurveVideoCard; ++i) {
        QCOMPARE(v.curves[i].GetNumberOfPoints(), 16);
        QCOMPARE(v.curves[i].kind(), SplineCatmullRom);
        QVERIFY(!v.curves[i].isValid());
    }
    // The video-card curves and the target curve are not the target's.
    QCOMPARE(v.curves[CColorValue::kCurveVideoCard].GetNumberOfPoints(), 5);
    QVERIFY(v.curves[CColorValue::kCurveVideoCard].isValid());
}

void TestCalibrateThread::jobsWithoutWork_data()
{
    QTest::addColumn<unsigned>("operation");
    QTest::newRow("4") << 4u;
    QTest::newRow("6") << 6u;
    QTest::newRow("above 7") << 8u;
}

void TestCalibrateThread::jobsWithoutWork()
{
    QFETCH(unsigned, operation);
    Bench bench("vindel.json");
    auto engine = bench.engine(standardTarget());
    QVERIFY(bench.run(engine.get(), operation));
    QCOMPARE(bench.events, QStringList());
    QCOMPARE(bench.patches.size(), 0);
    QCOMPARE(bench.sensor->measureCalls.load(), 0);
    QCOMPARE(bench.fx.log.requests().size(), std::size_t(0));
}

void TestCalibrateThread::internalRecalibration_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("done") << false << QStringList {QStringLiteral("complete")};
    // An error is the job's only report: no completion after it.
    QTest::newRow("failed") << true << QStringList {QStringLiteral("error -1029")};
}

void TestCalibrateThread::internalRecalibration()
{
    QFETCH(bool, fails);
    QFETCH(QStringList, events);
    Bench bench("vindel.json");
    std::unique_ptr<CalibrateThread> engine;
    if (fails)
        engine = bench.engine<FailingRecalibration>(standardTarget());
    else
        engine = bench.engine(standardTarget());
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationInternalRecalibrate));
    QCOMPARE(bench.events, events);
}

void TestCalibrateThread::measuringJobs_data()
{
    QTest::addColumn<unsigned>("operation");
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<bool>("implausibleRed");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QList<int>>("greyLevels");

    const QList<int> eight {0, 36, 73, 109, 146, 182, 219, 255};
    QList<int> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << i * 17;
    QList<int> all;
    for (int i = 0; i < 32; ++i)
        all << int(i / 31.0 * 255.0 + 0.5);

    QTest::newRow("profile") << 2u << 2 << false << "complete" << all;
    QTest::newRow("validation") << 3u << 2 << false << "complete" << eight;
    QTest::newRow("DICOM validation") << 3u << 3 << false << "complete" << sixteen;
    QTest::newRow("sensor test") << 7u << 2 << false << "complete" << QList<int> {0, 255};
    // The sensor test takes what the plausibility test would refuse.
    QTest::newRow("profile, implausible red") << 2u << 2 << true << "error -1004" << QList<int> {};
    QTest::newRow("sensor test, implausible red")
        << 7u << 2 << true << "complete" << QList<int> {0, 255};
}

void TestCalibrateThread::measuringJobs()
{
    QFETCH(unsigned, operation);
    QFETCH(int, gammaType);
    QFETCH(bool, implausibleRed);
    QFETCH(QString, outcome);
    QFETCH(QList<int>, greyLevels);

    Bench bench("vindel.json");
    if (implausibleRed) {
        bench.sensor->alter = [](QColor c, CCIEXYZ &r) {
            if (c == QColor(255, 0, 0))
                r = CCIEXYZ(CCIEYxy(r.Y, 0.30, 0.60));
        };
    }
    CTargetValue target = standardTarget();
    target.gammaType = CTargetValue::typeGammaCurve(gammaType);
    auto engine = bench.engine(target);
    QVERIFY(bench.run(engine.get(), operation));

    QCOMPARE(bench.events.filter(QRegularExpression(QStringLiteral("^(error|complete)"))),
             QStringList {outcome});
    QCOMPARE(bench.lines(QStringLiteral("tasks")), QStringList {QStringLiteral("tasks 2")});
    const CAdjustValue &result = engine->adjustValue;
    QCOMPARE(result.valid, outcome == QLatin1String("complete"));
    if (!result.valid)
        return;

    // Red, green, blue, then the grey ramp; the last grey is read with a
    // count of 2.
    QList<int> levels;
    for (qsizetype i = 3; i < bench.patches.size(); ++i)
        levels << bench.patches.at(i).red();
    QCOMPARE(levels, greyLevels);
    QCOMPARE(result.colorValue.correctedGreySeries.size(), greyLevels.size());
    QCOMPARE(bench.sensor->measureCounts().back(), 2u);
    QVERIFY(result.colorValue.curves[CColorValue::kCurveCorrected].isValid());
    QCOMPARE(result.sensorSerial, QStringLiteral("SIM0001"));
    QVERIFY(result.calibrationDateTime.isValid());
    // The monitor is only read: its EDID primaries, nothing written.
    QVERIFY(result.colorValue.factoryRed.X > 0.0);
    for (const desktest::Bytes &r : bench.fx.log.requests())
        QVERIFY(r.empty() || r[0] != 0xC8);
    // The display's ramps are read into the video-card curves.
    QCOMPARE(bench.ramps.loads, 0);
}

void TestCalibrateThread::greyStepsFromSettings_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("steps");
    QTest::newRow("0") << 0 << 32;
    QTest::newRow("1") << 1 << 32;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("52") << 52 << 52;
}

void TestCalibrateThread::greyStepsFromSettings()
{
    QFETCH(int, setting);
    QFETCH(int, steps);
    Bench bench("vindel.json");
    bench.preferences->SetCalibrationSteps(static_cast<unsigned char>(setting));
    auto engine = bench.engine(standardTarget());
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationMeasureForProfile));
    QCOMPARE(bench.completions(), 1);
    QCOMPARE(engine->adjustValue.colorValue.correctedGreySeries.size(), steps);
}

void TestCalibrateThread::measuringTooDarkADisplay()
{
    Bench bench("vindel.json");
    // The display's white reads 19.9 cd/m2.
    const double white = bench.measure(Qt::white).Y;
    bench.sensor->alter = [white](QColor, CCIEXYZ &r) { r = (19.9 / white) * r; };
    auto engine = bench.engine(standardTarget());
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationMeasureForProfile));
    QCOMPARE(bench.errors(), QStringList {QStringLiteral("error -1004")});
    QCOMPARE(bench.completions(), 0);
    QCOMPARE(bench.patches.size(), 0);
}

void TestCalibrateThread::measuringWithoutASensor()
{
    Bench bench("vindel.json");
    auto engine = bench.engine(standardTarget(), false);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationMeasureForProfile));
    QCOMPARE(bench.errors(), QStringList {QStringLiteral("error -1000")});
    QCOMPARE(bench.completions(), 0);
    QCOMPARE(bench.patches.size(), 0);
}

void TestCalibrateThread::beginWhileRunningReleasesThePatch()
{
    Bench bench("vindel.json");
    bench.answerPatches = false;
    auto engine = bench.engine(standardTarget());
    engine->begin(CalibrateThread::OperationSensorTest);
    QTRY_COMPARE(bench.patches.size(), 1);
    // No answer comes; begin on the running thread releases the engine as
    // if the window had answered, and starts no second job.
    bench.answerPatches = true;
    engine->begin(CalibrateThread::OperationMeasureForProfile);
    QVERIFY(waitForJobEnd(engine.get(), 60000));
    QCoreApplication::processEvents();
    QCOMPARE(bench.completions(), 1);
    QCOMPARE(engine->operation(), unsigned(CalibrateThread::OperationMeasureForProfile));
    // The job that ran is the sensor test, with its two greys.
    QCOMPARE(engine->adjustValue.colorValue.correctedGreySeries.size(), 2);
    QCOMPARE(bench.lines(QStringLiteral("tasks")).size(), 1);
    QCOMPARE(bench.patches.size(), 5);
}

void TestCalibrateThread::stopWaitsForThePatchAnswer()
{
    Bench bench("vindel.json");
    bench.answerPatches = false;
    auto engine = bench.engine(standardTarget());
    engine->begin(CalibrateThread::OperationMeasureForProfile);
    QTRY_COMPARE(bench.patches.size(), 1);
    engine->stop();
    // Stop alone does not wake the engine: it waits for the window.
    QTest::qWait(200);
    QVERIFY(engine->isRunning());
    QCOMPARE(bench.errors(), QStringList());
    const int measured = bench.sensor->measureCalls;
    bench.sensor->setPatchColor(bench.patches.last());
    engine->patchChanged();
    QVERIFY(waitForJobEnd(engine.get(), 10000));
    QCoreApplication::processEvents();
    // Answered, the engine ends at once: nothing more is measured.
    QCOMPARE(bench.errors(), QStringList {QStringLiteral("error -1005")});
    QCOMPARE(bench.completions(), 0);
    QCOMPARE(bench.patches.size(), 1);
    QCOMPARE(bench.sensor->measureCalls.load(), measured);
}

void TestCalibrateThread::destroyWhileWaitingForThePatch()
{
    Bench bench("vindel.json");
    bench.answerPatches = false;
    auto engine = bench.engine(standardTarget());
    engine->begin(CalibrateThread::OperationCalibrate);
    QTRY_COMPARE(bench.patches.size(), 1);
    auto destroyed = std::async(std::launch::async, [&engine]() { engine.reset(); });
    QCOMPARE(destroyed.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

void TestCalibrateThread::destroyWhileTheEngineIsBusy()
{
    Bench bench("vindel.json");
    QSemaphore inMeasurement;
    QSemaphore release;
    // The engine is held inside the measurement of the native white, not in
    // a handshake, when the window goes; the white-point task asks for its
    // patch straight after.
    bench.sensor->measureFault = [&](int call, QColor) {
        if (call == 6) {
            inMeasurement.release();
            release.acquire();
        }
        return 0;
    };
    auto engine = bench.engine(standardTarget());
    engine->begin(CalibrateThread::OperationCalibrate);
    QTRY_VERIFY_WITH_TIMEOUT(inMeasurement.available() > 0, 30000);
    QCOMPARE(bench.patches.last(), QColor(255, 255, 255));
    auto destroyed = std::async(std::launch::async, [&engine]() { engine.reset(); });
    // The destructor's wake comes and goes before the engine asks for its
    // next patch; the engine must not wait for an answer that never comes.
    QCOMPARE(destroyed.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.release();
    QCOMPARE(destroyed.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

void TestCalibrateThread::restoreAfterStop()
{
    // Cancelled during set-up's wait; the restore job still resets the
    // monitor and completes.
    Bench bench("vindel.json");
    auto engine = bench.engine(standardTarget());
    CalibrateThread *e = engine.get();
    bench.clock.onSleep = [e](int ms) {
        if (ms == 1000)
            e->stop();
    };
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    bench.clock.onSleep = nullptr;
    QCOMPARE(bench.errors(), QStringList {QStringLiteral("error -1005")});
    QVERIFY(engine->monitor_setup_started);
    bench.events.clear();
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationRestoreMonitor));
    QCOMPARE(bench.events,
             (QStringList {QStringLiteral("tasks 0"), QStringLiteral("task 10"),
                           QStringLiteral("complete")}));
    QCOMPARE(bench.vcp(0x268), 10u);
}

namespace {

// A probe engine on a Vindel monitor whose white reads what the test says,
// with gains 255 at most and a transform of the standard primaries.
struct GainLoop
{
    GainLoop()
        : bench("vindel.json")
    {
        engine = bench.engine<ProbeEngine>(standardTarget());
        bench.sensor->alter = [this](QColor, CCIEXYZ &r) {
            std::lock_guard lock(mutex);
            r = reading;
        };
        QCOMPARE(engine->m_transform.InitializeRGBXYZTransforms(xyYColor {0.64, 0.33, 1.0},
                                                                xyYColor {0.30, 0.60, 1.0},
                                                                xyYColor {0.15, 0.06, 1.0}),
                 0);
        engine->m_maxRedGain = engine->m_maxGreenGain = engine->m_maxBlueGain = 255;
        (void)engine->SetupRGBAdjustmentParameters();
        (void)engine->ResetAdjustmentCounters();
        target = engine->m_transform.xyY2RGB({0.3127, 0.3290, 100.0});
    }
    void gains(unsigned r, unsigned g, unsigned b)
    {
        engine->m_redGain = r;
        engine->m_greenGain = g;
        engine->m_blueGain = b;
    }
    // The white whose linear RGB is the target's times these ratios.
    void ratios(double r, double g, double b)
    {
        const xyzColor c = engine->m_transform.RGB2XYZ({r * target.r, g * target.g, b * target.b});
        std::lock_guard lock(mutex);
        reading = CCIEXYZ(c.X, c.Y, c.Z);
    }
    // One iteration on the engine's thread.
    int iterate(xyYColor targetxyY = {0.3127, 0.3290, -1.0})
    {
        engine->job = [this, targetxyY](ProbeEngine *e) {
            return e->AdjustGainsByRGBRatio(target, 0.004, targetxyY);
        };
        if (!bench.run(engine.get(), 0))
            return 999;
        return engine->jobResult;
    }

    Bench bench;
    std::unique_ptr<ProbeEngine> engine;
    rgbColor target;
    std::mutex mutex;
    CCIEXYZ reading;
};

} // namespace

void TestCalibrateThread::gainLoopLimitingChannel()
{
    GainLoop loop;
    const unsigned redBefore = loop.bench.vcp(0x16);
    loop.gains(255, 200, 200);
    // Red at its maximum and still 5 % low limits the others.
    loop.ratios(0.95, 1.10, 1.05);
    QCOMPARE(loop.iterate(), 1);
    QCOMPARE(loop.engine->m_limitingChannel, 1);
    // Step factor 255 * 60 / 256 = 59, minimum step 1: green 1.10 / 0.95 is
    // 15.8 % high, blue 10.5 %.
    QCOMPARE(loop.engine->m_redGain, 255u);
    QCOMPARE(loop.engine->m_greenGain, 200u - 1u - 9u);
    QCOMPARE(loop.engine->m_blueGain, 200u - 1u - 6u);
    // Red, unchanged, is not written.
    QCOMPARE(loop.bench.vcp(0x16), redBefore);
    QCOMPARE(loop.bench.vcp(0x18), 190u);
    QCOMPARE(loop.bench.vcp(0x1A), 193u);
    // The reading is kept with its error of the normalised ratios.
    QCOMPARE(loop.engine->m_readings.size(), 1);
    const double g = 1.10 / 0.95 - 1.0;
    const double b = 1.05 / 0.95 - 1.0;
    QVERIFY(std::abs(loop.engine->m_readings.first().error - float(g * g + b * b)) < 1e-4);
}

void TestCalibrateThread::gainLoopClipsAtZero()
{
    GainLoop loop;
    loop.gains(3, 200, 200);
    // Red far too high every time: it goes to 0 and stays there; the fifth
    // clip ends the loop.
    loop.ratios(2.0, 1.0, 1.0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(loop.iterate(), 1);
        QCOMPARE(loop.engine->m_redGain, 0u);
    }
    QCOMPARE(loop.iterate(), CalibrationCode::kWhitePointAdjustmentFailed);
    QCOMPARE(loop.bench.vcp(0x16), 0u);
}

void TestCalibrateThread::gainLoopWithoutLuminanceTarget()
{
    GainLoop loop;
    loop.gains(200, 200, 200);
    loop.ratios(1.001, 0.999, 1.002);
    // Within the tolerance on every channel: settled only after three
    // iterations in a row, without a confirmation wait.
    QCOMPARE(loop.iterate(), 1);
    QCOMPARE(loop.iterate(), 1);
    QCOMPARE(loop.iterate(), 0);
    const std::vector<int> waits = loop.bench.clock.waits();
    QVERIFY(std::find(waits.begin(), waits.end(), 5000) == waits.end());
    QCOMPARE(loop.engine->m_redGain, 200u);
}

void TestCalibrateThread::gainLoopConfirmsAReachedWhite()
{
    GainLoop loop;
    loop.gains(200, 200, 200);
    loop.ratios(1.0, 1.0, 1.0);
    const CCIEYxy white = loop.reading.GetCIEYxy();
    loop.bench.clock.clearWaits();
    QCOMPARE(loop.iterate({0.3127, 0.3290, white.Y + 0.5}), 0);
    // Measured, then measured again after 5 s; the second reading counts
    // with error 0.
    std::vector<int> waits = loop.bench.clock.waits();
    waits.erase(std::remove(waits.begin(), waits.end(), 0), waits.end());
    QCOMPARE(waits, std::vector<int> {5000});
    QCOMPARE(loop.bench.sensor->measureCalls.load(), 2);
    QCOMPARE(loop.engine->m_readings.size(), 2);
    QCOMPARE(loop.engine->m_readings.last().error, 0.0f);
    QCOMPARE(loop.engine->GetLeastRGBErrorGainSettings(), 1);
}

void TestCalibrateThread::gainLoopWhiteLeavingDuringTheConfirmation()
{
    GainLoop loop;
    loop.gains(200, 200, 200);
    loop.ratios(1.0, 1.0, 1.0);
    const CCIEYxy white = loop.reading.GetCIEYxy();
    // The white drifts off while the display settles: blue 3 % high.
    loop.bench.clock.onSleep = [&loop](int ms) {
        if (ms == 5000)
            loop.ratios(1.0, 1.0, 1.03);
    };
    const int rc = loop.iterate({0.3127, 0.3290, white.Y + 0.5});
    loop.bench.clock.onSleep = nullptr;
    QVERIFY(std::abs(loop.reading.GetCIEYxy().x - white.x) > 0.0005);
    // Not reached: the loop goes on, and the confirmation is no reading of
    // its own.
    QCOMPARE(rc, 1);
    QCOMPARE(loop.bench.sensor->measureCalls.load(), 2);
    QCOMPARE(loop.engine->m_readings.size(), 1);
    // The gains follow the first reading, which needed no change.
    QCOMPARE(loop.engine->m_redGain, 200u);
    QCOMPARE(loop.engine->m_greenGain, 200u);
    QCOMPARE(loop.engine->m_blueGain, 200u);
}

void TestCalibrateThread::gainLoopEndsAfterTooManyRefusedWrites()
{
    GainLoop loop;
    lumenvale::sim::FaultRule refuse;
    refuse.kind = lumenvale::sim::FaultKind::WriteFailure;
    refuse.match.opcode = 0xC8;
    refuse.match.vcp = 0x16;
    refuse.times = lumenvale::sim::FaultRule::kAlways;
    loop.bench.sim->faults().add(refuse);
    const unsigned held = loop.bench.vcp(0x16);
    // Red 10 % low every time: one refused red write an iteration, 6 up
    // each (the gain counts as written), far from the maximum and the
    // iteration limit.
    loop.gains(50, 200, 200);
    loop.ratios(0.90, 1.0, 1.0);
    for (int i = 1; i <= 23; ++i)
        QCOMPARE(loop.iterate(), 1);
    QCOMPARE(loop.engine->m_redGain, 50u + 23u * 6u);
    // The 24th refusal ends the loop with the monitor's refusal.
    QCOMPARE(loop.iterate(), CalibrationCode::kMonitorRefused);
    QCOMPARE(loop.bench.vcp(0x16), held);
}

void TestCalibrateThread::gainLoopRefusesAZeroTarget()
{
    GainLoop loop;
    loop.target.b = 0.0;
    QCOMPARE(loop.iterate(), -1);
    QCOMPARE(loop.bench.sensor->measureCalls.load(), 0);
}

void TestCalibrateThread::leastErrorKeepsTheEarlierOfATie()
{
    ProbeEngine engine;
    QCOMPARE(engine.GetLeastRGBErrorGainSettings(), -1);
    for (float error : {0.3f, 0.1f, 0.2f, 0.1f}) {
        _Readings_taken r;
        r.error = error;
        r.redGain = int(engine.m_readings.size());
        engine.m_readings.append(r);
    }
    QCOMPARE(engine.GetLeastRGBErrorGainSettings(), 1);
    QCOMPARE(engine.WasGainMeasurementWithSettingsTaken(3, 0, 0), 3);
    QCOMPARE(engine.WasGainMeasurementWithSettingsTaken(4, 0, 0), -1);
}

void TestCalibrateThread::videoRangeCheck_data()
{
    QTest::addColumn<bool>("whiteFollowsGains");
    QTest::addColumn<int>("result");
    QTest::newRow("gains act") << true << 0;
    // Lowered gains leave the white where it was.
    QTest::newRow("gains outside the video range") << false << -1036;
}

void TestCalibrateThread::videoRangeCheck()
{
    QFETCH(bool, whiteFollowsGains);
    QFETCH(int, result);
    Bench bench("sefna.json");
    if (!whiteFollowsGains) {
        const CCIEXYZ white = bench.measure(Qt::white);
        bench.sensor->alter = [white](QColor, CCIEXYZ &r) { r = white; };
    }
    auto engine = bench.engine<ProbeEngine>(standardTarget());
    // After the set-up, as in a calibration: the table in use, the gains at
    // their maxima.
    unsigned before[3] = {};
    unsigned after[3] = {};
    engine->job = [&before, &after](ProbeEngine *e) {
        if (e->SetupMonitorForCalibration() != 0)
            return 1;
        unsigned maximum = 0;
        for (int c = 0; c < 3; ++c)
            (void)e->readGain(c, &before[c], &maximum);
        const int rc = e->CheckRGBGainLUTRangeWithinVideo();
        for (int c = 0; c < 3; ++c)
            (void)e->readGain(c, &after[c], &maximum);
        return rc;
    };
    QVERIFY(bench.run(engine.get(), 0));
    QCOMPARE(engine->jobResult.load(), result);
    // Two thirds of each maximum for one reading, 100 ms after the write;
    // then the gains are back.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(after[c], before[c]);
    const std::vector<int> waits = bench.clock.waits();
    QVERIFY(std::find(waits.begin(), waits.end(), 100) != waits.end());
}

QTEST_GUILESS_MAIN(TestCalibrateThread)
#include "tst_calibrate_thread.moc"
