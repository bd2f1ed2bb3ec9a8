// The professional series' calibration engine against simulated monitors of
// the series whose own colour engine is a little off: the loops bring white,
// luminance and black to the target through the monitor's own controls, the
// result holds what the monitor holds, and the internal recalibration writes
// the measured native data into the monitor and restores its modes whatever
// happens. Everything runs on the virtual clock.

#include "dastel_bench.h"

#include "services/calibration_codes.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace dastelbench;
using namespace CalibrationCode;
using lumenvale::sim::optics::Tristimulus;

Q_DECLARE_METATYPE(CTargetValue)

namespace {

constexpr double kD65x = 0.3127;
constexpr double kD65y = 0.3290;

double xOf(const Tristimulus &t)
{
    return t.X / (t.X + t.Y + t.Z);
}

double yOf(const Tristimulus &t)
{
    return t.Y / (t.X + t.Y + t.Z);
}

int sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The engine with hooks for the tests: a count of white-point passes with a
// call after each, readings from a script instead of the sensor, its loop
// state open, and a job of the test's own.
class ProbeEngine : public CalibrateThread_DastelSeries
{
public:
    int AdjustDisplayWhitePoint() override
    {
        const int rc = CalibrateThread_DastelSeries::AdjustDisplayWhitePoint();
        ++whitePasses;
        if (afterWhitePoint)
            afterWhitePoint(whitePasses);
        return rc;
    }
    int TakeSensorMeasurement(CCIEXYZ &out, int count, bool applyMatrix) override
    {
        if (!scripted)
            return CalibrateThread_DastelSeries::TakeSensorMeasurement(out, count, applyMatrix);
        if (script.isEmpty())
            return kSensorCommunication;
        out = script.takeFirst();
        return 0;
    }
    void prepare(const CTargetValue &target, CTargetDisplay *display)
    {
        SetTargetValue(target);
        SetTargetDisplay(display);
    }
    void setWhite(int x, int y)
    {
        m_whiteX = x;
        m_whiteY = y;
    }
    int whiteX() const { return m_whiteX; }
    int whiteY() const { return m_whiteY; }
    int warmUpWait() const { return m_warmUpWait; }
    void setLuminanceControl(int value, int maximum, int lowest)
    {
        m_brightness = value;
        m_brightnessMax = unsigned(maximum);
        m_lowerLuminanceLimit = lowest;
        m_luminanceStepFactor = 1.0;
    }
    int luminanceControl() const { return m_brightness; }

    int whitePasses = 0;
    std::function<void(int)> afterWhitePoint;
    bool scripted = false;
    QList<CCIEXYZ> script;
    // A job of the test's own, run on the engine's thread in place of the
    // operation, and what it returned.
    std::function<int(ProbeEngine &)> job;
    int jobResult = 0;

protected:
    void run() override
    {
        if (job)
            jobResult = job(*this);
        else
            CalibrateThread_DastelSeries::run();
    }
};

CCIEXYZ readingAt(double x, double y, double luminance = 120)
{
    return CCIEYxy(luminance, x, y).GetCIEXYZ();
}

// What the monitor's own engine makes of the target white as programmed,
// without the loops: the light's error in x and y.
std::pair<double, double> engineError(Bench &bench, double x, double y)
{
    auto &vcp = bench.monitor().mutableState().vcp;
    const auto keptX = vcp[0x1052];
    const auto keptY = vcp[0x1053];
    vcp[0x1052] = std::uint16_t(std::lround(1000 * x));
    vcp[0x1053] = std::uint16_t(std::lround(1000 * y));
    const Tristimulus white = bench.light();
    vcp[0x1052] = keptX;
    vcp[0x1053] = keptY;
    return {xOf(white) - x, yOf(white) - y};
}

QByteArray bytesOf(std::initializer_list<unsigned int> values)
{
    QByteArray out;
    for (unsigned int v : values)
        out.append(char(v & 0xFF));
    return out;
}

QByteArray le16(unsigned int v)
{
    return bytesOf({v, v >> 8});
}

QByteArray le32(quint32 v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}

quint32 hundredths(double v)
{
    return quint32(std::lround(v * 100));
}

} // namespace

class TestCalibrateThreadDastelSeries : public QObject
{
    Q_OBJECT

private slots:
    void calibratesThroughTheMonitorsEngine_data();
    void calibratesThroughTheMonitorsEngine();
    void whiteMovedAfterTheLoopsGivesOneMorePass_data();
    void whiteMovedAfterTheLoopsGivesOneMorePass();
    void bt1886TakesItsTableFromTheMeasuredBlackAndWhite();
    void nativeWhiteRunsOnlyTheLuminanceLoop();
    void withoutLuminanceTargetTheMonitorKeepsWhatItReaches();
    void luminanceBeyondTheBacklightEndsAtItsLimit();
    void colourProcessingThatNeverFinishesCostsTheFullWait();
    void warmUpWait_data();
    void warmUpWait();
    void warmUpWaitOnlyWithExtendedStabilisation_data();
    void warmUpWaitOnlyWithExtendedStabilisation();
    void sixAxisOffsetsOnlyWithTheMonitorsZeroPoints_data();
    void sixAxisOffsetsOnlyWithTheMonitorsZeroPoints();
    void whiteStepRule_data();
    void whiteStepRule();
    void whiteLoopSingleStepsAfterReversals();
    void whiteLoopFailsAtTheThirdClamp();
    void whiteWithinToleranceIsConfirmed();
    void luminanceLoopStopsAtTheLowerLimit();
    void blackTweak_data();
    void blackTweak();

