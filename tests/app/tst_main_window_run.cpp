// The main window in whole runs of the program on the X test server with the
// simulated desk under the stand-in (desks/shell.json): the "Calibration On"
// box against the Vindel's state file and the stored record, and the
// re-detection a change of the X outputs starts while the window is active.

#include "app/lumenvale_main.h"
#include "modal_answer.h"
#include "run_support.h"
#include "services/string_resource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace runtest;

namespace {

// The Vindel's on-screen menu lock.
constexpr int kOsdLockA = 0xE3;
constexpr int kOsdLockB = 0xFB;
constexpr int kBrightness = 0x10;
// "Detecting displays..." of the monitor operation window.
constexpr unsigned int kRedetectingText = 707;

// The Vindel's menu lock as the monitor's own class sets it.
void lockVindelMenu(unsigned char level)
{
    withDetectedVindel(
        [level](CMultiMonitor &, CDDCMonitor &vindel) { QCOMPARE(vindel.SetOSDLock(level), 0); });
}

// Runs xrandr on the test's X server, plain: without the stand-in and the
// sanitizers the test process runs under.
int xrandr(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xrandr"), arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class TestMainWindowRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void calibrationOnBox_data();
    void calibrationOnBox();
    void outputSwitchedOffStartsARedetection();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestMainWindowRun::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on the X test server (QT_QPA_PLATFORM=xcb)");
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestMainWindowRun::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    QGuiApplication::setQuitOnLastWindowClosed(true);
    storeSettings(0); // no launch check
}

void TestMainWindowRun::cleanup()
{
    m_home.reset();
}

void TestMainWindowRun::calibrationOnBox_data()
{
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<int>("brightnessBefore"); // what the monitor's menu set
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("brightnessAfter");
    QTest::addColumn<QStringList>("progress");
    const QString verify = QStringLiteral("Verifying settings for Display 1 - Vindel 27...");
    const QString restore = QStringLiteral("Restoring settings for Display 1 - Vindel 27...");
    // Unticked: the menu unlocked, the calibration off, nothing else written.
    QTest::newRow("untick") << true << 64 << false << 64 << QStringList();
    // Ticked after the brightness was changed: checked, then restored.
    QTest::newRow("tick after a change")
        << false << 20 << true << 64 << QStringList {verify, restore};
}

void TestMainWindowRun::calibrationOnBox()
{
    QFETCH(bool, storedOn);
    QFETCH(int, brightnessBefore);
    QFETCH(bool, on);
    QFETCH(int, brightnessAfter);
    QFETCH(QStringList, progress);
    storeAndLoadVindelCalibration(QString(), storedOn);
    lockVindelMenu(1);
    turnVindelBrightness(unsigned(brightnessBefore));
    QCOMPARE(vindelVcp(kOsdLockA), 1);
    const QByteArray stateBefore = vindelState();

    // The KV-3210U has no calibration: the exit asks, and goes on.
    auto seen = answerMessageBoxes({QMessageBox::Ok});
    ShownProgressDialogs shown;
    bool wasChecked = on;
    bool checkedAfter = !on;
    whileRunning([&] {
        LW_Main_Dialog *window = mainWindow();
        if (!window || QApplication::activeModalWidget())
            return false;
        // After the start-up refresh has filled the display list.
        if (window->findChild<QComboBox *>(QStringLiteral("main_Display_comboBox"))->count() == 0)
            return false;
        auto *box = window->findChild<QCheckBox *>(QStringLiteral("main_Calibration_On_checkBox"));
        wasChecked = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        checkedAfter = box->isChecked();
        window->close();
        return true;
    });
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    seen->stop();
    QCOMPARE(wasChecked, !on);
    QCOMPARE(checkedAfter, on);
    QCOMPARE(shown.texts, progress);
    QCOMPARE(int(seen->size()), 1);
    QVERIFY(seen->at(0).text.startsWith(QStringLiteral("One or more displays")));

    QCOMPARE(storedCalibrationOn(), on);
    QCOMPARE(vindelVcp(kBrightness), brightnessAfter);
    if (!on) {
        // The unlock value, and nothing restored.
        QCOMPARE(vindelVcp(kOsdLockA), 0);
        QCOMPARE(vindelVcp(kOsdLockB), 0);
        QCOMPARE(QJsonDocument::fromJson(vindelState()).object()["settingsSaves"],
                 QJsonDocument::fromJson(stateBefore).object()["settingsSaves"]);
    }
}

void TestMainWindowRun::outputSwitchedOffStartsARedetection()
{
    storeAndLoadVindelCalibration(QString());
    auto seen = answerMessageBoxes({QMessageBox::Ok});
    ShownProgressDialogs shown;
    qint64 switchedOffAt = -1;
    int displaysBefore = -1;
    int displaysAfter = -1;
    bool active = false;
    whileRunning([&] {
        LW_Main_Dialog *window = mainWindow();
        if (!window || QApplication::activeModalWidget())
            return false;
        auto *list = window->findChild<QComboBox *>(QStringLiteral("main_Display_comboBox"));
        if (list->count() == 0)
            return false;
        if (switchedOffAt < 0) {
            window->activateWindow();
            active = QTest::qWaitForWindowActive(window, 5000);
            if (!active) {
                window->close();
                return true;
            }
            displaysBefore = list->count();
            if (xrandr(
                    {QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--off")})
                != 0) {
                window->close();
                return true;
            }
            switchedOffAt = shown.clock.elapsed();
            return false;
        }
        if (shown.texts.isEmpty() && shown.clock.elapsed() - switchedOffAt < 30000)
            return false;
        // The list is rebuilt when the re-detection has ended.
        if (list->count() == displaysBefore && !shown.texts.isEmpty()
            && shown.clock.elapsed() - shown.shownAtMs.first() < 10000)
            return false;
        displaysAfter = list->count();
        window->close();
        return true;
    });
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    seen->stop();
    const int restored =
        xrandr({QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--mode"),
                QStringLiteral("1920x1080"), QStringLiteral("--pos"), QStringLiteral("1920x0")});
    QVERIFY(active);
    QVERIFY(switchedOffAt >= 0);
    QCOMPARE(restored, 0);
    QCOMPARE(shown.texts, QStringList {GetStringResource(kRedetectingText)});
    // Four seconds after the change, not before (the window hears of it
    // once this step has returned); a busy machine only makes it later.
    const qint64 delay = shown.shownAtMs.first() - switchedOffAt;
    QVERIFY2(delay >= 3700 && delay < 20000, qPrintable(QString::number(delay)));
    QCOMPARE(displaysBefore, 2);
    QCOMPARE(displaysAfter, 1);
    // The Vindel alone is left, and it is calibrated: the exit does not ask.
    QCOMPARE(int(seen->size()), 0);
}

QTEST_MAIN(TestMainWindowRun)
#include "tst_main_window_run.moc"
