// The professional series' colour engine of the simulated monitors, checked
// against what it stands for: a target met exactly when the firmware knows
// its panel, met a little off when it does not, the luminance its own sensor
// holds, the black it can and cannot reach, the backlight's limit and drift,
// the native panel, and the tone curves.

#include "sim/optics/colour_engine.h"

#include <QTest>

#include <cmath>

using namespace lumenvale::sim::optics;

namespace {

PanelParameters panel()
{
    PanelParameters p;
    p.red = {0.6460, 0.3285};
    p.green = {0.2590, 0.6449};
    p.blue = {0.1518, 0.0625};
    p.white = {0.3025, 0.3310};
    p.peakLuminance = 350.0;
    p.contrastRatio = 1000.0;
    return p;
}

// The panel's own primaries as XYZ, as a firmware that knows them exactly holds them.
std::array<Tristimulus, 3> nativesOf(const PanelParameters &p)
{
    const auto m = primariesMatrix({p.red, p.green, p.blue}, p.white);
    std::array<Tristimulus, 3> out {};
    for (std::size_t c = 0; c < 3; ++c)
        out[c] = {(*m)[c] * 100, (*m)[3 + c] * 100, (*m)[6 + c] * 100};
    return out;
}

// A firmware that believes its primaries some 0.004 off the panel's.
std::array<Tristimulus, 3> believedOff()
{
    return {xyzOf({0.6421, 0.3308}, 21219), xyzOf({0.2626, 0.6419}, 68376),
            xyzOf({0.1496, 0.0658}, 7991)};
}

ColourEngine engine(const std::array<Tristimulus, 3> &natives)
{
    ColourEngine e;
    e.primaries = {Chromaticity {0.64, 0.33}, Chromaticity {0.30, 0.60}, Chromaticity {0.15, 0.06}};
    e.white = {0.3127, 0.3290};
    e.luminance = 120.0;
    e.believedNatives = natives;
    return e;
}

double distance(Chromaticity a, Chromaticity b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

const std::array<double, 3> kWhite {1, 1, 1};
const std::array<double, 3> kBlack {0, 0, 0};

} // namespace

class TestColourEngine : public QObject
{
    Q_OBJECT

private slots:
    void knownPanelMeetsTheTarget_data();
    void knownPanelMeetsTheTarget();
    void believedPrimariesOffMissTheWhite();
    void nativeWhiteIsTheBelievedOne();
    void blackIsTheBrighterOfPanelAndAsked_data();
    void blackIsTheBrighterOfPanelAndAsked();
    void backlightStopsAtItsPeak();
    void driftIsHeldOnlyWithAnInternalSensor();
    void nativePanelShowsThePanel();
    void toneCurves_data();
    void toneCurves();
    void dicomFunction();
};

void TestColourEngine::knownPanelMeetsTheTarget_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<double>("sensorError");
    QTest::newRow("D65, 120, exact sensor") << 0.3127 << 0.3290 << 120.0 << 0.0;
    QTest::newRow("D50, 160, sensor 3 % low") << 0.3457 << 0.3585 << 160.0 << -0.03;
    QTest::newRow("9300 K, 80, sensor 2 % high") << 0.2830 << 0.2970 << 80.0 << 0.02;
}

void TestColourEngine::knownPanelMeetsTheTarget()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, luminance);
    QFETCH(double, sensorError);
    const PanelParameters p = panel();
    ColourEngine e = engine(nativesOf(p));
    e.white = {x, y};
    e.luminance = luminance;
    e.sensorError = sensorError;
    const Tristimulus white = engineLight(e, p, kWhite);
    // Exact but for the trace of the native white the panel leaks as its black.
    QVERIFY2(
        distance(chromaticityOf(white), {x, y}) < 1e-4,
        qPrintable(
            QStringLiteral("%1 %2").arg(chromaticityOf(white).x).arg(chromaticityOf(white).y)));
    // The internal sensor reads the programmed luminance; the light is off by its error.
    QVERIFY(std::abs(white.Y - luminance / (1.0 + sensorError)) < 1e-9);
    QVERIFY(std::abs(operatingPoint(e, p).sensed - luminance) < 1e-9);
    QVERIFY(!operatingPoint(e, p).limited);
}