    void recalibrationWritesTheMeasuredNatives_data();
    void recalibrationWritesTheMeasuredNatives();
    void recalibrationWaitsForTheLuminanceToSettle();
    void recalibrationFailureStillRestores_data();
    void recalibrationFailureStillRestores();
    void recalibrationCancelledDuringTheTableWriteFinishesIt();
    void recalibrationStoresNoNegativeComponent();
    void recalibrationReportsAFailedRestore();
};

// --- calibration ---------------------------------------------------------------------

void TestCalibrateThreadDastelSeries::calibratesThroughTheMonitorsEngine_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<double>("noise");
    QTest::newRow("D65, 120, 600:1") << "dastel.json" << kD65x << kD65y << 120.0 << 600 << 0.0;
    QTest::newRow("D65 with a noisy sensor")
        << "dastel.json" << kD65x << kD65y << 120.0 << 600 << 0.0005;
    QTest::newRow("D50, 160, no black target")
        << "dastel.json" << 0.3457 << 0.3585 << 160.0 << 0 << 0.0;
    QTest::newRow("type 18, natives over VCP")
        << "dastel-18.json" << kD65x << kD65y << 100.0 << 400 << 0.0;
    QTest::newRow("no internal luminance sensor")
        << "dastel-4k2k.json" << 0.2830 << 0.2970 << 140.0 << 500 << 0.0;
}

void TestCalibrateThreadDastelSeries::calibratesThroughTheMonitorsEngine()
{
    QFETCH(QString, model);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, luminance);
    QFETCH(int, contrast);
    QFETCH(double, noise);
    DeskSensor probe;
    probe.noiseSigma = noise;
    probe.noiseSeed = 11;
    Bench bench(model.toLatin1().constData(), QByteArray(), probe);
    ProbeEngine engine;
    const CTargetValue wanted = target(x, y, luminance, quint32(contrast));
    const Outcome o = bench.run(engine, CalibrateThread::OperationCalibrate, wanted);
    QVERIFY2(o.completed && o.errors.isEmpty(), qPrintable(QString::number(o.errors.value(0))));
    QCOMPARE(o.announcedTasks, 13);
    // One task step more per pass for the luminance, one more for a second pass.
    QCOMPARE(o.taskSteps, 13 + engine.whitePasses + (engine.whitePasses == 2 ? 1 : 0));

    // The light, as it is now: white on the target, within the sensor's noise.
    const double allowance = 0.0005 + 4 * noise * 0.33;
    const Tristimulus white = bench.light();
    QVERIFY2(std::abs(xOf(white) - x) <= allowance && std::abs(yOf(white) - y) <= allowance,
             qPrintable(QStringLiteral("%1 %2").arg(xOf(white)).arg(yOf(white))));
    QVERIFY2(std::abs(white.Y - luminance) < 0.75 + luminance * 2 * noise,
             qPrintable(QString::number(white.Y)));
    if (contrast != 0) {
        const double black = bench.light(Qt::black).Y;
        QVERIFY2(std::abs(black - white.Y / contrast) <= 0.1,
                 qPrintable(QStringLiteral("%1 for %2").arg(black).arg(white.Y / contrast)));
    }

    // The loops, not the firmware, hit the target: the white values moved
    // away from the target's own, against the engine's error.
    const auto [errorX, errorY] = engineError(bench, x, y);
    const int offX = int(bench.vcp(0x1052)) - int(std::lround(1000 * x));
    const int offY = int(bench.vcp(0x1053)) - int(std::lround(1000 * y));
    QVERIFY(offX != 0 || offY != 0);
    if (std::abs(errorX) > 0.001)
        QCOMPARE(sign(offX), -sign(errorX));
    if (std::abs(errorY) > 0.001)
        QCOMPARE(sign(offY), -sign(errorY));

    // The result holds what the monitor holds, and the monitor agrees.
    CAdjustValue &result = engine.adjustValue;
    QVERIFY(result.valid);
    QVERIFY(result.calibrationOn);
    QVERIFY(result.calibrationDateTime.isValid());
    const qint16 primaries[] = {result.redX1000,   result.redY1000,  result.greenX1000,
                                result.greenY1000, result.blueX1000, result.blueY1000};
    for (unsigned int i = 0; i < 6; ++i)
        QCOMPARE(unsigned(primaries[i]), bench.vcp(0x1055 + i));
    QCOMPARE(unsigned(result.whiteX1000), bench.vcp(0x1052));
    QCOMPARE(unsigned(result.whiteY1000), bench.vcp(0x1053));
    QCOMPARE(unsigned(result.brightness), bench.vcp(0x2B3));
    QCOMPARE(unsigned(result.blackLevelSetting), bench.vcp(0x1054));
    QCOMPARE(unsigned(result.backlightPwm), bench.vcp(0x1068));
    QCOMPARE(unsigned(result.internalTemperature), bench.vcp(0x242));
    CTargetValue asRun = wanted;
    QCOMPARE(bench.dastel()->IsAdjustedToSettings(&result, &asRun), 1);
    QCOMPARE(bench.monitor().state().pictureModeNames.at(3).left(11), QByteArray("LumenvaleII"));
    QVERIFY(bench.monitor().notes().empty());
}

