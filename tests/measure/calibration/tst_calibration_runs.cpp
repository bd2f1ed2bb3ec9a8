// Whole calibrations on simulated monitors of each model class: they
// complete, the monitor holds what the result says by the means its class
// uses, and the display measured afresh afterwards shows the target reached.
// Then the order of tasks and waits, the faults that end a calibration, the
// sRGB preset, the monitor's colour feedback around the white point, the
// menu lock set afterwards, and where a profile is to take its primaries
// from. Last, one model of every class, each driven as the program drives
// it, and calibrations to the targets people use graded as a person with a
// sensor grades them: the white against the target's (or against the
// display's native white at maximum intensity, measured apart from the job),
// the grey scale by ΔE00 and a DICOM target by its contrast response.

#include "engine_bench.h"

#include "measure/calibration/calibrate_thread_dastel_series.h"
#include "measure/calibration/calibrate_thread_srgb_preset.h"

#include <QElapsedTimer>
#include <QTest>

using namespace enginetest;

namespace {

constexpr double kD65x = 0.3127;
constexpr double kD65y = 0.3290;
constexpr double kTargetLuminance = 120.0;

enum class Tone { Gamma22, Dicom, Native };

CTargetValue targetWithTone(Tone tone)
{
    CTargetValue t = standardTarget();
    if (tone == Tone::Dicom)
        t.gammaType = CTargetValue::GammaDICOM;
    else if (tone == Tone::Native)
        t.gammaType = CTargetValue::GammaNative;
    return t;
}

// ΔE00 between two chromaticities at the same luminance.
double chromaticityDeltaE(const CCIEYxy &a, double x, double y)
{
    const CCIEXYZ white = fromxyY(x, y, kTargetLuminance);
    return deltaE00(fromxyY(a.x, a.y, kTargetLuminance), white, white);
}

// How each class holds the white balance and tone correction.
enum class Means {
    GainsInTable, // gain controls at their maxima, the gains folded into the table
    GainControls, // the white balance in the gain controls, native response
    GainControlsAndTable, // the white balance in the gain controls, the tone in the table
    SoftwareGains, // gain operation mode 1: the gains in the table's top entries
    GainsForIntensity, // gains set white and luminance; brightness untouched
};

} // namespace

Q_DECLARE_METATYPE(Tone)
Q_DECLARE_METATYPE(Means)
Q_DECLARE_METATYPE(CTargetValue)

namespace {

// Where in the requests a VCP code (page * 256 + code) was set, and to what.
struct VcpWrite
{
    std::size_t at = 0;
    unsigned code = 0;
    unsigned value = 0;
};

QList<VcpWrite> vcpWrites(const std::vector<desktest::Bytes> &requests)
{
    QList<VcpWrite> out;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const desktest::Bytes &r = requests[i];
        if (r.size() == 5 && r[0] == 0xC8)
            out.append({i, unsigned(r[1] << 8 | r[2]), unsigned(r[3] << 8 | r[4])});
    }
    return out;
}

QList<VcpWrite> writesOf(const QList<VcpWrite> &writes, std::initializer_list<unsigned> codes)
{
    QList<VcpWrite> out;
    for (const VcpWrite &w : writes) {
        if (std::find(codes.begin(), codes.end(), w.code) != codes.end())
            out.append(w);
    }
    return out;
}

QList<unsigned> valuesOf(const QList<VcpWrite> &writes)
{
    QList<unsigned> out;
    for (const VcpWrite &w : writes)
        out.append(w.value);
    return out;
}

// As the program runs a calibration: the target display has made the
// monitor's class from the model's own code, the calibration window picks the
// engine for its display type and brackets the job with the class's own
// set-up and settling, and the job runs on the virtual clock. The monitor
// then holds the result by its class's own check. Fails the test otherwise.
void calibrateAsTheProgramDoes(Bench &bench, const CTargetValue &target,
                               QString *engineClass = nullptr)
{
    const int type = bench.display.GetDisplayType();
    const bool professional = (type >= 8 && type <= 16) || type == 18;
    std::unique_ptr<CalibrateThread> engine;
    if (professional)
        engine = bench.engine<CalibrateThread_DastelSeries>(target);
    else
        engine = bench.engine(target);
    if (engineClass)
        *engineClass = QString::fromLatin1(engine->metaObject()->className());

    QCOMPARE(bench.monitor()->PreConfigureMonitorControlsForCalibration(), 0);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QVERIFY2(bench.errors().isEmpty(), qPrintable(bench.errors().join(QLatin1String(", "))));
    QCOMPARE(bench.completions(), 1);
    CAdjustValue result = engine->adjustValue;
    QVERIFY(result.valid);
    QCOMPARE(bench.monitor()->PostCalibrationConfigureMonitorControls(true, result), 0);
    QCOMPARE(bench.isAdjusted(result, target), 1);
    QCOMPARE(bench.notes(), QString());
}

} // namespace

class TestCalibrationRuns : public QObject
{
    Q_OBJECT

private slots:
    void calibratesToTarget_data();
    void calibratesToTarget();
    void taskSequence_data();
    void taskSequence();
    void waits();
    void withoutAProfileToFollow();
    void failures_data();
    void failures();
    void cancelDuringAWait();
    void srgbPreset_data();
    void srgbPreset();
    void colourFeedbackOffForATargetWhite_data();
    void colourFeedbackOffForATargetWhite();
    void menuLockAfterTheCalibration_data();
    void menuLockAfterTheCalibration();
    void primariesSource_data();
    void primariesSource();
    void everyModelClassCalibrates_data();
    void everyModelClassCalibrates();
    void gradedAsAPersonWithASensorWould_data();
    void gradedAsAPersonWithASensorWould();
};