void TestColourEngine::believedPrimariesOffMissTheWhite()
{
    const PanelParameters p = panel();
    const ColourEngine e = engine(believedOff());
    const double miss = distance(chromaticityOf(engineLight(e, p, kWhite)), e.white);
    QVERIFY2(miss > 0.002 && miss < 0.008, qPrintable(QString::number(miss)));
    // Moving the programmed white against the miss brings the light closer.
    const Chromaticity seen = chromaticityOf(engineLight(e, p, kWhite));
    ColourEngine corrected = e;
    corrected.white = {2 * e.white.x - seen.x, 2 * e.white.y - seen.y};
    const double after = distance(chromaticityOf(engineLight(corrected, p, kWhite)), e.white);
    QVERIFY2(after < miss / 5, qPrintable(QString::number(after)));
}

void TestColourEngine::nativeWhiteIsTheBelievedOne()
{
    const PanelParameters p = panel();
    ColourEngine e = engine(believedOff());
    e.nativeWhite = true;
    e.white = {0.25, 0.25}; // not used
    Tristimulus sum {};
    for (const Tristimulus &t : e.believedNatives) {
        sum.X += t.X;
        sum.Y += t.Y;
        sum.Z += t.Z;
    }
    // The panel's own primaries as programmed, through a believed panel off
    // the real one: the native white of the real panel comes out.
    e.primaries = {chromaticityOf(e.believedNatives[0]), chromaticityOf(e.believedNatives[1]),
                   chromaticityOf(e.believedNatives[2])};
    const Chromaticity seen = chromaticityOf(engineLight(e, p, kWhite));
    QVERIFY2(distance(seen, p.white) < 1e-9, qPrintable(QString::number(distance(seen, p.white))));
    QVERIFY(distance(chromaticityOf(sum), p.white) > 2e-3);
}

void TestColourEngine::blackIsTheBrighterOfPanelAndAsked_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("expected"); // 0: the panel's own black
    QTest::newRow("nothing asked") << 0.0 << 0.0;
    QTest::newRow("below the panel's") << 0.05 << 0.0;
    QTest::newRow("above the panel's") << 0.5 << 0.5 * 1.12;
    QTest::newRow("well above") << 2.0 << 2.0 * 1.12;
}

void TestColourEngine::blackIsTheBrighterOfPanelAndAsked()
{
    QFETCH(double, asked);
    QFETCH(double, expected);
    const PanelParameters p = panel();
    ColourEngine e = engine(nativesOf(p));
    e.black = asked;
    e.blackError = 0.12;
    const Tristimulus black = engineLight(e, p, kBlack);
    const Tristimulus white = engineLight(e, p, kWhite);
    const double panelBlack = operatingPoint(e, p).emitted / p.contrastRatio;
    QVERIFY(std::abs(black.Y - (expected > 0 ? expected : panelBlack)) < 1e-9);
    // White stays where the sensor holds it, whatever the black.
    QVERIFY(std::abs(white.Y - 120.0) < 1e-9);
    // A black the engine makes has the target white's colour.
    if (expected > 0)
        QVERIFY(distance(chromaticityOf(black), e.white) < 1e-9);
}

void TestColourEngine::backlightStopsAtItsPeak()
{
    const PanelParameters p = panel();
    ColourEngine e = engine(nativesOf(p));
    e.sensorError = -0.03;
    e.luminance = 400.0;
    const EngineOperatingPoint op = operatingPoint(e, p);
    QVERIFY(op.limited);
    QCOMPARE(op.backlight, p.peakLuminance);
    const Tristimulus white = engineLight(e, p, kWhite);
    QVERIFY(white.Y < 400.0);
    // The sensor reports what it sees at the limit.
    QVERIFY(std::abs(op.sensed - 0.97 * white.Y) < 1e-9);
    // One step below what the limit gives is reached.
    e.luminance = std::floor(op.sensed) - 1;
    QVERIFY(!operatingPoint(e, p).limited);
}

void TestColourEngine::driftIsHeldOnlyWithAnInternalSensor()
{
    const PanelParameters p = panel();
    ColourEngine e = engine(nativesOf(p));
    const double steady = engineLight(e, p, kWhite).Y;
    e.drift = 1.1;
    QVERIFY(std::abs(engineLight(e, p, kWhite).Y - steady) < 1e-9);
    QVERIFY(std::abs(operatingPoint(e, p).backlight * 1.1 - operatingPoint(e, p).emitted) < 1e-9);
    e.regulated = false;
    QVERIFY(std::abs(engineLight(e, p, kWhite).Y - 1.1 * steady) < 1e-9);
}