void TestCalibrateThreadDastelSeries::whiteMovedAfterTheLoopsGivesOneMorePass_data()
{
    QTest::addColumn<bool>("everyPass");
    QTest::newRow("moved once") << false;
    QTest::newRow("moved again after the second pass: accepted") << true;
}

void TestCalibrateThreadDastelSeries::whiteMovedAfterTheLoopsGivesOneMorePass()
{
    QFETCH(bool, everyPass);
    Bench bench("dastel.json");
    ProbeEngine engine;
    engine.afterWhitePoint = [&](int pass) {
        if (pass == 1 || everyPass)
            bench.sensor->shiftX = bench.sensor->shiftX + 0.0025;
    };
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 120, 0));
    QVERIFY(o.completed && o.errors.isEmpty());
    QCOMPARE(engine.whitePasses, 2);
    QCOMPARE(o.taskSteps, 13 + 2 + 1);
    // The second pass brought the white back to where the sensor reads the target.
    if (!everyPass) {
        const CCIEYxy white = engine.adjustValue.colorValue.correctedWhite.GetCIEYxy();
        QVERIFY(std::abs(white.x - kD65x) <= 0.002);
    }

    Bench steady("dastel.json");
    ProbeEngine once;
    QVERIFY(steady.run(once, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 120, 0))
                .completed);
    QCOMPARE(once.whitePasses, 1);
}

void TestCalibrateThreadDastelSeries::bt1886TakesItsTableFromTheMeasuredBlackAndWhite()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    CTargetValue wanted = target(kD65x, kD65y, 120, 1000);
    wanted.gammaType = CTargetValue::GammaBT1886;
    const Outcome o = bench.run(engine, CalibrateThread::OperationCalibrate, wanted);
    QVERIFY2(o.completed && o.errors.isEmpty(), qPrintable(QString::number(o.errors.value(0))));

    // Set up as sRGB, switched to the table once black and white were measured.
    QList<unsigned int> modes;
    for (const Write &w : bench.writes()) {
        if (w.code == 0x268)
            modes << w.value;
    }
    QCOMPARE(modes.first(), 11u);
    QCOMPARE(modes.last(), 6u);
    QCOMPARE(bench.vcp(0x268), 6u);
    const CSpline &curve = engine.adjustValue.colorValue.curves[CColorValue::kCurveTarget];
    QVERIFY(curve.isValid());
    // The monitor holds the curve's table: BT.1886 lifts its shadows above
    // a pure 2.4 power for the measured black.
    const auto &memory = bench.monitor().state().curve;
    const double quarter = memory.at(64) / 65535.0;
    QVERIFY2(std::abs(quarter - curve.GetYValX(64 / 255.0)) < 1e-3,
             qPrintable(QString::number(quarter)));
    QVERIFY(quarter > std::pow(64 / 255.0, 2.4));
    QCOMPARE(memory.at(0x100 + 64), memory.at(64));
    CTargetValue asRun = wanted;
    QCOMPARE(bench.dastel()->IsAdjustedToSettings(&engine.adjustValue, &asRun), 1);
}

void TestCalibrateThreadDastelSeries::nativeWhiteRunsOnlyTheLuminanceLoop()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    const Outcome o = bench.run(engine, CalibrateThread::OperationCalibrate, target(0, 0, 140, 0));
    QVERIFY(o.completed && o.errors.isEmpty());
    QCOMPARE(engine.whitePasses, 1);
    QCOMPARE(bench.vcp(0x14), 2u);
    for (const Write &w : bench.writes())
        QVERIFY(w.code != 0x1052 && w.code != 0x1053);
    // The panel's own white, at the luminance asked.
    const Tristimulus white = bench.light();
    const QJsonObject optical = bench.monitor().model().optical;
    const QJsonArray native = optical.value(QLatin1String("white")).toArray();
    QVERIFY(std::abs(xOf(white) - native[0].toDouble()) < 5e-4);
    QVERIFY(std::abs(yOf(white) - native[1].toDouble()) < 5e-4);
    QVERIFY(std::abs(white.Y - 140) < 0.75);
}

