// The parts of the video-card ramps that always use the display ":0": the
// XF86VidMode ramp, and XRandR with DISPLAY unset. Run on a private ":0" of
// the test's own (DUMMY0 1920x1080 at (0, 0), DUMMY1 1920x1080 beside it);
// the case "server without XF86VidMode" runs on a private Xvfb instead.

#include "colour/preferences.h"
#include "measure/profile/video_card_gamma.h"
#include "services/master_control_services.h"
#include "test_controller.h"
#include "x_test_server.h"

#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/xf86vmode.h>

#include <memory>

using namespace VideoCardGammaCode;

namespace {

constexpr int kSize = 256;
const QRect kLeft(0, 0, 1920, 1080);
// The centre is (49, 2049), below both 1080-row outputs.
const QRect kNowhere(0, 2000, 100, 100);

// screenNumber picks the X screen for the XF86VidMode path. The default of 0 is the one screen
// this server has.
_MonitorData screenAt(const QRect &rect, int screenNumber = 0)
{
    _MonitorData monitor;
    monitor.desktopRect = rect;
    monitor.screenNumber = screenNumber;
    return monitor;
}

// Reduces each entry to the byte the server keeps for XF86VidMode, for example 0x4000 to 0x40 and
// 257 to 1.
QVector<unsigned short> highBytes(const QVector<unsigned short> &v)
{
    QVector<unsigned short> out;
    for (unsigned short x : v)
        out.append(x >> 8);
    return out;
}

// Asks ":0" by name rather than through DISPLAY, because that is the display the XF86VidMode path
// uses. The tests call it to skip themselves on the wrong kind of server.
bool serverHasVidMode()
{
    Display *display = XOpenDisplay(":0");
    if (display == nullptr)
        return false;
    int eventBase = 0;
    int errorBase = 0;
    const bool present = XF86VidModeQueryExtension(display, &eventBase, &errorBase);
    XCloseDisplay(display);
    return present;
}

} // namespace

class TestVideoCardGammaDisplayZero : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void displayUnsetOpensDisplayZero();
    void vidModeWriteAndRead();
    void vidModeRampIsNotTheCrtcGamma();
    void vidModeScreenWithoutRampIsTrapped();
    void sizeFromVidModeWhenTheCentreIsOnNoCrtc();
    void vidModeAbsent();

private:
    // Selects the path for later ramp reads and writes. It also applies to an existing
    // CVideoCardGamma: sizeFromVidModeWhenTheCentreIsOnNoCrtc flips it on a live object and
    // expects the next write to follow.
    void useXrandr(bool on) { m_preferences->SetUseLinuxXRR_LUT_API(on ? 1 : 0); }

    QTemporaryDir m_home;
    // Owned here, while m_controller holds just a raw pointer to it, which cleanupTestCase()
    // clears before the preferences are destroyed.
    std::unique_ptr<CPreferences> m_preferences;
    TestController m_controller;
    QByteArray m_display;
};

void TestVideoCardGammaDisplayZero::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME must be redirected before CPreferences is built, so that whatever it looks up there
    // comes from an empty temporary directory.
    qputenv("HOME", m_home.path().toLocal8Bit());
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_controller.preferences = m_preferences.get();
    m_display = qgetenv("DISPLAY");
    // The xtest helpers follow DISPLAY while the code under test goes to ":0" for XF86VidMode, so
    // both must name the same server or the readings would not match. A skip in initTestCase()
    // skips all the tests.
    if (m_display != ":0")
        QSKIP("needs the test server on :0 (runs in a private namespace)");
}

void TestVideoCardGammaDisplayZero::init()
{
    useXrandr(true);
    qputenv("DISPLAY", m_display);
}

void TestVideoCardGammaDisplayZero::cleanup()
{
    // cleanup() also runs after a failed or skipped test, so a DISPLAY that a test unset or
    // emptied does not leak further.
    qputenv("DISPLAY", m_display);
}

void TestVideoCardGammaDisplayZero::cleanupTestCase()
{
    m_controller.preferences = nullptr;
}

void TestVideoCardGammaDisplayZero::displayUnsetOpensDisplayZero()
{
    if (!serverHasVidMode())
        QSKIP("for the Xorg server");
    qunsetenv("DISPLAY");
    CVideoCardGamma gamma(screenAt(kLeft));
    int maximum = 0;
    int size = 0;
    QCOMPARE(gamma.GetLUTSize(maximum, size), kOk);
    QCOMPARE(size, kSize);
    const XRamps ramps = xtest::pattern(kSize, 199, 5);
    QCOMPARE(xtest::load(gamma, ramps), kOk);
    // crtcGamma() falls back to ":0" by the same rule while DISPLAY is unset, so it reads the
    // server that was just written.
    QCOMPARE(xtest::crtcGamma("DUMMY0"), ramps);

    // An empty DISPLAY has to behave like an unset one. Entry 1 was 199 + 5 = 204 after the
    // previous write, so finding 257 shows that this write arrived.
    qputenv("DISPLAY", "");
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kOk);
    QCOMPARE(xtest::crtcGamma("DUMMY0").red[1], static_cast<unsigned short>(257));
}

