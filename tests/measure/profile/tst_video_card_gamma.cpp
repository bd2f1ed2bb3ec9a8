// Video-card ramps through XRandR CRTC gamma, on the X test server laid out as
//   DUMMY0 1920x1080 at (0, 0)
//   DUMMY1 2560x1440 at (1920, 0), DUMMY2 mirroring it
//   DUMMY3 1280x1024 at (4480, 0)
// Every CRTC's ramp has 256 entries. What the code did is read back straight
// through Xlib.

#include "colour/spline.h"
#include "measure/profile/video_card_gamma.h"
#include "x_test_server.h"

#include <QTest>

#include <X11/Xlib.h>

using namespace VideoCardGammaCode;

namespace {

constexpr int kSize = 256;

// Only the rectangle is filled in. The tests that use this tell screens apart by where the centre
// of that rectangle falls, so it has to sit inside the output meant.
_MonitorData screenAt(const QRect &rect)
{
    _MonitorData monitor;
    monitor.desktopRect = rect;
    return monitor;
}

const QRect kLeft(0, 0, 1920, 1080);
// QRect::right() is left + width - 1, so the centre works out as ((1920 + 4479) / 2, (0 + 1439) /
// 2) = (3199, 719), a point that both mirrored outputs show.
const QRect kPair(1920, 0, 2560, 1440);
const QRect kRight(4480, 0, 1280, 1024);
// Below every output: its centre lies on no CRTC.
const QRect kNowhere(0, 1500, 800, 600);

// Samples f at x = i / 255, so point i of the curve stands at the same place as entry i of a
// 256-entry ramp. The curve is marked valid only once all its points are set. f is a plain
// function pointer, so a lambda passed here must capture nothing.
CSpline curveThrough(double (*f)(double))
{
    CSpline curve;
    (void)curve.InitSpline(SplineCatmullRom, kSize, 0.0, 1.0);
    for (int i = 0; i < kSize; ++i)
        curve.SetY(i, f(double(i) / (kSize - 1)));
    curve.setValid(true);
    return curve;
}

// Kept at file scope because an Xlib error handler is a bare function with no argument for user
// data.
int g_handlerCalls = 0;
int countingHandler(Display *, XErrorEvent *)
{
    ++g_handlerCalls;
    return 0;
}

} // namespace

// The ramps live in the X server and outlast the object and the connection that set them, so the
// tests share that state. init() runs before each test and overwrites all four ramps, which keeps
// the tests independent of their order.
class TestVideoCardGamma : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void setThenReadThroughXlib();
    void identityRamp();
    void mirroredPairBothSetOthersUnchanged();
    void rampsThatDoNotFitChangeNothing_data();
    void rampsThatDoNotFitChangeNothing();
    void overshootingCurvesAreClamped();
    void vectorEntriesAboveSixteenBitsAreClamped();
    void readAsCurves();
    void invalidCurveIsRefused();
    void centreOnNoCrtc();
    void rampSizeBelowTwoIsNoRamp();
    void unopenableDisplay();
    void previousErrorHandlerIsPutBack();

private:
    XRamps m_initial;
};

void TestVideoCardGamma::init()
{
    // Every CRTC starts a test with a ramp of its own, so a write that strays
    // to the wrong CRTC shows.
    m_initial = xtest::pattern(kSize, 256, 0);
    // The differing steps and offsets make the four ramps distinct. None of them wraps at 16 bits:
    // the largest value is in DUMMY0's blue, 255 * 255 + 3 = 65028.
    QVERIFY(xtest::setCrtcGamma("DUMMY0", xtest::pattern(kSize, 255, 1)));
    QVERIFY(xtest::setCrtcGamma("DUMMY1", xtest::pattern(kSize, 254, 2)));
    QVERIFY(xtest::setCrtcGamma("DUMMY2", xtest::pattern(kSize, 253, 3)));
    QVERIFY(xtest::setCrtcGamma("DUMMY3", xtest::pattern(kSize, 252, 4)));
}