void TestCalibrateThreadDastelSeries::withoutLuminanceTargetTheMonitorKeepsWhatItReaches()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 0, 0));
    QVERIFY(o.completed && o.errors.isEmpty());
    // Programmed to 400, which the backlight cannot give: the luminance it
    // reaches becomes the setting.
    QVERIFY(bench.writes().contains(Write {0x2B3, 400}));
    const unsigned int reached = bench.vcp(0x2B3);
    QVERIFY2(reached < 400 && reached > 200, qPrintable(QString::number(reached)));
    QCOMPARE(bench.vcp(0x2B4), reached);
    QCOMPARE(unsigned(engine.adjustValue.brightness), reached);
    QVERIFY(std::abs(bench.light().Y * 0.97 - reached) < 1.0);
}

void TestCalibrateThreadDastelSeries::luminanceBeyondTheBacklightEndsAtItsLimit()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 380, 0));
    QVERIFY2(o.completed && o.errors.isEmpty(), qPrintable(QString::number(o.errors.value(0))));
    // Held at the limit the monitor reports, the white still on target.
    const unsigned int limit = bench.vcp(0x2B4);
    QVERIFY(limit < 380);
    QVERIFY(std::abs(int(bench.vcp(0x2B3)) - int(limit)) <= 1);
    const Tristimulus white = bench.light();
    // The most the backlight gives: the setting far above it.
    auto &setting = bench.monitor().mutableState().vcp[0x2B3];
    const auto kept = setting;
    setting = 400;
    const double most = bench.light().Y;
    setting = kept;
    QVERIFY2(most - white.Y < 1.5, qPrintable(QStringLiteral("%1 of %2").arg(white.Y).arg(most)));
    QVERIFY(std::abs(xOf(white) - kD65x) <= 0.0005 && std::abs(yOf(white) - kD65y) <= 0.0005);
}

void TestCalibrateThreadDastelSeries::colourProcessingThatNeverFinishesCostsTheFullWait()
{
    Bench bench("dastel.json", R"({"behaviours": {"colourProcessing": {"stuck": true}}})");
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 120, 0));
    QVERIFY(o.completed && o.errors.isEmpty());
    // Every wait for the colour processing: 7 s, then ten polls 4 s apart.
    QList<int> long_;
    for (int ms : bench.clock.waits()) {
        if (ms >= 4000)
            long_ << ms;
    }
    int waits = 0;
    for (qsizetype i = 0; i < long_.size(); ++i) {
        if (long_[i] != 7000)
            continue;
        ++waits;
        QVERIFY(i + 10 < long_.size());
        for (qsizetype k = 1; k <= 10; ++k)
            QCOMPARE(long_[i + k], 4000);
    }
    QVERIFY(waits >= 3);
}

void TestCalibrateThreadDastelSeries::warmUpWait_data()
{
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("seconds");
    QTest::newRow("100 from 350") << 100.0 << 350 << 40;
    QTest::newRow("200 from 120") << 200.0 << 120 << 0;
    QTest::newRow("20 from 400: at most 2 minutes") << 20.0 << 400 << 120;
    QTest::newRow("a target of 0") << 0.0 << 350 << 0;
    QTest::newRow("a target below 0") << -5.0 << 350 << 0;
    QTest::newRow("the monitor at 0") << 100.0 << 0 << 0;
}

void TestCalibrateThreadDastelSeries::warmUpWait()
{
    QFETCH(double, luminance);
    QFETCH(int, current);
    QFETCH(int, seconds);
    Bench bench("dastel.json");
    bench.monitor().mutableState().vcp[0x2B3] = std::uint16_t(current);
    ProbeEngine engine;
    CTargetValue wanted = target(kD65x, kD65y, 100, 0);
    wanted.luminance = luminance;
    engine.prepare(wanted, &bench.display);
    QCOMPARE(engine.SetupMonitorForCalibration(), 0);
    QCOMPARE(engine.warmUpWait(), seconds);
}

void TestCalibrateThreadDastelSeries::warmUpWaitOnlyWithExtendedStabilisation_data()
{
    QTest::addColumn<bool>("extended");
    QTest::newRow("extended stabilisation") << true;
    QTest::newRow("normal stabilisation") << false;
}

void TestCalibrateThreadDastelSeries::warmUpWaitOnlyWithExtendedStabilisation()
{
    QFETCH(bool, extended);
    Bench bench("dastel.json");
    bench.preferences.SetUseExtendedLuminanceStabilizationTime(extended ? 1 : 0);
    bench.monitor().mutableState().vcp[0x2B3] = 350;
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 100, 0));
    QVERIFY(o.completed);
    // 100 cd/m2 asked of a backlight at 350: 40 s before the first white pass.
    QCOMPARE(o.sleeps.contains(40000), extended);
}

void TestCalibrateThreadDastelSeries::sixAxisOffsetsOnlyWithTheMonitorsZeroPoints_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("zero points read") << true;
    QTest::newRow("six-axis reads refused") << false;
}

