// Test LUT of the display configuration dialog on the X test server: the
// chosen screen (DUMMY1, right of DUMMY0) shows a half ramp for the 500 ms
// wait and then its own ramps again, the other screen is never touched; and
// ramps that cannot be read are never replaced (before, the empty ramps were
// loaded back, which is identity and wipes the calibration). The second case
// runs on a private ":0": the ramp size still comes from ":0" while DISPLAY
// names a display that is not there, and DISPLAY is ":0" again from the
// first wait on, where a write of the ramps read would land.

#include "../../measure/profile/x_test_server.h"
#include "dialog_test_support.h"
#include "display/ddc/sleeper.h"
#include "display/multi_monitor.h"
#include "offscreen_screens.h"
#include "test_controller.h"
#include "ui/dialogs/lw_display_configuration_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

constexpr int kRampSize = 256;

// Records the waits; the test looks at the screen while one lasts.
class WatchingSleeper : public lumenvale::Sleeper
{
public:
    WatchingSleeper()
        : m_previous(lumenvale::setSleeper(this))
    { }
    ~WatchingSleeper() override { lumenvale::setSleeper(m_previous); }
    WatchingSleeper(const WatchingSleeper &) = delete;
    WatchingSleeper &operator=(const WatchingSleeper &) = delete;
    void sleepMs(int ms) override
    {
        waits.push_back(ms);
        if (during)
            during();
    }

    std::vector<int> waits;
    std::function<void()> during;

private:
    lumenvale::Sleeper *m_previous;
};

struct Screens
{
    Screens()
    {
        monitors.EnumerateDesktop();
        control.multiMonitor = &monitors;
    }
    TestController control;
    CMultiMonitor monitors;
};

void chooseScreen(QWidget &dialog, int screen)
{
    child<QComboBox>(dialog, "display_configuration_Display_List_comboBox")
        ->setCurrentIndex(screen);
}
void clickTestLut(QWidget &dialog)
{
    child<QPushButton>(dialog, "display_configuration_Test_LUT_pushButton")->click();
}

} // namespace

class TestDisplayConfigurationTestLut : public QObject
{
    Q_OBJECT

private slots:
    void halfRampOnTheChosenScreenOnly();
    void unreadableRampsAreNotReplaced();
};

void TestDisplayConfigurationTestLut::halfRampOnTheChosenScreenOnly()
{
    if (qgetenv("DISPLAY") == ":0")
        QSKIP("runs on a server of its own");
    Screens screens;
    const XRamps left = xtest::pattern(kRampSize, 200, 11);
    const XRamps right = xtest::pattern(kRampSize, 250, 77);
    QVERIFY(xtest::setCrtcGamma("DUMMY0", left));
    QVERIFY(xtest::setCrtcGamma("DUMMY1", right));

    LW_Display_Configuration_Dialog dialog;
    chooseScreen(dialog, 1);
    WatchingSleeper sleeper;
    XRamps shown;
    XRamps leftMeanwhile;
    sleeper.during = [&] {
        shown = xtest::crtcGamma("DUMMY1");
        leftMeanwhile = xtest::crtcGamma("DUMMY0");
    };
    clickTestLut(dialog);

    QCOMPARE(sleeper.waits, std::vector<int> {500});
    QCOMPARE(shown.red.size(), kRampSize);
    for (int i = 0; i < kRampSize; ++i) {
        const auto entry = static_cast<unsigned short>(double(i) / kRampSize * 32767.5);
        QCOMPARE(shown.red[i], entry);
        QCOMPARE(shown.green[i], entry);
        QCOMPARE(shown.blue[i], entry);
    }
    QCOMPARE(shown.red[255], 32639);
    QVERIFY(leftMeanwhile == left);
    QVERIFY(xtest::crtcGamma("DUMMY1") == right);
    QVERIFY(xtest::crtcGamma("DUMMY0") == left);
}

void TestDisplayConfigurationTestLut::unreadableRampsAreNotReplaced()
{
    if (qgetenv("DISPLAY") != ":0")
        QSKIP("needs the private display :0");
    Screens screens;
    const XRamps calibrated = xtest::pattern(kRampSize, 250, 77);
    QVERIFY(xtest::setCrtcGamma("DUMMY0", calibrated));
    LW_Display_Configuration_Dialog dialog;
    chooseScreen(dialog, 0);
    WatchingSleeper sleeper;
    sleeper.during = [] { qputenv("DISPLAY", ":0"); };
    qputenv("DISPLAY", ":37");
    clickTestLut(dialog);
    qputenv("DISPLAY", ":0");
    QVERIFY(sleeper.waits.empty());
    QVERIFY(xtest::crtcGamma("DUMMY0") == calibrated);
}

int main(int argc, char **argv)
{
    // Qt's screens stand for the server's outputs: DUMMY0 and, right of it,
    // DUMMY1, both 1920 x 1080.
    QTemporaryDir dir;
    if (!useOffscreenScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}, dir.path()))
        return 2;
    QApplication app(argc, argv);
    TestDisplayConfigurationTestLut test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display_configuration_test_lut.moc"