void TestCalibrationRuns::calibratesToTarget_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<Tone>("tone");
    QTest::addColumn<Means>("means");
    // Largest error of the white's x and y: the gain resolution decides.
    QTest::addColumn<double>("xyTolerance");
    // The task that shows the branch of the class: it appears, or not.
    QTest::addColumn<int>("branchTask");
    QTest::addColumn<bool>("branchTaskRuns");

    QTest::newRow("Vindel, gamma 2.2")
        << "vindel.json" << false << Tone::Gamma22 << Means::GainsInTable << 0.0012 << 9 << true;
    QTest::newRow("Vindel, DICOM")
        << "vindel.json" << false << Tone::Dicom << Means::GainsInTable << 0.0012 << 9 << true;
    QTest::newRow("Vindel, native tone curve")
        << "vindel.json" << false << Tone::Native << Means::GainControls << 0.0012 << 6 << false;
    QTest::newRow("Vindel 768-entry table") << "vindel-768.json" << false << Tone::Gamma22
                                            << Means::GainsInTable << 0.0012 << 9 << true;
    QTest::newRow("Vindel auto luminance") << "vindel-al.json" << false << Tone::Gamma22
                                           << Means::SoftwareGains << 0.0006 << 9 << true;
    QTest::newRow("Vindel auto luminance, 2nd generation")
        << "vindel-al2.json" << false << Tone::Gamma22 << Means::GainControlsAndTable << 0.0012 << 9
        << true;
    QTest::newRow("Sefna") << "sefna.json" << false << Tone::Gamma22 << Means::SoftwareGains
                           << 0.0006 << 9 << true;
    QTest::newRow("Sefna on USB") << "sefna.json" << true << Tone::Gamma22 << Means::SoftwareGains
                                  << 0.0006 << 9 << true;
    // The table is reset to a line whenever the gains change, before the
    // grey ramp is measured.
    QTest::newRow("Kalvo") << "kalvo.json" << false << Tone::Gamma22 << Means::GainControlsAndTable
                           << 0.0012 << 7 << true;
    // Luminance through the gains: no brightness loop.
    QTest::newRow("Tursk") << "tursk.json" << false << Tone::Gamma22 << Means::GainsForIntensity
                           << 0.0006 << 9 << false;
    QTest::newRow("Dravik Gelvar")
        << "dravik.json" << false << Tone::Gamma22 << Means::SoftwareGains << 0.0006 << 9 << true;
}

void TestCalibrationRuns::calibratesToTarget()
{
    QFETCH(QString, model);
    QFETCH(bool, usb);
    QFETCH(Tone, tone);
    QFETCH(Means, means);
    QFETCH(double, xyTolerance);
    QFETCH(int, branchTask);
    QFETCH(bool, branchTaskRuns);

    Bench bench(model.toLatin1().constData(), usb);
    const CTargetValue target = targetWithTone(tone);
    auto engine = bench.engine(target);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));

    QCOMPARE(bench.errors(), QStringList());
    QCOMPARE(bench.completions(), 1);
    const CAdjustValue &result = engine->adjustValue;
    QVERIFY(result.valid);
    QVERIFY(result.calibrationOn);
    QVERIFY(engine->monitor_setup_started);
    QCOMPARE(bench.notes(), QString());
    QCOMPARE(bench.tasks().contains(branchTask), branchTaskRuns);

    // There was something to correct: the display's own white is far from
    // the target's.
    const CCIEYxy native = result.colorValue.nativeWhite.GetCIEYxy();
    QVERIFY2(chromaticityDeltaE(native, kD65x, kD65y) >= 2.0,
             qPrintable(QStringLiteral("native white x %1 y %2").arg(native.x).arg(native.y)));

    // The monitor holds the calibration, by its class's own check.
    QCOMPARE(bench.isAdjusted(result, target), 1);

    // ... and by the means its class uses.
    const lumenvale::sim::LightState light = bench.sim->lightState();
    const unsigned gainsInResult[3] = {result.gainRed, result.gainGreen, result.gainBlue};
    switch (means) {
    case Means::GainsInTable: {
        QVERIFY(light.lutInUse);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(light.gains[c].value, light.gains[c].maximum);
            // The top of each channel is the found gain over its maximum,
            // of the table's full scale.
            const double expected =
                double(gainsInResult[c]) / light.gains[c].maximum * light.lutFullScale;
            const double top = light.lut[c].at(light.lutEntries - 1);
            QVERIFY2(std::abs(top - expected) <= 0.01 * light.lutFullScale,
                     qPrintable(QStringLiteral("channel %1: top %2, gain %3 of %4")
                                    .arg(c)
                                    .arg(top)
                                    .arg(gainsInResult[c])
                                    .arg(light.gains[c].maximum)));
        }
        break;
    }
    case Means::GainControls:
    case Means::GainControlsAndTable:
        QCOMPARE(light.lutInUse, means == Means::GainControlsAndTable);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(unsigned(light.gains[c].value), gainsInResult[c]);
        break;
    case Means::SoftwareGains:
        QCOMPARE(int(result.rgbGainOperationMode), 1);
        QVERIFY(light.lutInUse);
        break;
    case Means::GainsForIntensity:
        QCOMPARE(result.brightness, quint16(light.brightness.maximum));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(unsigned(light.gains[c].value), gainsInResult[c]);
        break;
    }

    // Measured afresh, with the sensor and nothing of the engine.
    const CCIEYxy white = bench.measure(Qt::white).GetCIEYxy();
    const QString whiteText =
        QStringLiteral("white x %1 y %2 Y %3").arg(white.x).arg(white.y).arg(white.Y);
    QVERIFY2(std::abs(white.x - kD65x) <= xyTolerance, qPrintable(whiteText));
    QVERIFY2(std::abs(white.y - kD65y) <= xyTolerance, qPrintable(whiteText));
    QVERIFY2(std::abs(white.Y - kTargetLuminance) <= 1.0, qPrintable(whiteText));

    if (tone == Tone::Gamma22 || tone == Tone::Dicom) {
        // Each grey as the target's tone curve asks, from the display's black
        // to the target's white.
        const Tracking t = greyTracking(bench, target);
        QVERIFY2(t.averageDeltaE <= 0.5 && t.maximumDeltaE <= 1.5, qPrintable(t.report));
        if (tone == Tone::Gamma22)
            QVERIFY2(std::abs(t.fittedGamma - 2.2) <= 0.03,
                     qPrintable(QStringLiteral("gamma %1").arg(t.fittedGamma)));
    } else {
        // The display keeps its own response: no table was written and the
        // curves that would have built one are marked not valid.
        for (int i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 15})
            QVERIFY(!result.colorValue.curves[i].isValid());
    }
}