void TestCalibrateThreadDastelSeries::sixAxisOffsetsOnlyWithTheMonitorsZeroPoints()
{
    QFETCH(bool, readable);
    Bench bench("dastel.json");
    if (!readable)
        bench.monitor().faults().add(
            desktest::alwaysOnVcp(lumenvale::sim::FaultKind::Unsupported, 0x9B));
    CTargetValue wanted = target(kD65x, kD65y, 120, 0);
    wanted.sixAxisHue[0] = 5;
    wanted.sixAxisSaturation[2] = 3;
    wanted.sixAxisOffset[4] = -4;
    ProbeEngine engine;
    const Outcome o = bench.run(engine, CalibrateThread::OperationCalibrate, wanted);
    QVERIFY(o.completed && o.errors.isEmpty());
    QList<Write> sixAxis;
    for (const Write &w : bench.writes()) {
        if ((w.code >= 0x9B && w.code <= 0xA0) || (w.code >= 0x212 && w.code <= 0x217)
            || (w.code >= 0x2F1 && w.code <= 0x2F6))
            sixAxis << w;
    }
    if (readable) {
        // Around the zero points: half the maxima for hue and offset, 0 for saturation.
        QVERIFY(sixAxis.contains(Write {0x9B, 55}));
        QVERIFY(sixAxis.contains(Write {0x214, 3}));
        QVERIFY(sixAxis.contains(Write {0x2F5, 46}));
        QCOMPARE(bench.vcp(0x9B), 55u);
    } else {
        // Without the zero points nothing is written from values never read.
        QVERIFY2(sixAxis.isEmpty(), qPrintable(QString::number(sixAxis.value(0).code, 16)));
    }
}

// --- the loops, step by step ------------------------------------------------------------

void TestCalibrateThreadDastelSeries::whiteStepRule_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("dx");
    QTest::addColumn<int>("expected");
    QTest::newRow("too high by 0.0031") << 313 << 0.0031 << 309;
    QTest::newRow("too low by 0.0031") << 313 << -0.0031 << 316;
    QTest::newRow("just outside") << 313 << 0.0006 << 311;
    QTest::newRow("within: no move") << 313 << 0.0004 << 313;
    QTest::newRow("held at 480") << 478 << -0.0100 << 480;
    QTest::newRow("held at 250") << 252 << 0.0100 << 250;
}

void TestCalibrateThreadDastelSeries::whiteStepRule()
{
    QFETCH(int, start);
    QFETCH(double, dx);
    QFETCH(int, expected);
    Bench bench("dastel.json");
    ProbeEngine engine;
    engine.prepare(target(kD65x, kD65y, 120), &bench.display);
    engine.setWhite(start, 329);
    bench.monitor().mutableState().vcp[0x1052] = std::uint16_t(start);
    engine.scripted = true;
    // y off by more than the tolerance, so the reading is not confirmed.
    engine.script = {readingAt(kD65x + dx, kD65y + 0.002)};
    QCOMPARE(engine.AdjustWhitePointxy({kD65x, kD65y}, 0.0005), 1);
    QCOMPARE(engine.whiteX(), expected);
    QCOMPARE(bench.vcp(0x1052), unsigned(expected));
    QCOMPARE(engine.whiteY(), 326);
}

void TestCalibrateThreadDastelSeries::whiteLoopSingleStepsAfterReversals()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    engine.prepare(target(kD65x, kD65y, 120), &bench.display);
    (void)engine.ResetAdjustmentCounters();
    engine.setWhite(313, 329);
    engine.scripted = true;
    // x swings around the target; y stays on it.
    const double swings[] = {0.004,  -0.004, 0.004, -0.004, 0.004,
                             -0.004, 0.004,  0.004, 0.004,  0.004};
    for (double dx : swings)
        engine.script << readingAt(kD65x + dx, kD65y);
    QList<int> xs;
    int rc = 1;
    while (rc == 1 && !engine.script.isEmpty()) {
        rc = engine.AdjustWhitePointxy({kD65x, kD65y}, 0.0005);
        xs << engine.whiteX();
    }
    // Proportional steps to the second reversal, single steps to the fifth,
    // none after the sixth: both values then stay and the loop ends.
    QCOMPARE(xs, (QList<int> {308, 312, 307, 308, 307, 308, 307, 307, 307, 307}));
    QCOMPARE(rc, 0);
}

void TestCalibrateThreadDastelSeries::whiteLoopFailsAtTheThirdClamp()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    engine.prepare(target(kD65x, kD65y, 120), &bench.display);
    (void)engine.ResetAdjustmentCounters();
    engine.setWhite(253, 329);
    engine.scripted = true;
    for (int i = 0; i < 3; ++i)
        engine.script << readingAt(kD65x + 0.008, kD65y);
    QCOMPARE(engine.AdjustWhitePointxy({kD65x, kD65y}, 0.0005), 1);
    QCOMPARE(engine.whiteX(), 250);
    QCOMPARE(engine.AdjustWhitePointxy({kD65x, kD65y}, 0.0005), 1);
    QCOMPARE(engine.AdjustWhitePointxy({kD65x, kD65y}, 0.0005), kWhitePointAdjustmentFailed);
}