void TestVideoCardGamma::setThenReadThroughXlib()
{
    CVideoCardGamma gamma(screenAt(kLeft));
    // Starting from -1 makes a call that returns kOk without filling in its outputs fail the
    // comparisons below.
    int maximum = -1;
    int size = -1;
    QCOMPARE(gamma.GetLUTSize(maximum, size), kOk);
    QCOMPARE(maximum, 65535);
    QCOMPARE(size, kSize);

    // Entry 1 is 228 in red, 245 in green and 262 in blue, so channels that were swapped would
    // show.
    const XRamps ramps = xtest::pattern(kSize, 211, 17);
    QCOMPARE(xtest::load(gamma, ramps), kOk);
    QCOMPARE(xtest::crtcGamma("DUMMY0"), ramps);

    // A ramp set by one connection stays for the next: read through the class.
    QVector<unsigned int> r, g, b;
    QCOMPARE(gamma.GetVideoCardGamma(r, g, b), kOk);
    QCOMPARE(r, xtest::widen(ramps.red));
    QCOMPARE(g, xtest::widen(ramps.green));
    QCOMPARE(b, xtest::widen(ramps.blue));
}

void TestVideoCardGamma::identityRamp()
{
    CVideoCardGamma gamma(screenAt(kLeft));
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kOk);
    const XRamps ramps = xtest::crtcGamma("DUMMY0");
    QCOMPARE(ramps.red.size(), kSize);
    for (int i = 0; i < kSize; ++i) {
        // 65535 / 255 is exactly 257, so the identity ramp needs no rounding tolerance: entry 1 is
        // 257 and entry 255 is 65535.
        QCOMPARE(ramps.red[i], static_cast<unsigned short>(257 * i));
        QCOMPARE(ramps.green[i], ramps.red[i]);
        QCOMPARE(ramps.blue[i], ramps.red[i]);
    }
}

void TestVideoCardGamma::mirroredPairBothSetOthersUnchanged()
{
    // Both neighbours are read before the write, so the comparisons at the end are against what
    // the server really held.
    const XRamps left = xtest::crtcGamma("DUMMY0");
    const XRamps right = xtest::crtcGamma("DUMMY3");

    // One rectangle covers two CRTCs here. Stopping at the first match would leave DUMMY2 with the
    // ramp from init().
    CVideoCardGamma gamma(screenAt(kPair));
    const XRamps ramps = xtest::pattern(kSize, 250, 99);
    QCOMPARE(xtest::load(gamma, ramps), kOk);
    QCOMPARE(xtest::crtcGamma("DUMMY1"), ramps);
    QCOMPARE(xtest::crtcGamma("DUMMY2"), ramps);
    QCOMPARE(xtest::crtcGamma("DUMMY0"), left);
    QCOMPARE(xtest::crtcGamma("DUMMY3"), right);
}

void TestVideoCardGamma::rampsThatDoNotFitChangeNothing_data()
{
    QTest::addColumn<int>("redSize");
    QTest::addColumn<int>("greenSize");
    QTest::addColumn<int>("blueSize");
    QTest::newRow("green one short") << kSize << kSize - 1 << kSize;
    QTest::newRow("blue one long") << kSize << kSize << kSize + 1;
    // Here the three lengths agree with each other but not with the CRTC's 256, so checking the
    // channels against one another is not enough.
    QTest::newRow("all short") << 255 << 255 << 255;
    QTest::newRow("green empty") << kSize << 0 << kSize;
}

void TestVideoCardGamma::rampsThatDoNotFitChangeNothing()
{
    QFETCH(int, redSize);
    QFETCH(int, greenSize);
    QFETCH(int, blueSize);
    const XRamps before = xtest::crtcGamma("DUMMY0");
    CVideoCardGamma gamma(screenAt(kLeft));
    // A flat 1000 differs from the rising ramp that init() loaded, so even a partial write would
    // show in the comparison with before.
    QCOMPARE(gamma.SetVideoCardGamma(QVector<unsigned int>(redSize, 1000),
                                     QVector<unsigned int>(greenSize, 1000),
                                     QVector<unsigned int>(blueSize, 1000)),
             kRampsDoNotFit);
    QCOMPARE(xtest::crtcGamma("DUMMY0"), before);
}