void TestCalibrationRuns::taskSequence_data()
{
    QTest::addColumn<bool>("nativeWhite");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QList<int>>("tasks");
    QTest::addColumn<int>("steps");

    // Set-up, native primaries, white point at full brightness, the
    // brightness loop with its waits to stabilise, the second white-point
    // pass, adjusted primaries, native response, table, corrected response.
    QList<int> adjusted {1, 2, 4, 9, 8};
    for (int i = 0; i < 9; ++i)
        adjusted << 9 << 8;
    adjusted << 9 << 4 << 3 << 6 << 7 << 5;
    QTest::newRow("white point adjusted") << false << 17 << adjusted << 17;
    QTest::newRow("native white point") << true << 14 << QList<int> {1, 2, 6, 7, 5} << 12;
}

void TestCalibrationRuns::taskSequence()
{
    QFETCH(bool, nativeWhite);
    QFETCH(int, announced);
    QFETCH(QList<int>, tasks);
    QFETCH(int, steps);

    Bench bench("vindel.json");
    CTargetValue target = standardTarget();
    if (nativeWhite)
        target.whitePoint = CColorTemperature(0);
    auto engine = bench.engine(target);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QCOMPARE(bench.completions(), 1);

    QCOMPARE(bench.lines(QStringLiteral("tasks")),
             QStringList {QStringLiteral("tasks %1").arg(announced)});
    QCOMPARE(bench.tasks(), tasks);
    QCOMPARE(bench.steps(), steps);
    const CColorValue &v = engine->adjustValue.colorValue;
    if (nativeWhite) {
        // Without a white-point adjustment the adjusted primaries are the
        // native ones.
        QCOMPARE(v.uncorrectedRed, v.nativeRed);
        QCOMPARE(v.uncorrectedGreen, v.nativeGreen);
        QCOMPARE(v.uncorrectedBlue, v.nativeBlue);
        QCOMPARE(v.uncorrectedBlack, v.nativeBlack);
    } else {
        QVERIFY(v.uncorrectedRed != v.nativeRed);
    }
}

void TestCalibrationRuns::waits()
{
    DeskSensor spec;
    // A measurement shows in the recorded waits as its measuring time.
    spec.measuringTimeMs = 7;
    Bench bench("vindel.json", false, spec);
    bench.preferences->SetUseExtendedLuminanceStabilizationTime(1);
    auto engine = bench.engine(standardTarget());
    QElapsedTimer wall;
    wall.start();
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    const qint64 wallMs = wall.elapsed();
    QCOMPARE(bench.completions(), 1);

    const std::vector<int> waits = bench.clock.waits();
    // Every patch is measured 200 ms after the window has shown it.
    int settledPatches = 0;
    for (std::size_t i = 0; i + 1 < waits.size(); ++i)
        settledPatches += waits[i] == 200 && waits[i + 1] == 7 ? 1 : 0;
    QCOMPARE(settledPatches, bench.patches.size());
    QVERIFY(bench.patches.size() > 50);
    // A white point reached is measured again 5 s later before it counts.
    int confirmations = 0;
    for (std::size_t i = 0; i + 1 < waits.size(); ++i)
        confirmations += waits[i] == 5000 && waits[i + 1] == 7 ? 1 : 0;
    QVERIFY(confirmations >= 1);

    // Stabilisation from the model's table: 4000 ms for the set-up's white
    // (no factor), 20000 ms for brightness 0 and 4000 ms near 132 cd/m2,
    // both six times with the extended preference; counted down in slices.
    QList<int> countdowns;
    int previous = 0;
    for (const QString &line : bench.lines(QStringLiteral("sleep "))) {
        const int remaining = line.mid(6).toInt();
        if (remaining != previous - 1000)
            countdowns << remaining;
        previous = remaining;
    }
    QCOMPARE(countdowns.first(), 4000);
    QCOMPARE(countdowns.at(1), 120000);
    QVERIFY(countdowns.size() > 3);
    for (int i = 2; i < countdowns.size(); ++i)
        QCOMPARE(countdowns.at(i), 24000);

    // Minutes of waits, none of them slept: the run takes less than its
    // waits, a bound no busy machine comes near.
    const long long waitedMs = bench.clock.totalWaitMs();
    QVERIFY2(waitedMs > 5 * 60 * 1000, qPrintable(QString::number(waitedMs)));
    QVERIFY2(wallMs < waitedMs,
             qPrintable(QStringLiteral("%1 ms for %2 ms of waits").arg(wallMs).arg(waitedMs)));
}