void TestCalibrateThreadDastelSeries::whiteWithinToleranceIsConfirmed()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    engine.prepare(target(kD65x, kD65y, 120), &bench.display);
    engine.setWhite(313, 329);
    engine.scripted = true;
    // Within, bounds included, and still within 8 s later: done, nothing written.
    engine.script << readingAt(kD65x + 0.000499, kD65y - 0.000499) << readingAt(kD65x, kD65y);
    bench.clock.clearWaits();
    bench.clearWrites();
    QCOMPARE(engine.AdjustWhitePointxy({kD65x, kD65y}, 0.1), 0);
    QCOMPARE(bench.clock.totalWaitMs(), 8000);
    QVERIFY(bench.writes().isEmpty());
    // Drifted off meanwhile: the values move on the second reading.
    engine.script << readingAt(kD65x, kD65y) << readingAt(kD65x + 0.0021, kD65y);
    QCOMPARE(engine.AdjustWhitePointxy({kD65x, kD65y}, 0.1), 1);
    QCOMPARE(engine.whiteX(), 310);
}

void TestCalibrateThreadDastelSeries::luminanceLoopStopsAtTheLowerLimit()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    engine.prepare(target(kD65x, kD65y, 100), &bench.display);
    (void)engine.ResetAdjustmentCounters();
    engine.setLuminanceControl(60, 400, 50);
    engine.scripted = true;
    // Far too bright whatever the setting: three hits of the lower limit fail.
    for (int i = 0; i < 3; ++i)
        engine.script << readingAt(kD65x, kD65y, 300);
    QCOMPARE(engine.AdjustLuminanceToTarget(100.0, 0.75), 1);
    QCOMPARE(engine.luminanceControl(), 50);
    QCOMPARE(bench.vcp(0x2B3), 50u);
    QCOMPARE(engine.AdjustLuminanceToTarget(100.0, 0.75), 1);
    QCOMPARE(engine.AdjustLuminanceToTarget(100.0, 0.75), kLuminanceAdjustmentFailed);
    QCOMPARE(engine.AdjustLuminanceToTarget(0.0, 0.75), -1);
}

void TestCalibrateThreadDastelSeries::blackTweak_data()
{
    // From 5 towards a black of 0.5 cd/m2 (the control in tenths): the
    // black read at the start, and one step away when one is tried.
    QTest::addColumn<unsigned>("start");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<QList<unsigned>>("written");
    QTest::addColumn<int>("setting");
    QTest::newRow("within half a tenth") << 5u << 0.53125 << 0.0 << QList<unsigned> {} << 5;
    QTest::newRow("too bright, one lower is closer")
        << 5u << 0.625 << 0.5625 << QList<unsigned> {4} << 4;
    QTest::newRow("too dark, one higher is closer")
        << 5u << 0.375 << 0.4375 << QList<unsigned> {6} << 6;
    // Only a reading strictly closer keeps the step.
    QTest::newRow("one lower, as far off") << 5u << 0.625 << 0.375 << QList<unsigned> {4, 5} << 5;
    QTest::newRow("one higher, further off") << 5u << 0.375 << 0.25 << QList<unsigned> {6, 5} << 5;
    // Nothing below 0: nothing is tried and nothing stored.
    QTest::newRow("too bright at 0") << 0u << 0.625 << 0.0 << QList<unsigned> {} << -1;
}

void TestCalibrateThreadDastelSeries::blackTweak()
{
    QFETCH(unsigned, start);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(QList<unsigned>, written);
    QFETCH(int, setting);
    Bench bench("dastel.json");
    bench.monitor().mutableState().vcp[0x1054] = std::uint16_t(start);
    ProbeEngine engine;
    engine.adjustValue.blackLevelSetting = -1;
    engine.scripted = true;
    engine.script << readingAt(kD65x, kD65y, first);
    if (!written.isEmpty())
        engine.script << readingAt(kD65x, kD65y, second);
    engine.job = [start](ProbeEngine &e) { return e.tweakBlackLevel(start, 0.5); };
    bench.clearWrites();
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationCalibrate, target(kD65x, kD65y, 120, 240));
    QCOMPARE(engine.jobResult, 0);
    QVERIFY(engine.script.isEmpty());
    QList<unsigned> blackWrites;
    for (const Write &w : bench.writes()) {
        if (w.code == 0x1054)
            blackWrites << w.value;
    }
    QCOMPARE(blackWrites, written);
    QCOMPARE(int(engine.adjustValue.blackLevelSetting), setting);
    QCOMPARE(bench.vcp(0x1054), written.isEmpty() ? start : written.last());
    // 1 s on the black before the first reading, 3 s after a step.
    QCOMPARE(o.sleeps, written.isEmpty() ? QList<int> {1000} : (QList<int> {1000, 3000}));
}

// --- the internal recalibration ---------------------------------------------------------

void TestCalibrateThreadDastelSeries::recalibrationWritesTheMeasuredNatives_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<unsigned int>("second");
    // w0 and w1: the read-back under the two settings, by the model's code pair.
    QTest::addColumn<unsigned int>("w0");
    QTest::addColumn<unsigned int>("w1");
    QTest::newRow("standard layout, 0x2B2/0x242") << "dastel.json" << 0x8E40u << 2400u << 1800u;
    QTest::newRow("4K2K layout, 0x278/0x279, write-protected")
        << "dastel-4k2k.json" << 0x8DE0u << 5 * 300u << 5 * 400u;
}