void TestVideoCardGamma::overshootingCurvesAreClamped()
{
    // A response a little above 1 at the top and below 0 at the bottom must
    // load as full drive and as black, not wrap round.
    const CSpline over = curveThrough([](double x) { return x * 1.0001; });
    // At x = 0 this asks for about -65.5, which would wrap to roughly 65471 as an unsigned 16-bit
    // value.
    const CSpline under = curveThrough([](double x) { return x - 0.001; });
    const CSpline plain = curveThrough([](double x) { return x; });
    CVideoCardGamma gamma(screenAt(kLeft));
    QCOMPARE(gamma.SetVideoCardGamma(over, under, plain), kOk);
    const XRamps ramps = xtest::crtcGamma("DUMMY0");
    QCOMPARE(ramps.red.last(), static_cast<unsigned short>(65535));
    QCOMPARE(ramps.red.first(), static_cast<unsigned short>(0));
    QCOMPARE(ramps.green.first(), static_cast<unsigned short>(0));
    // Values are rounded to the nearest step: 128 / 255 * 65535 is 32896, which is also 128 * 257.
    QCOMPARE(ramps.blue[128], static_cast<unsigned short>(int(128.0 / 255 * 65535 + 0.5)));
    // A wrap anywhere in the ramp would appear as a drop, so this covers the entries between the
    // two ends as well. The message gives the index that failed.
    for (int i = 1; i < kSize; ++i)
        QVERIFY2(ramps.red[i] >= ramps.red[i - 1], qPrintable(QString::number(i)));
}

void TestVideoCardGamma::vectorEntriesAboveSixteenBitsAreClamped()
{
    CVideoCardGamma gamma(screenAt(kLeft));
    // 65536 is the smallest value that does not fit. Its low 16 bits are 0, so plain truncation
    // would give black, and 70000 would become 4464. Blue is in range and must pass through
    // unchanged.
    QVector<unsigned int> red(kSize, 65536);
    QVector<unsigned int> green(kSize, 70000);
    QVector<unsigned int> blue(kSize, 12345);
    QCOMPARE(gamma.SetVideoCardGamma(red, green, blue), kOk);
    const XRamps ramps = xtest::crtcGamma("DUMMY0");
    QCOMPARE(ramps.red, QVector<unsigned short>(kSize, 65535));
    QCOMPARE(ramps.green, QVector<unsigned short>(kSize, 65535));
    QCOMPARE(ramps.blue, QVector<unsigned short>(kSize, 12345));
}

void TestVideoCardGamma::readAsCurves()
{
    const XRamps ramps = xtest::pattern(kSize, 200, 300);
    QVERIFY(xtest::setCrtcGamma("DUMMY0", ramps));
    CVideoCardGamma gamma(screenAt(kLeft));
    CSpline r, g, b;
    QCOMPARE(gamma.GetVideoCardGamma(r, g, b), kOk);
    // The two arrays hold the channels in the same order, so one loop checks all three, and a
    // mix-up between channels fails.
    const CSpline *curves[] = {&r, &g, &b};
    const QVector<unsigned short> *entries[] = {&ramps.red, &ramps.green, &ramps.blue};
    for (int c = 0; c < 3; ++c) {
        QVERIFY(curves[c]->isValid());
        QCOMPARE(curves[c]->GetNumberOfPoints(), kSize);
        QCOMPARE(curves[c]->kind(), SplineCatmullRom);
        for (int i = 0; i < kSize; ++i) {
            // QCOMPARE allows doubles a tiny relative error. At i = 0 the expected value is 0,
            // which leaves no room for one, so the first x must be exactly 0.
            QCOMPARE(curves[c]->GetX(i), double(i) / (kSize - 1));
            QCOMPARE(curves[c]->GetY(i), double((*entries[c])[i]) / 65535.0);
        }
    }
}

void TestVideoCardGamma::invalidCurveIsRefused()
{
    const XRamps before = xtest::crtcGamma("DUMMY0");
    CSpline plain = curveThrough([](double x) { return x; });
    // The copy has the same points as plain and differs only in its flag, so the refusal can only
    // come from the flag. Placing it second shows that a valid first curve is not enough.
    CSpline notValid = plain;
    notValid.setValid(false);
    CVideoCardGamma gamma(screenAt(kLeft));
    QCOMPARE(gamma.SetVideoCardGamma(plain, notValid, plain), kRampsDoNotFit);
    QCOMPARE(xtest::crtcGamma("DUMMY0"), before);
}