void TestCalibrationRuns::withoutAProfileToFollow()
{
    // No profile after the calibration: the final measurement is red, green,
    // blue, black and white, without a grey ramp.
    Bench bench("vindel.json");
    bench.preferences->SetICCAfterCalibration(false);
    auto engine = bench.engine(standardTarget());
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QCOMPARE(bench.completions(), 1);
    const QList<QColor> last = bench.patches.mid(bench.patches.size() - 5);
    QCOMPARE(last,
             (QList<QColor> {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                             QColor(0, 0, 0), QColor(255, 255, 255)}));
    QVERIFY(engine->adjustValue.colorValue.correctedGreySeries.isEmpty());
    QVERIFY(!engine->adjustValue.colorValue.curves[CColorValue::kCurveCorrected].isValid());
    // Before them, the native response's grey ramp ended in white.
    QCOMPARE(bench.patches.at(bench.patches.size() - 6), QColor(255, 255, 255));
}

namespace {

enum class Fault {
    DarkFirstReading,
    PrimaryNotMeasured,
    ReadingWithheld,
    GainLoopNotMeasured,
    ImplausibleRed,
    GainWritesRefused,
    BrightnessWritesRefused,
    PresetRefused,
    BrightnessReadRefused,
    GainReadRefused,
    TableNeverReadsBack,
    Unplugged,
    NoSensor,
};

lumenvale::sim::FaultRule rule(lumenvale::sim::FaultKind kind, std::optional<std::uint8_t> opcode,
                               std::optional<std::uint16_t> vcp, int skip)
{
    lumenvale::sim::FaultRule r;
    r.kind = kind;
    r.match.opcode = opcode;
    r.match.vcp = vcp;
    r.times = lumenvale::sim::FaultRule::kAlways;
    r.skip = skip;
    return r;
}

constexpr std::uint8_t kOpGetPaged = 0xC6;
constexpr std::uint8_t kOpSetPaged = 0xC8;
constexpr std::uint8_t kOpTables = 0xC2;

} // namespace

Q_DECLARE_METATYPE(Fault)

void TestCalibrationRuns::failures_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    // The task during which the job ends (0: before any).
    QTest::addColumn<int>("lastTask");
    QTest::addColumn<bool>("setupStarted");

    using namespace CalibrationCode;
    QTest::newRow("first reading too dark")
        << Fault::DarkFirstReading << kInvalidMeasurement << 0 << false;
    QTest::newRow("no sensor") << Fault::NoSensor << kNoSensor << 0 << false;
    QTest::newRow("green not measured")
        << Fault::PrimaryNotMeasured << kSensorCommunication << 2 << true;
    QTest::newRow("blue measured, not handed over")
        << Fault::ReadingWithheld << kSensorCommunication << 2 << true;
    QTest::newRow("white not measured in the gain loop")
        << Fault::GainLoopNotMeasured << kWhitePointAdjustmentFailed << 4 << true;
    QTest::newRow("implausible red") << Fault::ImplausibleRed << kInvalidMeasurement << 2 << true;
    QTest::newRow("gain writes refused")
        << Fault::GainWritesRefused << kWhitePointAdjustmentFailed << 4 << true;
    QTest::newRow("brightness writes refused")
        << Fault::BrightnessWritesRefused << kLuminanceAdjustmentFailed << 9 << true;
    QTest::newRow("colour preset refused")
        << Fault::PresetRefused << kNotSupportedByMonitor << 1 << true;
    QTest::newRow("brightness not readable")
        << Fault::BrightnessReadRefused << kNotSupportedByMonitor << 1 << true;
    QTest::newRow("gains not readable")
        << Fault::GainReadRefused << kNotSupportedByMonitor << 1 << true;
    QTest::newRow("table chunk never reads back") << Fault::TableNeverReadsBack << -32 << 7 << true;
    QTest::newRow("monitor unplugged half way") << Fault::Unplugged << 1 << 7 << true;
}