void TestCalibrateThreadDastelSeries::recalibrationWritesTheMeasuredNatives()
{
    QFETCH(QString, model);
    QFETCH(unsigned int, second);
    QFETCH(unsigned int, w0);
    QFETCH(unsigned int, w1);
    Bench bench(model.toLatin1().constData());
    const CTargetValue wanted = target(kD65x, kD65y, 120, 0);
    ProbeEngine before;
    const Outcome first = bench.run(before, CalibrateThread::OperationCalibrate, wanted);
    QVERIFY(first.completed && first.firstWhite);

    ProbeEngine engine;
    const Outcome o = bench.run(engine, CalibrateThread::OperationInternalRecalibrate, wanted);
    QVERIFY2(o.completed && o.errors.isEmpty(), qPrintable(QString::number(o.errors.value(0))));
    QVERIFY(engine.adjustValue.valid);
    QCOMPARE(o.announcedTasks, 5);
    QCOMPARE(o.taskSteps, 6);

    // The native block: row markers, then X, Y, Z of each measured primary.
    const CColorValue &v = engine.adjustValue.colorValue;
    QByteArray rows;
    const CCIEXYZ natives[] = {v.nativeRed, v.nativeGreen, v.nativeBlue};
    const char markers[3][4] = {
        {'\xFF', 0, 0, '\xFF'}, {0, '\xFF', 0, '\xFF'}, {0, 0, '\xFF', '\xFF'}};
    for (int c = 0; c < 3; ++c) {
        rows += QByteArray(markers[c], 4);
        rows += le32(hundredths(natives[c].X)) + le32(hundredths(natives[c].Y))
            + le32(hundredths(natives[c].Z));
    }
    const QByteArray eeprom = bench.monitor().state().eeprom;
    QCOMPARE(eeprom.mid(0x8800, 48).toHex(' '), rows.toHex(' '));

    // The second block, as the layout of the model has it.
    const unsigned int w2 = 512, w3 = 680, w4 = 905, w5 = 600, w6 = 700, w7 = 800;
    const quint32 whiteX = hundredths(v.nativeWhite.X);
    const quint32 whiteY = hundredths(v.nativeWhite.Y);
    const quint32 whiteZ = hundredths(v.nativeWhite.Z);
    QByteArray block;
    if (second == 0x8DE0) {
        block = le16(w0) + le16(w1) + le32(whiteX) + le32(whiteY) + le32(whiteZ) + le32(0)
            + le16(w5) + le16(w6) + le16(w7) + le16(w2) + le16(w3) + le16(w4);
    } else {
        block = bytesOf({(w0 + 5) / 10, (w1 + 5) / 10, (w3 + 50) / 100, (w4 + 50) / 100}) + le16(w5)
            + le16(w6) + le16(w7) + le16(whiteX & 0xFFFF) + le16(whiteY & 0xFFFF)
            + le16(whiteZ & 0xFFFF);
    }
    QCOMPARE(eeprom.mid(int(second), block.size()).toHex(' '), block.toHex(' '));

    // Back in the monitor's modes, the update recognised as the user's.
    QCOMPARE(bench.vcp(0x1067), 1u);
    QCOMPARE(bench.vcp(0x1050), 5u);
    QCOMPARE(bench.dastel()->DoesUserUpdateFactoryCalibrationExist(), 1);
    QVERIFY(bench.monitor().notes().empty());

    // The monitor now knows its panel better: the next calibration starts nearer.
    ProbeEngine after;
    const Outcome next = bench.run(after, CalibrateThread::OperationCalibrate, wanted);
    QVERIFY(next.completed && next.firstWhite);
    auto firstError = [](const Outcome &run) {
        return std::hypot(run.firstWhite->first - kD65x, run.firstWhite->second - kD65y);
    };
    QVERIFY2(
        firstError(next) < firstError(first),
        qPrintable(
            QStringLiteral("%1 after, %2 before").arg(firstError(next)).arg(firstError(first))));
}

void TestCalibrateThreadDastelSeries::recalibrationWaitsForTheLuminanceToSettle()
{
    // The backlight loses its warm-up excess after the switch to the native panel.
    Bench bench("dastel.json",
                R"({"colourEngine": {"warmUp": {"excess": 0.1, "halfLifeMs": 4000}}})");
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationInternalRecalibrate, target(kD65x, kD65y, 120));
    QVERIFY2(o.completed && o.errors.isEmpty(), qPrintable(QString::number(o.errors.value(0))));
    // 4 s, a first reading 5 s later, then 10 s apart while the white falls
    // by more than 2 %; all interruptible.
    QVERIFY2(o.sleeps.mid(0, 3) == (QList<int> {4000, 5000, 10000}),
             qPrintable(QString::number(o.sleeps.value(2))));
    QVERIFY(engine.adjustValue.valid);
}

void TestCalibrateThreadDastelSeries::recalibrationFailureStillRestores_data()
{
    QTest::addColumn<QByteArray>("overrides");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("error");
    QTest::newRow("white keeps falling")
        << QByteArray(R"({"colourEngine": {"warmUp": {"never": true, "halfLifeMs": 60000}}})")
        << false << kLuminanceUnsettled;
    QTest::newRow("cancelled while settling") << QByteArray() << true << kCancelled;
}