void TestVideoCardGammaDisplayZero::vidModeWriteAndRead()
{
    if (!serverHasVidMode())
        QSKIP("for the Xorg server");
    useXrandr(false);
    CVideoCardGamma gamma(screenAt(kLeft));
    // The server keeps 8 bits of each XF86VidMode entry: the high bytes
    // round-trip.
    const XRamps ramps = xtest::pattern(kSize, 251, 77);
    QCOMPARE(xtest::load(gamma, ramps), kOk);
    const XRamps read = xtest::vidModeRamp(0);
    QCOMPARE(highBytes(read.red), highBytes(ramps.red));
    QCOMPARE(highBytes(read.green), highBytes(ramps.green));
    QCOMPARE(highBytes(read.blue), highBytes(ramps.blue));

    QVector<unsigned int> r, g, b;
    QCOMPARE(gamma.GetVideoCardGamma(r, g, b), kOk);
    // Full 16-bit values can be compared here, since both sides are readings of the same stored
    // ramp and neither is the ramp that was sent.
    QCOMPARE(r, xtest::widen(read.red));
    QCOMPARE(g, xtest::widen(read.green));
    QCOMPARE(b, xtest::widen(read.blue));

    QCOMPARE(gamma.SetLinearVideoCardGamma(), kOk);
    // The identity ramp ends at 65535, whose high byte is 255, and its entry 1 is 257, whose high
    // byte is 1.
    QCOMPARE(highBytes(xtest::vidModeRamp(0).red)[255], static_cast<unsigned short>(255));
    QCOMPARE(highBytes(xtest::vidModeRamp(0).red)[1], static_cast<unsigned short>(1));
}

void TestVideoCardGammaDisplayZero::vidModeRampIsNotTheCrtcGamma()
{
    if (!serverHasVidMode())
        QSKIP("for the Xorg server");
    const XRamps crtc = xtest::pattern(kSize, 250, 3);
    QVERIFY(xtest::setCrtcGamma("DUMMY0", crtc));
    useXrandr(false);
    CVideoCardGamma gamma(screenAt(kLeft));
    // A flat ramp cannot be mistaken for the rising one in the CRTC, so a write that reached the
    // XRandR gamma would break the next comparison.
    QCOMPARE(gamma.SetVideoCardGamma(QVector<unsigned int>(kSize, 0x4000),
                                     QVector<unsigned int>(kSize, 0x4000),
                                     QVector<unsigned int>(kSize, 0x4000)),
             kOk);
    QCOMPARE(xtest::crtcGamma("DUMMY0"), crtc);
    QCOMPARE(highBytes(xtest::vidModeRamp(0).red), QVector<unsigned short>(kSize, 0x40));
}

void TestVideoCardGammaDisplayZero::vidModeScreenWithoutRampIsTrapped()
{
    if (!serverHasVidMode())
        QSKIP("for the Xorg server");
    // Writes go to the record's X screen, the size comes from screen 0. The
    // server has no screen 1: it answers with an X error, which must neither
    // end the program nor be reported as done.
    useXrandr(false);
    const XRamps before = xtest::vidModeRamp(0);
    CVideoCardGamma gamma(screenAt(kLeft, 1));
    int maximum = 0;
    int size = 0;
    QCOMPARE(gamma.GetLUTSize(maximum, size), kOk);
    QCOMPARE(size, kSize);
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kNoRamp);
    QVector<unsigned int> r, g, b;
    QCOMPARE(gamma.GetVideoCardGamma(r, g, b), kNoRamp);
    // Screen 0 must keep its ramp, which shows that the failed write was not redirected there.
    QCOMPARE(xtest::vidModeRamp(0), before);
}

void TestVideoCardGammaDisplayZero::sizeFromVidModeWhenTheCentreIsOnNoCrtc()
{
    if (!serverHasVidMode())
        QSKIP("for the Xorg server");
    CVideoCardGamma gamma(screenAt(kNowhere));
    int maximum = 0;
    int size = 0;
    // XRandR is the selected path at this point, yet the size is still found through XF86VidMode,
    // because no CRTC holds the centre.
    QCOMPARE(gamma.GetLUTSize(maximum, size), kOk);
    QCOMPARE(maximum, 65535);
    QCOMPARE(size, kSize);
    // The XRandR path still has no ramp there.
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kNoRamp);
    // The XF86VidMode path has.
    useXrandr(false);
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kOk);
}

void TestVideoCardGammaDisplayZero::vidModeAbsent()
{
    if (serverHasVidMode())
        QSKIP("for a server without XF86VidMode");
    // The size comes from the server's CRTC; the XF86VidMode path has none.
    CVideoCardGamma gamma(screenAt(QRect(0, 0, 1920, 1080)));
    int maximum = 0;
    int size = 0;
    QCOMPARE(gamma.GetLUTSize(maximum, size), kOk);
    // The length depends on the server, so the test asks just for the smallest usable ramp, two
    // entries.
    QVERIFY(size >= 2);
    useXrandr(false);
    // A missing extension has its own code, distinct from the kNoRamp given for a screen without a
    // ramp.
    QCOMPARE(gamma.SetLinearVideoCardGamma(), kNoVidMode);
    QVector<unsigned int> r, g, b;
    QCOMPARE(gamma.GetVideoCardGamma(r, g, b), kNoVidMode);
}

QTEST_GUILESS_MAIN(TestVideoCardGammaDisplayZero)
#include "tst_video_card_gamma_display_zero.moc"