void TestCalibrationRuns::failures()
{
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(int, lastTask);
    QFETCH(bool, setupStarted);

    using lumenvale::sim::FaultKind;
    Bench bench("vindel.json");
    HookedSensor &sensor = *bench.sensor;
    auto &faults = bench.sim->faults();
    switch (fault) {
    case Fault::DarkFirstReading:
        // The sensor lies on a black patch.
        sensor.alter = [](QColor, CCIEXYZ &r) { r = 0.04 * r; };
        break;
    case Fault::NoSensor:
        break;
    case Fault::PrimaryNotMeasured:
        sensor.measureFault = [](int, QColor c) { return c == QColor(0, 255, 0) ? -1003 : 0; };
        break;
    case Fault::ReadingWithheld:
        // First reading, red, green, then blue.
        sensor.handOverFault = [](int call) { return call == 4; };
        break;
    case Fault::GainLoopNotMeasured:
        // First reading, five patches, the loop's first white; then its
        // second white fails.
        sensor.measureFault = [](int call, QColor) { return call == 8 ? -1003 : 0; };
        break;
    case Fault::ImplausibleRed:
        sensor.alter = [](QColor c, CCIEXYZ &r) {
            if (c == QColor(255, 0, 0))
                r = CCIEXYZ(CCIEYxy(r.Y, 0.30, 0.60));
        };
        break;
    case Fault::GainWritesRefused:
        // The set-up's one write per gain goes through.
        faults.add(rule(FaultKind::Unsupported, kOpSetPaged, 0x16, 1));
        faults.add(rule(FaultKind::Unsupported, kOpSetPaged, 0x18, 1));
        faults.add(rule(FaultKind::Unsupported, kOpSetPaged, 0x1A, 1));
        break;
    case Fault::BrightnessWritesRefused:
        // The set-up's maximum and the luminance phase's 0 go through.
        faults.add(rule(FaultKind::Unsupported, kOpSetPaged, 0x10, 2));
        break;
    case Fault::PresetRefused:
        faults.add(rule(FaultKind::Unsupported, kOpSetPaged, 0x14, 0));
        break;
    case Fault::BrightnessReadRefused:
        faults.add(rule(FaultKind::Unsupported, kOpGetPaged, 0x10, 0));
        break;
    case Fault::GainReadRefused:
        faults.add(rule(FaultKind::Unsupported, kOpGetPaged, 0x18, 0));
        break;
    case Fault::TableNeverReadsBack:
        faults.add(rule(FaultKind::ReadbackMismatch, kOpTables, std::nullopt, 0));
        break;
    case Fault::Unplugged:
        break;
    }

    auto engine = bench.engine(standardTarget(), fault != Fault::NoSensor);
    if (fault == Fault::Unplugged) {
        // From the native response on, nothing answers: the table upload
        // finds no monitor.
        QObject::connect(
            engine.get(), &CalibrateThread::StartingTask, engine.get(),
            [&bench](int task) {
                if (task == CalibrateThread::TaskMeasureUncorrectedCurves)
                    bench.sim->faults().add(
                        rule(lumenvale::sim::FaultKind::NoReply, std::nullopt, std::nullopt, 0));
            },
            Qt::DirectConnection);
    }
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    if (fault == Fault::Unplugged) {
        // Whatever the monitor's class makes of the silence: one error, a
        // code of the link or the class, not one of the engine's.
        QCOMPARE(bench.errors().size(), 1);
        code = bench.errors().first().mid(6).toInt();
        QVERIFY2(code < 0 && code > -100, qPrintable(bench.errors().first()));
    }

    QCOMPARE(bench.errors(), QStringList {QStringLiteral("error %1").arg(code)});
    QCOMPARE(bench.completions(), 0);
    QVERIFY(!engine->adjustValue.valid);
    const QList<int> tasks = bench.tasks();
    QCOMPARE(tasks.isEmpty() ? 0 : tasks.last(), lastTask);
    QCOMPARE(engine->monitor_setup_started, setupStarted);
    if (!setupStarted) {
        // Nothing was changed: no request to the monitor, no ramps.
        QCOMPARE(bench.fx.log.requests().size(), std::size_t(0));
        QCOMPARE(bench.ramps.loads, 0);
        return;
    }
    QCOMPARE(bench.ramps.loads, 1);

    // The window runs the restore job: the monitor back in the model's
    // known state (preset 8, brightness at its maximum, contrast at half,
    // gamma mode 10).
    faults.clear();
    bench.events.clear();
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationRestoreMonitor));
    QCOMPARE(bench.errors(), QStringList());
    QCOMPARE(bench.completions(), 1);
    QCOMPARE(bench.tasks(), QList<int> {CalibrateThread::TaskResetMonitor});
    QCOMPARE(bench.vcp(0x14), 8u);
    QCOMPARE(bench.vcp(0x10), 100u);
    QCOMPARE(bench.vcp(0x12), 50u);
    QCOMPARE(bench.vcp(0x268), 10u);
    QVERIFY(!engine->adjustValue.valid);
}

void TestCalibrationRuns::cancelDuringAWait()
{
    Bench bench("vindel.json");
    auto engine = bench.engine(standardTarget());
    // The user cancels while the display settles at brightness 0: the third
    // second of the 20 s.
    std::atomic<int> slices {0};
    std::atomic<bool> cancelled {false};
    std::atomic<int> slicesAfterCancel {0};
    QObject::connect(
        engine.get(), &CalibrateThread::SleepTime, engine.get(),
        [&](int remaining) {
            if (remaining == 20000)
                slices = 1;
        },
        Qt::DirectConnection);
    CalibrateThread *e = engine.get();
    bench.clock.onSleep = [&](int ms) {
        if (cancelled) {
            ++slicesAfterCancel;
            return;
        }
        if (ms == 1000 && slices > 0 && ++slices == 4) {
            e->stop();
            cancelled = true;
        }
    };
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    bench.clock.onSleep = nullptr;
    QVERIFY(cancelled);
    QCOMPARE(bench.errors(), QStringList {QStringLiteral("error -1005")});
    QCOMPARE(bench.completions(), 0);
    // The wait ended with the slice the cancel fell into: no further wait,
    // and no countdown below 18 s.
    QCOMPARE(slicesAfterCancel.load(), 0);
    QVERIFY(!bench.lines(QStringLiteral("sleep ")).contains(QStringLiteral("sleep 17000")));
    QVERIFY(bench.lines(QStringLiteral("sleep ")).contains(QStringLiteral("sleep 18000")));
}

void TestCalibrationRuns::srgbPreset_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<bool>("gainsUnreadable");
    QTest::addColumn<bool>("whitePointAdjusted");
    QTest::addColumn<bool>("luminanceAdjusted");

    // No colour adjustment in sRGB mode, brightness in fine steps.
    QTest::newRow("brightness only") << "vindel-al-65501.json" << 3 << false << false << true;
    // ... and no luminance asked for: nothing is adjusted.
    QTest::newRow("maximum intensity") << "vindel-al-65501.json" << 1 << false << false << false;
    // The gains the result records are the record's own when they cannot be
    // read.
    QTest::newRow("gains unreadable") << "vindel-al-65501.json" << 3 << true << false << true;
    // Colour adjustment in sRGB mode.
    QTest::newRow("white point") << "vindel-al2.json" << 3 << false << true << true;
}