void TestCalibrateThreadDastelSeries::recalibrationFailureStillRestores()
{
    QFETCH(QByteArray, overrides);
    QFETCH(bool, cancel);
    QFETCH(int, error);
    Bench bench("dastel.json", overrides);
    // The user's six-axis values, off their centres.
    auto &vcp = bench.monitor().mutableState().vcp;
    vcp[0x9D] = 60;
    vcp[0x213] = 5;
    vcp[0x2F5] = 40;
    ProbeEngine engine;
    if (cancel) {
        // The window is asked for the first white patch while the luminance settles.
        QObject::connect(&engine, &CalibrateThread::SetMeasurementAreaPatchColor, &engine,
                         [&](QColor) { engine.stop(); });
    }
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationInternalRecalibrate, target(kD65x, kD65y, 120));
    QVERIFY(!o.completed);
    QCOMPARE(o.errors, QList<int> {error});
    QVERIFY(!engine.adjustValue.valid);
    QVERIFY(engine.monitor_setup_started);

    // Centred while measuring, the user's values and the normal mode back after.
    const QList<Write> writes = bench.writes();
    QVERIFY(writes.contains(Write {0x9D, 50}));
    QVERIFY(writes.contains(Write {0x213, 0}));
    const qsizetype restoreAt = writes.lastIndexOf(Write {0x9D, 60});
    QVERIFY(restoreAt > writes.indexOf(Write {0x1067, 3}));
    QCOMPARE(writes.last(), (Write {0x1067, 1}));
    QCOMPARE(bench.vcp(0x9D), 60u);
    QCOMPARE(bench.vcp(0x213), 5u);
    QCOMPARE(bench.vcp(0x2F5), 40u);
    QCOMPARE(bench.vcp(0x1067), 1u);
    // The mode was never read: it is not written.
    for (const Write &w : writes)
        QVERIFY(w.code != 0x1050);
    // Nothing reached the native data.
    QCOMPARE(bench.dastel()->DoesUserUpdateFactoryCalibrationExist(), 0);
}

void TestCalibrateThreadDastelSeries::recalibrationCancelledDuringTheTableWriteFinishesIt()
{
    Bench bench("dastel.json");
    ProbeEngine engine;
    // Cancelled as the monitor's table is about to be reset: once reset, the
    // measured data go in and the table is taken up, or the monitor is left
    // with its production data and the user's earlier update lost.
    QObject::connect(
        &engine, &CalibrateThread::SetNumberOfSubtasks, &engine,
        [&](int n) {
            if (n == 5)
                engine.stop();
        },
        Qt::DirectConnection);
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationInternalRecalibrate, target(kD65x, kD65y, 120));
    QVERIFY(!o.completed);
    QCOMPARE(o.errors, QList<int> {kCancelled});
    QVERIFY(!engine.adjustValue.valid);
    QCOMPARE(bench.dastel()->DoesUserUpdateFactoryCalibrationExist(), 1);
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes.last(), (Write {0x1067, 1}));
    QCOMPARE(bench.vcp(0x1050), 5u);
}

void TestCalibrateThreadDastelSeries::recalibrationStoresNoNegativeComponent()
{
    // A sensor whose Z takes a twentieth of X away: the deep red's Z is negative.
    DeskSensor probe;
    probe.errorMatrix = {1, 0, 0, 0, 1, 0, -0.05, 0, 1};
    Bench bench("dastel.json", QByteArray(), probe);
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationInternalRecalibrate, target(kD65x, kD65y, 120));
    QVERIFY(o.completed && o.errors.isEmpty());
    QVERIFY(engine.adjustValue.colorValue.nativeRed.Z < 0);
    QCOMPARE(bench.monitor().state().eeprom.mid(0x8800 + 12, 4), QByteArray(4, '\0'));
}

void TestCalibrateThreadDastelSeries::recalibrationReportsAFailedRestore()
{
    Bench bench("dastel.json");
    // The switch to the native panel passes; the switch back fails.
    lumenvale::sim::FaultRule rule =
        desktest::alwaysOnVcp(lumenvale::sim::FaultKind::WriteFailure, 0x1067);
    rule.match.opcode = 0xC8;
    rule.skip = 1;
    bench.monitor().faults().add(rule);
    ProbeEngine engine;
    const Outcome o =
        bench.run(engine, CalibrateThread::OperationInternalRecalibrate, target(kD65x, kD65y, 120));
    QVERIFY(!o.completed);
    QCOMPARE(o.errors.size(), 1);
    QVERIFY(o.errors.first() != 0);
    QVERIFY(!engine.adjustValue.valid);
    // The native data were written all the same.
    QCOMPARE(bench.dastel()->DoesUserUpdateFactoryCalibrationExist(), 1);
}

QTEST_GUILESS_MAIN(TestCalibrateThreadDastelSeries)
#include "tst_calibrate_thread_dastel_series.moc"
