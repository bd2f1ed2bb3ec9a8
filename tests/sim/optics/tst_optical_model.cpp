// The optical model of the simulated monitors, checked against the physics
// it stands for: the backlight's white and black, additive primaries, the
// panel curves, and each stage between pixel and panel.

#include "sim/optics/optical_model.h"

#include <QTest>

#include <cmath>

using namespace lumenvale::sim::optics;

namespace {

// Divides by the sum of the three, so the light must not be zero. The tests here pass at least the
// panel's black, which is above zero.
Chromaticity chromaticityOf(const Tristimulus &t)
{
    const double sum = t.X + t.Y + t.Z;
    return {t.X / sum, t.Y / sum};
}

// The same drive on all three channels; drives run from 0.0 for closed to 1.0 for fully open.
std::array<double, 3> grey(double v)
{
    return {v, v, v};
}

// A ramp of n entries with every entry scaled by factor.
std::vector<std::uint16_t> ramp(int n, double factor)
{
    // n must be at least 2, since the step divides by n - 1, and factor at most 1.0, or the
    // entries no longer fit 16 bits. ramp(1024, 0.5) runs from 0 to lround(32767.5) = 32768.
    std::vector<std::uint16_t> r(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        r[std::size_t(i)] = std::uint16_t(std::lround(65535.0 * i / (n - 1) * factor));
    return r;
}

// The tolerance is absolute and counts as inside. A NaN on either side compares false, so a broken
// calculation fails the check.
bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

// Most tests start from a default MonitorLight, change one property and compare with a second
// monitor or with a number worked out by hand. emittedLight gives the light for a drive;
// panelDrive stops one stage earlier, so the table, gain and contrast can be checked without the
// panel's curve in the way.
class TestOpticalModel : public QObject
{
    Q_OBJECT

private slots:
    void whiteAndBlackFollowTheBacklight_data();
    void whiteAndBlackFollowTheBacklight();
    void primariesAddUpToWhite();
    void primariesHaveTheirChromaticities();
    void panelCurvesDifferPerChannel();
    void lightRisesWithDrive();
    void videoCardRamp();
    void internalTable_data();
    void internalTable();
    void shortTableIsNotApplied();
    void gainsActAfterTheTable();
    void contrastScalesTheDrive();
    void noise();
};

void TestOpticalModel::whiteAndBlackFollowTheBacklight_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // The middle row pins a straight line between the two ends: (350 + 40) / 2 = 195 for the
    // luminance, and likewise 0.3110 and 0.3310 for x and y. Brightness 0 still gives 40, because
    // the backlight does not go out.
    QTest::newRow("full") << 100 << 350.0 << 0.3090 << 0.3280;
    QTest::newRow("half") << 50 << 195.0 << 0.3110 << 0.3310;
    QTest::newRow("none") << 0 << 40.0 << 0.3130 << 0.3340;
}

void TestOpticalModel::whiteAndBlackFollowTheBacklight()
{
    QFETCH(int, brightness);
    QFETCH(double, luminance);
    QFETCH(double, x);
    QFETCH(double, y);

    MonitorLight monitor;
    monitor.brightness = brightness;
    // All channels are fully open here, so only the backlight and the panel's white decide the
    // result.
    const Tristimulus white = emittedLight(monitor, grey(1.0));
    QVERIFY2(near(white.Y, luminance, 1e-9), qPrintable(QString::number(white.Y)));
    const Chromaticity w = chromaticityOf(white);
    QVERIFY2(near(w.x, x, 1e-9) && near(w.y, y, 1e-9),
             qPrintable(QStringLiteral("%1 %2").arg(w.x).arg(w.y)));

    // Black leaks through the closed panel: above zero, a fixed fraction of
    // the white, with its colour.
    const Tristimulus black = emittedLight(monitor, grey(0.0));
    // The fraction is one thousandth at each brightness: 0.35 at full, 0.195 at half and 0.04 at
    // none.
    QVERIFY(near(black.Y, luminance / 1000.0, 1e-9));
    const Chromaticity b = chromaticityOf(black);
    QVERIFY(near(b.x, x, 1e-9) && near(b.y, y, 1e-9));
}

// Light from the channels must add up at partial drives too, not just at full, so each channel's
// curve has to work on its own channel alone.
void TestOpticalModel::primariesAddUpToWhite()
{
    MonitorLight monitor;
    monitor.brightness = 70;
    // Three single-channel readings hold the black three times and the grey holds it once. Taking
    // two blacks off the sum makes both sides comparable.
    const Tristimulus black = emittedLight(monitor, grey(0.0));
    for (double v : {0.2, 0.5, 1.0}) {
        const Tristimulus r = emittedLight(monitor, {v, 0, 0});
        const Tristimulus g = emittedLight(monitor, {0, v, 0});
        const Tristimulus b = emittedLight(monitor, {0, 0, v});
        const Tristimulus all = emittedLight(monitor, grey(v));
        // Each single channel carries the black once.
        QVERIFY(near(r.X + g.X + b.X - 2 * black.X, all.X, 1e-9));
        QVERIFY(near(r.Y + g.Y + b.Y - 2 * black.Y, all.Y, 1e-9));
        QVERIFY(near(r.Z + g.Z + b.Z - 2 * black.Z, all.Z, 1e-9));
    }
}

void TestOpticalModel::primariesHaveTheirChromaticities()
{
    MonitorLight monitor;
    monitor.panel.contrastRatio = 1e12; // no black to dilute them
    const PanelParameters &p = monitor.panel;
    // The order red, green, blue is the channel order of the drive array, so one index serves
    // both.
    const Chromaticity expected[3] = {p.red, p.green, p.blue};
    for (int c = 0; c < 3; ++c) {
        std::array<double, 3> drive {0, 0, 0};
        drive[std::size_t(c)] = 1.0;
        const Chromaticity got = chromaticityOf(emittedLight(monitor, drive));
        QVERIFY2(near(got.x, expected[c].x, 1e-9) && near(got.y, expected[c].y, 1e-9),
                 qPrintable(QStringLiteral("channel %1: %2 %3").arg(c).arg(got.x).arg(got.y)));
    }
    // A wide gamut: green beyond what an sRGB display reaches.
    QVERIFY(p.green.y > 0.65);
}

// With light proportional to drive to the power of gamma, half drive gives 0.5^gamma of the full
// light, and log(ratio) / log(0.5) brings gamma back. A ratio of 0.2176, for example, is a gamma
// of 2.2.
void TestOpticalModel::panelCurvesDifferPerChannel()
{
    MonitorLight monitor;
    // The black would be added to both readings and weigh more in the darker one, which raises the
    // ratio and makes the gamma come out too low.
    monitor.panel.contrastRatio = 1e12;
    // Relative luminance at half drive gives each channel's effective gamma.
    std::array<double, 3> gammas {};
    for (int c = 0; c < 3; ++c) {
        std::array<double, 3> full {0, 0, 0};
        std::array<double, 3> half {0, 0, 0};
        full[std::size_t(c)] = 1.0;
        half[std::size_t(c)] = 0.5;
        const double ratio = emittedLight(monitor, half).Y / emittedLight(monitor, full).Y;
        gammas[std::size_t(c)] = std::log(ratio) / std::log(0.5);
        QVERIFY2(gammas[std::size_t(c)] > 2.05 && gammas[std::size_t(c)] < 2.35,
                 qPrintable(QString::number(gammas[std::size_t(c)])));
    }
    // Neighbouring channels must differ by more than 0.03, otherwise one shared curve would pass
    // the range check above.
    QVERIFY(std::abs(gammas[0] - gammas[1]) > 0.03);
    QVERIFY(std::abs(gammas[1] - gammas[2]) > 0.03);
    // A grey is not neutral: its chromaticity moves with the level.
    const Chromaticity dark = chromaticityOf(emittedLight(monitor, grey(0.2)));
    const Chromaticity bright = chromaticityOf(emittedLight(monitor, grey(1.0)));
    // The distance in the x, y plane between a dark grey and white. With equal curves the channels
    // would keep their proportions and it would be close to zero.
    QVERIFY(std::hypot(dark.x - bright.x, dark.y - bright.y) > 0.002);
}

// Walks each channel through the 256 levels of an 8-bit signal, with the curve's deviation set to
// 0.2. The comparison is strict, so a flat step fails as well as a falling one.
void TestOpticalModel::lightRisesWithDrive()
{
    MonitorLight monitor;
    monitor.panel.curveDeviation = 0.2;
    for (int c = 0; c < 3; ++c) {
        // Starts below any light, so the first level, which emits just the black, passes.
        double last = -1;
        for (int i = 0; i <= 255; ++i) {
            std::array<double, 3> drive {0, 0, 0};
            drive[std::size_t(c)] = i / 255.0;
            const double y = emittedLight(monitor, drive).Y;
            QVERIFY2(y > last, qPrintable(QStringLiteral("channel %1 at %2").arg(c).arg(i)));
            last = y;
        }
    }
}

// The ramp acts before the panel's curve: halving the ramp must give the light of half the drive,
// not half the light. The last check reads a three-entry ramp at 0.25, which is position 0.25 * 2
// = 0.5, midway between 0 and 1000, hence 500.
void TestOpticalModel::videoCardRamp()
{
    MonitorLight plain;
    MonitorLight identity;
    // 65535 / 255 is exactly 257, so the 256 entries carry no rounding and the ramp must change
    // nothing.
    for (auto &r : identity.videoCardRamp)
        r = ramp(256, 1.0);
    MonitorLight halved;
    // A different length from the identity ramp, so the reading has to scale with the number of
    // entries.
    for (auto &r : halved.videoCardRamp)
        r = ramp(1024, 0.5);
    for (double v : {0.0, 0.3, 0.77, 1.0}) {
        QVERIFY(near(emittedLight(identity, grey(v)).Y, emittedLight(plain, grey(v)).Y, 1e-6));
        const double expected = emittedLight(plain, grey(v / 2)).Y;
        // Entries of this ramp are rounded to whole 16-bit counts, so the tolerance is relative
        // and wider. It stays above zero at v = 0 because the black does.
        QVERIFY(near(emittedLight(halved, grey(v)).Y, expected, 1e-4 * expected));
    }
    // One channel's ramp changes that channel only.
    MonitorLight redOff;
    // Zeros throughout close red at every drive, which must equal a plain monitor driven with red
    // at 0.
    redOff.videoCardRamp[0] = std::vector<std::uint16_t>(256, 0);
    const Tristimulus got = emittedLight(redOff, grey(1.0));
    const Tristimulus expected = emittedLight(plain, {0, 1, 1});
    QVERIFY(near(got.X, expected.X, 1e-9) && near(got.Z, expected.Z, 1e-9));
    // Between entries the ramp is read linearly.
    QCOMPARE(throughRamp({0, 1000, 65535}, 0.25), 500.0 / 65535.0);
}

void TestOpticalModel::internalTable_data()
{
    // The layout travels as an int and is cast back in the test. The full scale is the entry value
    // that stands for full drive, and it need not be the largest number of the named bit depth.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("fullScale");

    QTest::newRow("flat 256, 16-bit") << int(LutLayout::Flat) << 256 << 65535;
    QTest::newRow("flat 1024, 10-bit") << int(LutLayout::Flat) << 1024 << 1023;
    QTest::newRow("blocks 256, 12-bit") << int(LutLayout::ChannelBlocks) << 256 << 4080;
    QTest::newRow("blocks 1024") << int(LutLayout::ChannelBlocks) << 1024 << 1023;
}

// A table that halves red, keeps green and inverts blue, laid out as the
// model lays it out, with a marker everywhere else.
void TestOpticalModel::internalTable()
{
    QFETCH(int, layout);
    QFETCH(int, entries);
    QFETCH(int, fullScale);

    MonitorLight monitor;
    monitor.lutLayout = LutLayout(layout);
    monitor.lutEntries = entries;
    monitor.lutFullScale = fullScale;
    // The distance from the start of one channel to the start of the next. In the block layout it
    // is a fixed constant whatever the number of entries; in the flat layout the channels follow
    // each other directly.
    const std::size_t stride =
        monitor.lutLayout == LutLayout::ChannelBlocks ? kChannelBlockStride : std::size_t(entries);
    // The marker stays only where the stride is longer than the entries. Read by mistake it is far
    // out of range: 0xBEEF is 48879, about 12 times a full scale of 4080.
    monitor.lut.assign(3 * std::max<std::size_t>(stride, std::size_t(entries)), 0xBEEF);
    for (int i = 0; i < entries; ++i) {
        const double v = double(i) / (entries - 1);
        // Three different shapes make a mixed-up channel visible. With a full scale of 4080 the
        // last entries are 2040 for red, 4080 for green and 0 for blue.
        monitor.lut[std::size_t(i)] = std::uint16_t(std::lround(v * 0.5 * fullScale));
        monitor.lut[stride + std::size_t(i)] = std::uint16_t(std::lround(v * fullScale));
        monitor.lut[2 * stride + std::size_t(i)] = std::uint16_t(std::lround((1 - v) * fullScale));
    }

    MonitorLight plain;
    for (double v : {0.0, 0.25, 0.6, 1.0}) {
        // Switched off, the filled table must have no effect at all.
        monitor.lutInUse = false;
        QVERIFY(near(emittedLight(monitor, grey(v)).Y, emittedLight(plain, grey(v)).Y, 1e-9));
        monitor.lutInUse = true;
        const std::array<double, 3> d = panelDrive(monitor, grey(v));
        // Entries are whole numbers, so a drive can be off by half a step of 1 / fullScale. One
        // whole step is allowed, about 0.001 for a full scale of 1023.
        const double tolerance = 1.0 / fullScale + 1e-9;
        QVERIFY2(near(d[0], v * 0.5, tolerance), qPrintable(QString::number(d[0])));
        QVERIFY(near(d[1], v, tolerance));
        QVERIFY(near(d[2], 1 - v, tolerance));
    }
}

// A table is applied whole or not at all. One value short of 3 * 1024 the drive passes unchanged;
// with the last value added the zeros take effect and the drive drops to 0.
void TestOpticalModel::shortTableIsNotApplied()
{
    MonitorLight monitor;
    monitor.lutInUse = true;
    monitor.lutEntries = 1024;
    monitor.lutLayout = LutLayout::ChannelBlocks;
    monitor.lut.assign(3 * 1024 - 1, 0);
    QCOMPARE(panelDrive(monitor, grey(0.5)), grey(0.5));
    monitor.lut.push_back(0);
    QCOMPARE(panelDrive(monitor, grey(0.5)), grey(0.0));
}

void TestOpticalModel::gainsActAfterTheTable()
{
    MonitorLight monitor;
    monitor.gain = {50, 100, 25};
    monitor.lutInUse = true;
    monitor.lutEntries = 2;
    monitor.lutFullScale = 1000;
    // Two entries for each channel, red first, then green, then blue. Each pair is the output at
    // drive 0 and at drive 1.
    monitor.lut = {0, 800, 0, 1000, 0, 1000};
    // Red: the table gives 0.8 of full, the gain half of that.
    const std::array<double, 3> d = panelDrive(monitor, grey(1.0));
    // Red is 800 / 1000 * 50 / 100 = 0.4, and blue is 1000 / 1000 * 25 / 100 = 0.25.
    QVERIFY(near(d[0], 0.4, 1e-12));
    QVERIFY(near(d[1], 1.0, 1e-12));
    QVERIFY(near(d[2], 0.25, 1e-12));
    // The light is that of the lower drive.
    MonitorLight plain;
    const Tristimulus got = emittedLight(monitor, {1, 0, 0});
    const Tristimulus expected = emittedLight(plain, {0.4, 0, 0});
    QVERIFY(near(got.Y, expected.Y, 1e-9));
}

void TestOpticalModel::contrastScalesTheDrive()
{
    MonitorLight neutral;
    MonitorLight low;
    low.contrast = 25;
    MonitorLight high;
    high.contrast = 100;
    QCOMPARE(panelDrive(neutral, grey(0.6))[1], 0.6);
    QVERIFY(near(panelDrive(low, grey(0.6))[1], 0.45, 1e-12));
    QVERIFY(near(panelDrive(high, grey(0.6))[1], 0.9, 1e-12));
    QCOMPARE(panelDrive(high, grey(0.8))[1], 1.0);
}

void TestOpticalModel::noise()
{
    MonitorLight monitor;
    const Tristimulus light = emittedLight(monitor, grey(0.5));
    // A sigma of 0 must hand the light back unchanged.
    SeededNoise none(1, 0.0);
    QCOMPARE(none.apply(light).Y, light.Y);

    // Two sources with the same seed and one with another. The first two must be asked equally
    // often, since each call moves the sequence on.
    SeededNoise a(42, 0.01);
    SeededNoise b(42, 0.01);
    SeededNoise c(43, 0.01);
    double sum = 0;
    double sumSquares = 0;
    bool seedsDiffer = false;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const Tristimulus x = a.apply(light);
        QCOMPARE(b.apply(light).Y, x.Y);
        seedsDiffer = seedsDiffer || c.apply(light).Y != x.Y;
        // The noise scales with the light, so the ratio minus one is the deviation whose spread
        // should be the sigma of 0.01.
        const double relative = x.Y / light.Y - 1.0;
        sum += relative;
        sumSquares += relative * relative;
    }
    QVERIFY(seedsDiffer);
    const double mean = sum / n;
    const double sigma = std::sqrt(sumSquares / n - mean * mean);
    // The mean of 2000 draws scatters by about 0.01 / sqrt(2000) = 0.00022, so a limit of 0.001
    // leaves wide room. The seeds are fixed, so the limits are not tested against new chance on
    // each run.
    QVERIFY2(std::abs(mean) < 0.001 && sigma > 0.009 && sigma < 0.011,
             qPrintable(QStringLiteral("mean %1 sigma %2").arg(mean).arg(sigma)));
}

// Runs on a core application without a display. The moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestOpticalModel)
#include "tst_optical_model.moc"