void TestCalibrationRuns::srgbPreset()
{
    QFETCH(QString, model);
    QFETCH(int, intensity);
    QFETCH(bool, gainsUnreadable);
    QFETCH(bool, whitePointAdjusted);
    QFETCH(bool, luminanceAdjusted);

    Bench bench(model.toLatin1().constData());
    if (gainsUnreadable) {
        for (std::uint16_t code : {0x16, 0x18, 0x1A})
            bench.sim->faults().add(
                rule(lumenvale::sim::FaultKind::Unsupported, kOpGetPaged, code, 0));
    }
    CTargetValue target = standardTarget();
    target.colorGamutType = CTargetValue::ColorGamutSRGB;
    target.intensityType = CTargetValue::typeIntensity(intensity);
    const lumenvale::sim::LightState before = bench.sim->lightState();
    auto engine = bench.engine<CalibrateThread_sRGB_Preset>(target);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QCOMPARE(bench.errors(), QStringList());
    QCOMPARE(bench.completions(), 1);
    QVERIFY(engine->adjustValue.valid);
    QCOMPARE(bench.notes(), QString());

    // No table is written, no grey ramp measured for one.
    int tableWrites = 0;
    for (const desktest::Bytes &r : bench.fx.log.requests())
        tableWrites += r.size() >= 2 && r[0] == 0xC2 && r[1] == 0x05 ? 1 : 0;
    QCOMPARE(tableWrites, 0);
    const QList<int> tasks = bench.tasks();
    QVERIFY(!tasks.contains(CalibrateThread::TaskMeasureUncorrectedCurves));
    QCOMPARE(tasks.contains(CalibrateThread::TaskAdjustWhitePoint), whitePointAdjusted);
    QCOMPARE(tasks.contains(CalibrateThread::TaskAdjustLuminance), luminanceAdjusted);

    const CCIEYxy white = bench.measure(Qt::white).GetCIEYxy();
    const lumenvale::sim::LightState after = bench.sim->lightState();
    const CAdjustValue &result = engine->adjustValue;
    QCOMPARE(unsigned(result.brightness), unsigned(after.brightness.value));
    if (luminanceAdjusted)
        QVERIFY2(std::abs(white.Y - kTargetLuminance) <= 1.0, qPrintable(QString::number(white.Y)));
    else
        QCOMPARE(after.brightness.value, after.brightness.maximum);
    if (whitePointAdjusted) {
        QVERIFY(std::abs(white.x - kD65x) <= 0.0012);
        QVERIFY(std::abs(white.y - kD65y) <= 0.0012);
        return;
    }
    // The gains stay as the sRGB mode has them: read and recorded (later
    // restores write them back), never written.
    const unsigned recorded[3] = {result.gainRed, result.gainGreen, result.gainBlue};
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(after.gains[c].value, before.gains[c].value);
        QCOMPARE(recorded[c], gainsUnreadable ? 127u : unsigned(after.gains[c].value));
    }
}

void TestCalibrationRuns::colourFeedbackOffForATargetWhite_data()
{
    QTest::addColumn<bool>("nativeWhite");
    QTest::addColumn<QList<unsigned>>("feedback");
    // Off before the gains move, on again once the readings settled.
    QTest::newRow("target white") << false << QList<unsigned> {2, 1};
    // No white point to adjust: the monitor's colour loop stays on.
    QTest::newRow("native white") << true << QList<unsigned> {1};
}

void TestCalibrationRuns::colourFeedbackOffForATargetWhite()
{
    QFETCH(bool, nativeWhite);
    QFETCH(QList<unsigned>, feedback);
    Bench bench("tursk.json");
    CTargetValue target = standardTarget();
    if (nativeWhite)
        target.whitePoint = CColorTemperature(0);
    auto engine = bench.engine(target);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QCOMPARE(bench.errors(), QStringList());
    QCOMPARE(bench.completions(), 1);

    const QList<VcpWrite> writes = vcpWrites(bench.fx.log.requests());
    const QList<VcpWrite> switched = writesOf(writes, {0x2A3});
    QCOMPARE(valuesOf(switched), feedback);
    const QList<VcpWrite> gains = writesOf(writes, {0x27E, 0x27F, 0x280});
    QVERIFY(!gains.isEmpty());
    // Every gain the calibration writes, the white-point loop's included,
    // is written while the feedback is off.
    if (!nativeWhite) {
        QVERIFY(switched.first().at < gains.first().at);
        QVERIFY(gains.last().at < switched.last().at);
    }
    QCOMPARE(bench.vcp(0x2A3), 1u);
}

void TestCalibrationRuns::menuLockAfterTheCalibration_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<unsigned>("e3");
    QTest::addColumn<unsigned>("fb");
    // The Vindel's codes: 0xE3 the menu, 0xFB all but brightness and
    // contrast. The monitor starts with both set.
    QTest::newRow("no lock") << 0 << 0u << 0u;
    QTest::newRow("all but brightness and contrast") << 1 << 1u << 0u;
    QTest::newRow("all") << 2 << 0u << 1u;
}

void TestCalibrationRuns::menuLockAfterTheCalibration()
{
    QFETCH(int, level);
    QFETCH(unsigned, e3);
    QFETCH(unsigned, fb);
    Bench bench("vindel.json");
    bench.sim->mutableState().vcp[0xE3] = 1;
    bench.sim->mutableState().vcp[0xFB] = 1;
    bench.preferences->SetOSDLockLevel(static_cast<unsigned char>(level));
    CTargetValue target = standardTarget();
    target.whitePoint = CColorTemperature(0);
    auto engine = bench.engine(target);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QCOMPARE(bench.completions(), 1);
    QCOMPARE(bench.vcp(0xE3), e3);
    QCOMPARE(bench.vcp(0xFB), fb);
    // Set once the monitor's settings are saved and the result measured.
    const std::vector<desktest::Bytes> requests = bench.fx.log.requests();
    std::size_t lastSave = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!requests[i].empty() && requests[i][0] == 0x0C)
            lastSave = i;
    }
    QVERIFY(lastSave > 0);
    const QList<VcpWrite> lock = writesOf(vcpWrites(requests), {0xE3, 0xFB});
    QCOMPARE(lock.size(), 2);
    QVERIFY(lock.first().at > lastSave);
}