void TestVideoCardGamma::centreOnNoCrtc()
{
    const QRect rect = kNowhere;
    // The centre comes to (399, 1799), well below row 1439, the last row of the tallest output.
    const int x = (rect.left() + rect.right()) / 2;
    const int y = (rect.top() + rect.bottom()) / 2;
    int maximum = -1;
    int size = -1;
    QCOMPARE(linux_xrr_get_lut_size(x, y, maximum, size), kNoRamp);
    // On failure the outputs are set to 0 rather than left at the -1 they started with.
    QCOMPARE(maximum, 0);
    QCOMPARE(size, 0);
    QVector<unsigned short> r(kSize), g(kSize), b(kSize);
    QCOMPARE(linux_xrr_get_luts(x, y, r.data(), g.data(), b.data(), kSize), kNoRamp);
    QCOMPARE(linux_xrr_set_luts(x, y, r.data(), g.data(), b.data(), kSize), kNoRamp);

    // Whatever size the object found elsewhere, the XRandR path has no ramp
    // there, and the other CRTCs stay as they were.
    const XRamps left = xtest::crtcGamma("DUMMY0");
    CVideoCardGamma gamma(screenAt(kNowhere));
    QVector<unsigned int> vr, vg, vb;
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kNoRamp);
    QCOMPARE(gamma.GetVideoCardGamma(vr, vg, vb), kNoRamp);
    QCOMPARE(xtest::crtcGamma("DUMMY0"), left);

    // The last pixel of an output is still on it; the next one is not.
    QCOMPARE(linux_xrr_get_lut_size(1919, 1079, maximum, size), kOk);
    // The right edge is exclusive: DUMMY1 ends at x = 4479, so x = 4480 belongs to DUMMY3 alone.
    QCOMPARE(linux_xrr_get_lut_size(1920 + 2560, 0, maximum, size), kOk); // DUMMY3's first
    // This point is one row below DUMMY0 and one column left of DUMMY1, so no CRTC holds it.
    QCOMPARE(linux_xrr_get_lut_size(1919, 1080, maximum, size), kNoRamp);
}

void TestVideoCardGamma::rampSizeBelowTwoIsNoRamp()
{
    // Such a ramp has no step between entries to divide by.
    unsigned short one[1] = {0};
    // (10, 10) lies on DUMMY0, so the position is good and the size is what gets refused.
    QCOMPARE(linux_xrr_set_luts(10, 10, one, one, one, 1), kNoRamp);
    QCOMPARE(linux_xrr_get_luts(10, 10, one, one, one, 1), kNoRamp);
    QCOMPARE(linux_xrr_set_luts(10, 10, one, one, one, 0), kNoRamp);
}

void TestVideoCardGamma::unopenableDisplay()
{
    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", "no-such-display");
    int maximum = -1;
    int size = -1;
    // The codes are collected first and compared after DISPLAY is restored. A failing QCOMPARE
    // returns from the function at once, and the bad DISPLAY would then stay in place for the
    // tests that follow.
    const int sizeCode = linux_xrr_get_lut_size(10, 10, maximum, size);
    QVector<unsigned short> r(kSize), g(kSize), b(kSize);
    const int getCode = linux_xrr_get_luts(10, 10, r.data(), g.data(), b.data(), kSize);
    const int setCode = linux_xrr_set_luts(10, 10, r.data(), g.data(), b.data(), kSize);
    qputenv("DISPLAY", saved);
    QCOMPARE(sizeCode, kNoDisplay);
    QCOMPARE(size, 0);
    QCOMPARE(getCode, kNoDisplay);
    QCOMPARE(setCode, kNoDisplay);
}

void TestVideoCardGamma::previousErrorHandlerIsPutBack()
{
    XErrorHandler before = XSetErrorHandler(countingHandler);
    {
        // The inner scope destroys the object before the handler is checked, so its destructor is
        // covered too.
        CVideoCardGamma gamma(screenAt(kPair));
        QCOMPARE(gamma.SetLinearVideoCardGamma(), kOk);
        QVector<unsigned int> r, g, b;
        QCOMPARE(gamma.GetVideoCardGamma(r, g, b), kOk);
    }
    // XSetErrorHandler returns the handler it replaces, so this one call both restores the
    // original and shows which handler was in place.
    QVERIFY(XSetErrorHandler(before) == &countingHandler);
    QCOMPARE(g_handlerCalls, 0);
}

QTEST_GUILESS_MAIN(TestVideoCardGamma)
#include "tst_video_card_gamma.moc"