void TestColourEngine::nativePanelShowsThePanel()
{
    const PanelParameters p = panel();
    ColourEngine e = engine(believedOff());
    e.nativePanel = true;
    // Red alone: the panel's red, over its own small black.
    const Tristimulus red = engineLight(e, p, {1, 0, 0});
    const Tristimulus black = engineLight(e, p, kBlack);
    const Chromaticity r = chromaticityOf({red.X - black.X, red.Y - black.Y, red.Z - black.Z});
    QVERIFY(distance(r, p.red) < 1e-9);
    QVERIFY(distance(chromaticityOf(engineLight(e, p, kWhite)), p.white) < 1e-9);
    // The panel's own response, not the engine's curve.
    const double half = engineLight(e, p, {0.5, 0.5, 0.5}).Y - black.Y;
    const double full = engineLight(e, p, kWhite).Y - black.Y;
    QVERIFY(half / full > std::pow(0.5, 2.29) && half / full < std::pow(0.5, 2.16) * 1.01);
}

void TestColourEngine::toneCurves_data()
{
    using Kind = EngineToneCurve::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("signal");
    QTest::addColumn<double>("expected");
    QTest::newRow("gamma 2.2 at half") << int(Kind::Gamma) << 2.2 << 0.5 << std::pow(0.5, 2.2);
    QTest::newRow("gamma 1.8 at half") << int(Kind::Gamma) << 1.8 << 0.5 << std::pow(0.5, 1.8);
    QTest::newRow("sRGB at half") << int(Kind::Srgb) << 0.0 << 0.5 << 0.21404114;
    QTest::newRow("sRGB in its straight part") << int(Kind::Srgb) << 0.0 << 0.04 << 0.04 / 12.92;
    QTest::newRow("L* 50") << int(Kind::Lstar) << 0.0 << 0.5 << 0.18418651;
    QTest::newRow("L* 5, straight part") << int(Kind::Lstar) << 0.0 << 0.05 << 5.0 / 903.3;
    QTest::newRow("table at an entry") << int(Kind::Table) << 0.0 << 1.0 / 3 << 0.2;
    QTest::newRow("table between entries") << int(Kind::Table) << 0.0 << 0.5 << 0.35;
    QTest::newRow("signal above 1") << int(Kind::Gamma) << 2.2 << 1.5 << 1.0;
}

void TestColourEngine::toneCurves()
{
    QFETCH(int, kind);
    QFETCH(double, gamma);
    QFETCH(double, signal);
    QFETCH(double, expected);
    EngineToneCurve curve;
    curve.kind = EngineToneCurve::Kind(kind);
    curve.gamma = gamma;
    // Four entries: 0, 0.2, 0.5, 1 in every channel.
    for (auto &channel : curve.table)
        channel = {0, 13107, 32768, 65535};
    const double got = toneCurve(curve, 1, signal, 0.1, 100.0);
    QVERIFY2(std::abs(got - expected) < 1e-4,
             qPrintable(QStringLiteral("%1, expected %2").arg(got).arg(expected)));
}

void TestColourEngine::dicomFunction()
{
    // The standard's end points, and the index and luminance as inverses.
    QVERIFY(std::abs(dicomLuminance(1) - 0.05) < 0.001);
    QVERIFY(std::abs(dicomLuminance(1023) - 3993.4) < 1.0);
    for (double l : {0.1, 1.0, 10.0, 120.0, 350.0})
        QVERIFY2(std::abs(dicomLuminance(dicomIndex(l)) / l - 1.0) < 0.005,
                 qPrintable(QString::number(l)));
    // The curve spans black to white and rises throughout.
    EngineToneCurve curve;
    curve.kind = EngineToneCurve::Kind::Dicom;
    QCOMPARE(toneCurve(curve, 0, 0.0, 0.2, 120.0), 0.0);
    QVERIFY(std::abs(toneCurve(curve, 0, 1.0, 0.2, 120.0) - 1.0) < 0.01);
    double last = -1;
    for (int i = 0; i <= 20; ++i) {
        const double v = toneCurve(curve, 0, i / 20.0, 0.2, 120.0);
        QVERIFY(v > last);
        last = v;
    }
}

QTEST_APPLESS_MAIN(TestColourEngine)
#include "tst_colour_engine.moc"