void TestCalibrationRuns::primariesSource_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("srgbPreset");
    QTest::addColumn<bool>("accurateSensor");
    QTest::addColumn<int>("source"); // 1 the factory's primaries, 0 the sensor's

    // Vindel: wide-gamut CCFL; Tursk: wide-gamut RGB LED; Sefna: standard
    // gamut; Molvart 32: the further wide-gamut panels.
    QTest::newRow("wide CCFL") << "vindel.json" << false << false << 1;
    QTest::newRow("wide CCFL, sensor accurate there") << "vindel.json" << false << true << 0;
    QTest::newRow("standard gamut") << "sefna.json" << false << false << 0;
    QTest::newRow("sRGB preset, wide CCFL") << "vindel-al.json" << true << false << 1;
    QTest::newRow("sRGB preset, wide RGB LED") << "tursk.json" << true << false << 1;
    // The sRGB preset counts only the first two wide gamuts.
    QTest::newRow("sRGB preset, further wide gamut") << "dastel-4k2k.json" << true << false << 0;
}

void TestCalibrationRuns::primariesSource()
{
    QFETCH(QString, model);
    QFETCH(bool, srgbPreset);
    QFETCH(bool, accurateSensor);
    QFETCH(int, source);
    Bench bench(model.toLatin1().constData());
    bench.sensor->accurateOnWideGamut = accurateSensor;
    CTargetValue target = standardTarget();
    target.whitePoint = CColorTemperature(0);
    if (srgbPreset)
        target.colorGamutType = CTargetValue::ColorGamutSRGB;
    std::unique_ptr<CalibrateThread> engine;
    if (srgbPreset)
        engine = bench.engine<CalibrateThread_sRGB_Preset>(target);
    else
        engine = bench.engine(target);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    QCOMPARE(bench.errors(), QStringList());
    QCOMPARE(bench.completions(), 1);
    QCOMPARE(int(engine->adjustValue.automaticSensorColorPrimariesSource), source);
}

void TestCalibrationRuns::everyModelClassCalibrates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QString>("modelClass");
    QTest::addColumn<QString>("engineClass");
    const QString engine = QStringLiteral("CalibrateThread");
    const QString professional = QStringLiteral("CalibrateThread_DastelSeries");
    QTest::newRow("Kalvo") << "kalvo.json" << false << "CDDCMonitor_LCDKalvo" << engine;
    QTest::newRow("Pemra") << "pemra.json" << false << "CDDCMonitor_LCDPemra" << engine;
    QTest::newRow("Tursk") << "tursk.json" << false << "CDDCMonitor_LCDTursk_LED" << engine;
    QTest::newRow("Vindel") << "vindel.json" << false << "CDDCMonitor_LCDVindelSeries" << engine;
    QTest::newRow("Vindel auto luminance")
        << "vindel-al.json" << false << "CDDCMonitor_LCDVindelSeriesAutoLuminance" << engine;
    QTest::newRow("Vindel auto luminance, 2nd generation")
        << "vindel-al2.json" << false << "CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen" << engine;
    QTest::newRow("Sefna on USB") << "sefna.json" << true << "CDDCMonitor_LCDSefnaSeries" << engine;
    QTest::newRow("Dravik Gelvar")
        << "dravik.json" << false << "CDDCMonitor_LCDDravikGelvarSeries" << engine;
    QTest::newRow("Dastel") << "dastel.json" << false << "CDDCMonitor_LCDDastelSeries"
                            << professional;
    // The models of the first desks, on the links the default desk has them.
    QTest::newRow("KV-2760 on I2C")
        << "kv-2760.json" << false << "CDDCMonitor_LCDDastelSeries" << professional;
    QTest::newRow("KV-3210U on USB")
        << "kv-3210u.json" << true << "CDDCMonitor_LCDDastelSeries" << professional;
    QTest::newRow("KV-2420") << "kv-2420.json" << false << "CDDCMonitor_LCDSefnaSeries" << engine;
}

// Each class calibrated as the program runs it (calibrateAsTheProgramDoes).
void TestCalibrationRuns::everyModelClassCalibrates()
{
    QFETCH(QString, model);
    QFETCH(bool, usb);
    QFETCH(QString, modelClass);
    QFETCH(QString, engineClass);

    Bench bench(model.toLatin1().constData(), usb);
    QCOMPARE(QString::fromLatin1(bench.monitor()->metaObject()->className()), modelClass);
    const CTargetValue target = standardTarget();
    QString engineMade;
    calibrateAsTheProgramDoes(bench, target, &engineMade);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(engineMade, engineClass);

    // Measured afresh, with the sensor and nothing of the engine.
    const CCIEYxy white = bench.measure(Qt::white).GetCIEYxy();
    const QString whiteText =
        QStringLiteral("white x %1 y %2 Y %3").arg(white.x).arg(white.y).arg(white.Y);
    QVERIFY2(std::abs(white.x - kD65x) <= 0.0015, qPrintable(whiteText));
    QVERIFY2(std::abs(white.y - kD65y) <= 0.0015, qPrintable(whiteText));
    QVERIFY2(std::abs(white.Y - kTargetLuminance) <= 1.5, qPrintable(whiteText));
    const Tracking t = greyTracking(bench, target);
    QVERIFY2(t.averageDeltaE <= 1.0 && t.maximumDeltaE <= 2.0, qPrintable(t.report));
}

void TestCalibrationRuns::gradedAsAPersonWithASensorWould_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<CTargetValue>("target");
    // Limits: the white's chromaticity (ΔE00) and luminance (percent), the
    // grey scale's ΔE00 (average, maximum) and, for a DICOM target, the
    // contrast response's largest deviation (TG18: 10 % on 18 steps).
    QTest::addColumn<double>("whiteDeltaE");
    QTest::addColumn<double>("luminancePercent");
    QTest::addColumn<double>("greyAverage");
    QTest::addColumn<double>("greyMaximum");
    QTest::addColumn<double>("contrastResponse");

    const auto withTone = [](CTargetValue t, CTargetValue::typeGammaCurve tone) {
        t.gammaType = tone;
        return t;
    };
    const auto nativeAtMaximum = [](CTargetValue t) {
        t.whitePoint = CColorTemperature(0);
        t.intensityType = CTargetValue::IntensityMaximum;
        return t;
    };
    const CTargetValue dicom = withTone(standardTarget(), CTargetValue::GammaDICOM);
    const CTargetValue bt1886 = withTone(standardTarget(), CTargetValue::GammaBT1886);
    const CTargetValue gamma22 = standardTarget();
    // The limits of independent measurements of real monitors (white 0.53,
    // greys 0.29 on average and 0.74 at most, luminance 0.5 %) where the
    // simulated monitor reaches them. The base engine's gain steps leave
    // its white of a target chromaticity about 0.66 off and its greys 0.41
    // on average and 0.68 at most; the professional series' luminance loop
    // stops within 0.75 cd/m2 of 120 (0.52 % here). Against the display's
    // own native white at maximum intensity the white matches exactly.
    const double tg18 = 10.0;
    QTest::newRow("Vindel, DICOM")
        << "vindel.json" << false << dicom << 0.8 << 0.5 << 0.5 << 0.8 << tg18;
    QTest::newRow("Dastel, DICOM")
        << "dastel.json" << false << dicom << 0.53 << 0.7 << 0.29 << 0.74 << tg18;
    QTest::newRow("KV-2760, DICOM")
        << "kv-2760.json" << false << dicom << 0.53 << 0.7 << 0.29 << 0.74 << tg18;
    QTest::newRow("Vindel, BT.1886")
        << "vindel.json" << false << bt1886 << 0.8 << 0.5 << 0.5 << 0.8 << 0.0;
    QTest::newRow("Vindel, native white at maximum, BT.1886")
        << "vindel.json" << false << nativeAtMaximum(bt1886) << 0.53 << 0.5 << 0.29 << 0.74 << 0.0;
    QTest::newRow("Vindel, native white at maximum, gamma 2.2")
        << "vindel.json" << false << nativeAtMaximum(gamma22) << 0.53 << 0.5 << 0.29 << 0.74 << 0.0;
    QTest::newRow("Sefna, native white at maximum, gamma 2.2")
        << "sefna.json" << false << nativeAtMaximum(gamma22) << 0.53 << 0.5 << 0.29 << 0.74 << 0.0;
    QTest::newRow("Tursk, native white at maximum, gamma 2.2")
        << "tursk.json" << false << nativeAtMaximum(gamma22) << 0.53 << 0.5 << 0.29 << 0.74 << 0.0;
    QTest::newRow("KV-2760, gamma 2.2")
        << "kv-2760.json" << false << gamma22 << 0.53 << 0.7 << 0.29 << 0.74 << 0.0;
    QTest::newRow("Dastel, native white at maximum, gamma 2.2")
        << "dastel.json" << false << nativeAtMaximum(gamma22) << 0.53 << 0.5 << 0.29 << 0.74 << 0.0;
    QTest::newRow("KV-2760, native white at maximum, BT.1886")
        << "kv-2760.json" << false << nativeAtMaximum(bt1886) << 0.53 << 0.5 << 0.29 << 0.74 << 0.0;
    QTest::newRow("KV-3210U on USB, native white at maximum, gamma 2.2")
        << "kv-3210u.json" << true << nativeAtMaximum(gamma22) << 0.53 << 0.5 << 0.29 << 0.74
        << 0.0;
}

// A whole calibration to a target, then the display measured afresh with the
// sensor and nothing of the engine, and graded: the white against the
// target's, or, for a target of the native white or maximum intensity,
// against what the display gave there before the job; the greys against the
// target's curve from its definition; a DICOM target by the contrast
// response medical physicists check.
void TestCalibrationRuns::gradedAsAPersonWithASensorWould()
{
    QFETCH(QString, model);
    QFETCH(bool, usb);
    QFETCH(CTargetValue, target);
    QFETCH(double, whiteDeltaE);
    QFETCH(double, luminancePercent);
    QFETCH(double, greyAverage);
    QFETCH(double, greyMaximum);
    QFETCH(double, contrastResponse);

    Bench bench(model.toLatin1().constData(), usb);
    std::optional<CCIEXYZ> nativeMaximum;
    if (needsNativeMaximum(target))
        nativeMaximum = bench.nativeMaximumWhite();
    calibrateAsTheProgramDoes(bench, target);
    if (QTest::currentTestFailed())
        return;

    const Accuracy a = measureAccuracy([&bench](const QColor &c) { return bench.measure(c); },
                                       target, nativeMaximum);
    const QString shown =
        accuracyText(target, a) + a.greys.report + (a.dicom ? a.dicom->report : QString());
    QVERIFY2(a.greys.judged, qPrintable(shown));
    QVERIFY2(a.greys.whiteDeltaE <= whiteDeltaE, qPrintable(shown));
    QVERIFY2(std::abs(a.greys.luminancePercent) <= luminancePercent, qPrintable(shown));
    QVERIFY2(a.greys.averageDeltaE <= greyAverage, qPrintable(shown));
    QVERIFY2(a.greys.maximumDeltaE <= greyMaximum, qPrintable(shown));
    QCOMPARE(a.dicom.has_value(), target.gammaType == CTargetValue::GammaDICOM);
    if (a.dicom)
        QVERIFY2(std::abs(a.dicom->largestPercent) <= contrastResponse, qPrintable(shown));
}

QTEST_GUILESS_MAIN(TestCalibrationRuns)
#include "tst_calibration_runs.moc"
