// The main window's display list and calibration status on a simulated desk
// in this process (two offscreen screens): the list's texts and choice, the
// status, dates and "Calibration On" box of the chosen display, what the box
// does to the monitor and its record, the commands' enabled state, the
// information window, and the on-screen menu lock of all displays.

#include "main_window_fixture.h"
#include "measure/sensors/target_sensor.h"
#include "ui/reports/lw_information_dialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace mainwindowtest;

namespace {

// Runs a real main window against simulated monitors and checks the outcome in three places: the
// window's labels and controls, the monitor's VCP values, and the stored calibration record. A
// test first adds monitors to a desk, detects them and stores whatever records or faults it needs.
// Only then does it build the window and call startup_complete(), because the window picks up the
// display, target and record there. The tests then drive the window through its controls or
// commands while a helper answers and lists the modal dialogs that appear, so an unexpected
// message fails the test too.
constexpr std::uint16_t kOsdLockA = 0xE3;
constexpr std::uint16_t kOsdLockB = 0xFB;
constexpr std::uint16_t kColorPreset = 0x14;

// The labels are compared with these texts character by character, so the tags, their case and the
// colour are part of what is tested.
const QString kUncalibrated = QStringLiteral("<font COLOR=red>Uncalibrated</font>");
const QString kCalibrated = QStringLiteral("<font COLOR=green>Calibrated</font>");
const QString kCalibrationOff = QStringLiteral("<font COLOR=red>Calibration Off</font>");
const QString kAfterInternal =
    QStringLiteral("<font COLOR=red>Calibrated (with prior Internal Calibration)</font>");
const QString kNow = QStringLiteral("<font COLOR=red>Now</font>");

// Gives -1 for a code the monitor does not hold, so a missing code cannot be mistaken for a value
// of 0.
int vcpOf(const lumenvale::sim::SimulatedMonitor &monitor, std::uint16_t code)
{
    const auto found = monitor.state().vcp.find(code);
    return found == monitor.state().vcp.end() ? -1 : int(found->second);
}

// A Vindel 27 on I2C (screen 1) and a KV-3210U on USB (screen 2).
struct VindelDesk
{
    // The Vindel is added first and so becomes monitor 0, and the KV-3210U monitor 1. The helpers
    // below and the tests rely on these indexes. Detection has to follow both additions, since
    // calibration() reads the data of monitor 0.
    VindelDesk()
        : vindel(shell.addI2c("vindel.json", QStringLiteral("vindel")))
        , usb(shell.addUsb("kv-3210u.json", QStringLiteral("usb")))
    {
        shell.detect();
    }
    // Only builds the calibration from the detected monitor's data. Nothing is written to the
    // monitor or stored, so a test can still change the result before using it.
    Calibration calibration(int daysAgo = 0)
    {
        return calibrationOf(shell.monitors.GetMonitorData(0), daysAgo);
    }
    // The Vindel calibrated `daysAgo` days ago, the calibration held by the
    // monitor and stored, switched on or off.
    Calibration calibrated(int daysAgo = 0, bool on = true)
    {
        Calibration c = calibration(daysAgo);
        // The calibration goes to the monitor before the on/off flag is set, so the monitor holds
        // it even when the stored record says it is off. That is the state the ticking tests start
        // from. The function returns a value, so it cannot use QCOMPARE, which leaves with a plain
        // return; qFatal ends the run instead.
        if (shell.restoreOnMonitor(0, recordOf(c)) != 0)
            qFatal("the Vindel's class did not restore the calibration");
        c.result.SetIsCalibrationOn(on);
        storeRecord(shell, c);
        return c;
    }
    // False both for a record that is switched off and for no record at all.
    bool storedOn()
    {
        _MonitorTrackerRecord record;
        return shell.storedRecord(0, record) && record.result.calibrationOn;
    }
    int vcp(std::uint16_t code) const { return vcpOf(vindel, code); }

    // Must stay declared before the two references: members are initialised in declaration order,
    // and both references come from calls on the shell.
    ShellDesk shell;
    lumenvale::sim::SimulatedMonitor &vindel;
    lumenvale::sim::SimulatedMonitor &usb;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the test of the same name, and init() runs before each row, so no row sees the
// folders left by the one before.
class TestMainWindowDisplays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void displayList_data();
    void displayList();
    void noMonitorList();
    void choosingADisplayLoadsItsRecord();
    void status_data();
    void status();
    void otherTargetThanTheCalibratedOne();
    void untickingUnlocksAndSwitchesOff();
    void tickingAHeldCalibration();
    void tickingAfterTheMonitorChangedRestores();
    void failedRestore();
    void readFailureWhileVerifying();
    void enabledCommands_data();
    void enabledCommands();
    void informationWindow();
    void osdLockLevelFromThePreferences_data();
    void osdLockLevelFromThePreferences();

private:
    // Stands in for the user's home directory for the whole run and is removed with this object.
    // The profile test looks for its file directly in it.
    QTemporaryDir m_home;
    QTranslator m_english;
};

void TestMainWindowDisplays::initTestCase()
{
    // A failed check in this function keeps Qt Test from running any of the tests, so none of them
    // runs with the real home directory or without the plural forms.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The English catalogue holds the plural forms of the day counts.
    QVERIFY(m_english.load(QStringLiteral(":/translations/Resources/lumenvale_en")));
    QCoreApplication::installTranslator(&m_english);
}

void TestMainWindowDisplays::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestMainWindowDisplays::init()
{
    clearFolders();
}

void TestMainWindowDisplays::displayList_data()
{
    // The models are added in the order listed, and that order gives the display numbers in the
    // expected texts.
    QTest::addColumn<QStringList>("models"); // "usb:" before a model on its USB link
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    // The first display is listed but does not answer, so the choice falls on index 1 instead of
    // 0.
    QTest::newRow("unsupported first")
        << QStringList {"det-zqx-2200.json", "kv-2760.json"}
        << QStringList {"Display 1 - ZQX-2200 (Unsupported)", "Display 2 - KV-2760"} << 1;
    QTest::newRow("on its USB link")
        << QStringList {"kv-2760.json", "usb:kv-3210u.json"}
        << QStringList {"Display 1 - KV-2760", "Display 2 - KV-3210U (USB)"} << 0;
    // Not answering: a model that can be driven over USB is told to use it.
    QTest::newRow("not answering, USB possible")
        << QStringList {"det-kv-2420-novcp.json", "vindel.json"}
        << QStringList {"Display 1 - KV-2420 (Connect a USB cable)", "Display 2 - Vindel 27"} << 1;
    // The second screen has no monitor and therefore no model name, which leaves two spaces before
    // "(Unsupported)".
    QTest::newRow("no monitor on a screen")
        << QStringList {"vindel.json"}
        << QStringList {"Display 1 - Vindel 27", "Display 2 -  (Unsupported)"} << 0;
    // With no display that answers, the first one is still chosen, so the index is 0 and not -1.
    QTest::newRow("none answering")
        << QStringList {"det-zqx-2200.json"}
        << QStringList {"Display 1 - ZQX-2200 (Unsupported)", "Display 2 -  (Unsupported)"} << 0;
}

void TestMainWindowDisplays::displayList()
{
    QFETCH(QStringList, models);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    ShellDesk shell;
    for (const QString &model : models) {
        // The prefix only selects the link. mid(4) drops its four characters, so
        // "usb:kv-3210u.json" loads "kv-3210u.json".
        if (model.startsWith(QLatin1String("usb:")))
            shell.addUsb(model.mid(4).toLatin1().constData(), model);
        else
            shell.addI2c(model.toLatin1().constData(), model);
    }
    shell.detect();
    MainWindow window;
    window.startup_complete();
    QStringList shown;
    for (int i = 0; i < window.displays()->count(); ++i)
        shown << window.displays()->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(window.displays()->currentIndex(), selected);
    QVERIFY(window.displays()->itemIcon(0).isNull());
    // The target display is the chosen one.
    QCOMPARE(shell.targetDisplay.GetMonitorData().screenIndex, selected);
}

void TestMainWindowDisplays::noMonitorList()
{
    // A controller without a monitor list: an empty list, nothing chosen, no
    // calibration.
    CPreferences prefs;
    // The preferences are declared before the controller that points to them and before the
    // window, so they are destroyed after both.
    prefs.SetWritePreferencesOnClose(false);
    TestController controller;
    controller.preferences = &prefs;
    MainWindow window;
    window.startup_complete();
    QCOMPARE(window.displays()->count(), 0);
    QCOMPARE(window.displays()->currentIndex(), -1);
    QVERIFY(!window.currentResult().valid);
    QCOMPARE(window.text("main_Calibration_Status_Text"), kUncalibrated);
    QVERIFY(!window.calibrationOn()->isEnabled());
}

void TestMainWindowDisplays::choosingADisplayLoadsItsRecord()
{
    VindelDesk desk;
    // Stored before the window exists, so that start-up finds the record and takes target, result
    // and box from it.
    const Calibration c = desk.calibrated();
    MainWindow window;
    window.startup_complete();
    QCOMPARE(window.currentTarget().name, QStringLiteral("Vindel gamma"));
    QVERIFY(window.calibratedTarget() == c.target);
    QCOMPARE(window.currentResult().calibrationDateTime, c.result.calibrationDateTime);
    QVERIFY(window.calibrationOn()->isChecked());

    // The USB monitor has no record: the target stays, the result goes.
    window.displays()->setCurrentIndex(1);
    QCOMPARE(desk.shell.targetDisplay.GetMonitorData().modelName, QStringLiteral("KV-3210U"));
    QCOMPARE(window.currentTarget().name, QStringLiteral("Vindel gamma"));
    QVERIFY(!window.currentResult().valid);
    QCOMPARE(window.text("main_Calibration_Status_Text"), kUncalibrated);
    QVERIFY(!window.calibrationOn()->isEnabled());
}

void TestMainWindowDisplays::status_data()
{
    QTest::addColumn<QDateTime>("calibrated");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("internalAfter"); // days after the calibration; 0: none
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("lastColour"); // "" when Last says Uncalibrated
    QTest::addColumn<QString>("nextDue");
    // All rows count from this one moment. The next due date is the calibration date plus the
    // period: made 13 days ago with a period of 14 gives "Tomorrow", 17 days ago gives "3 days
    // ago".
    const QDateTime now = QDateTime::currentDateTime();
    const QString green = QStringLiteral("green");
    const QString red = QStringLiteral("red");
    QTest::newRow("on, made today") << now << true << 14 << 0 << kCalibrated << green
                                    << QStringLiteral("<font COLOR=green>In 14 days</font>");
    QTest::newRow("switched off") << now << false << 14 << 0 << kCalibrationOff << green
                                  << QStringLiteral("<font COLOR=green>In 14 days</font>");
    QTest::newRow("one day left") << now.addDays(-13) << true << 14 << 0 << kCalibrated << green
                                  << QStringLiteral("<font COLOR=green>Tomorrow</font>");
    // The two labels turn red at different points. On the due day itself the next date is already
    // red while the last date is still green; the last date turns red from one day over, as in the
    // 15 day row.
    QTest::newRow("due today") << now.addDays(-14) << true << 14 << 0 << kCalibrated << green
                               << QStringLiteral("<font COLOR=red>Today</font>");
    QTest::newRow("three days over") << now.addDays(-17) << true << 14 << 0 << kCalibrated << red
                                     << QStringLiteral("<font COLOR=red>3 days ago</font>");
    QTest::newRow("one day over") << now.addDays(-15) << true << 14 << 0 << kCalibrated << red
                                  << QStringLiteral("<font COLOR=red>1 day ago</font>");
    // A period of 0 means the calibration never falls due: even after 400 days the last date stays
    // green.
    QTest::newRow("no period") << now.addDays(-400) << true << 0 << 0 << kCalibrated << green
                               << QStringLiteral("N/A");
    // A date this old is not shown as a date: Last says Uncalibrated and the next one is due now,
    // though the status still reads Calibrated. The empty colour tells the test to expect that
    // text.
    QTest::newRow("made in 1999") << QDateTime(QDate(1999, 6, 1), QTime(12, 0)) << true << 14 << 0
                                  << kCalibrated << QString() << kNow;
    // The calibration is two days old and the internal one a day later, so one day old. It makes a
    // new calibration due at once, although 12 days of the period are left.
    QTest::newRow("internal calibration after it")
        << now.addDays(-2) << true << 14 << 1 << kAfterInternal << green << kNow;
    // Here the internal calibration was three days ago, before the calibration, and has no effect:
    // 14 - 2 leaves 12 days.
    QTest::newRow("internal calibration before it")
        << now.addDays(-2) << true << 14 << -1 << kCalibrated << green
        << QStringLiteral("<font COLOR=green>In 12 days</font>");
    // Being switched off takes precedence in the status text, but the internal calibration still
    // decides the due date.
    QTest::newRow("off, internal calibration after it")
        << now.addDays(-2) << false << 14 << 1 << kCalibrationOff << green << kNow;
}

void TestMainWindowDisplays::status()
{
    QFETCH(QDateTime, calibrated);
    QFETCH(bool, on);
    QFETCH(int, period);
    QFETCH(int, internalAfter);
    QFETCH(QString, status);
    QFETCH(QString, lastColour);
    QFETCH(QString, nextDue);
    VindelDesk desk;
    desk.shell.preferences.SetRecalibrationPeriod(static_cast<unsigned char>(period));
    // This calibration is only stored, not put on the monitor, so the expected texts follow from
    // the record and the preferences alone.
    Calibration c = desk.calibration();
    c.result.SetCalibrationDateTime(calibrated);
    c.result.SetIsCalibrationOn(on);
    storeRecord(desk.shell, c);
    // The date is filed under the display's product code and its serial number in lower case. With
    // 0 no date is set at all, which differs from one on the day of the calibration.
    if (internalAfter != 0)
        desk.shell.preferences.SetLastUpdateInternalCalibratioForDisplay(
            static_cast<unsigned long>(c.result.vendorProductCode),
            c.result.monitorSerial.toLower(), calibrated.addDays(internalAfter));

    MainWindow window;
    window.startup_complete();
    QCOMPARE(window.text("main_Calibration_Status_Text"), status);
    QVERIFY(window.calibrationOn()->isEnabled());
    QCOMPARE(window.calibrationOn()->isChecked(), on);
    const QString last = window.text("main_Calibration_Last_Text");
    if (lastColour.isEmpty()) {
        QCOMPARE(last, kUncalibrated);
    } else {
        // The expected date is formatted with the system locale, so the test does not depend on
        // the language of the machine. The tag has a lower case "color" here, unlike the constants
        // at the top.
        QCOMPARE(
            last,
            QStringLiteral("<font color=%1>%2</font>")
                .arg(lastColour, QLocale::system().toString(calibrated, QLocale::ShortFormat)));
    }
    QCOMPARE(window.text("main_Calibration_Next_Due_Text"), nextDue);
}

void TestMainWindowDisplays::otherTargetThanTheCalibratedOne()
{
    VindelDesk desk;
    desk.calibrated();
    MainWindow window;
    window.startup_complete();
    QVERIFY(window.calibrationOn()->isChecked());
    // Photo Editing is another target: its calibration is not known.
    window.targets()->setCurrentIndex(
        window.targets()->findData(QStringLiteral("Photo Editing.tgt")));
    QCOMPARE(window.currentTarget().name, QStringLiteral("Photo Editing"));
    QCOMPARE(window.text("main_Calibration_Status_Text"), kUncalibrated);
    QVERIFY(!window.calibrationOn()->isEnabled());
    QVERIFY(!window.calibrationOn()->isChecked());
    QCOMPARE(window.text("main_Calibration_Next_Due_Text"), kNow);
    // Clicking the box now changes nothing.
    const Held before = heldBy(desk.vindel);
    // Called directly because click() does nothing on a disabled button. The slot itself has to
    // leave the monitor and the record alone when no calibration belongs to the chosen target.
    window.on_main_Calibration_On_checkBox_stateChanged(Qt::Checked);
    QVERIFY(heldBy(desk.vindel) == before);
    QVERIFY(desk.storedOn());
}

void TestMainWindowDisplays::untickingUnlocksAndSwitchesOff()
{
    VindelDesk desk;
    desk.calibrated();
    // Set after the calibration and before start-up, so the 0 expected below can only come from
    // unlocking.
    desk.vindel.mutableState().vcp[kOsdLockB] = 1; // the menu locked whole
    MainWindow window;
    window.startup_complete();
    QVERIFY(window.calibrationOn()->isChecked());
    // Every restore ends with the monitor saving its settings, so an unchanged count shows that
    // none took place. It is read after start-up to count only what the click causes.
    const int saves = desk.vindel.state().settingsSaves;

    // No answers are given because no dialog is expected; the list of seen dialogs must still be
    // empty after the click.
    auto seen = answerModalsInTurn({});
    window.calibrationOn()->click();
    seen->stop();
    QCOMPARE(*seen, QStringList());
    QCOMPARE(desk.vcp(kOsdLockB), 0);
    QCOMPARE(desk.vcp(kOsdLockA), 0);
    QCOMPARE(desk.vindel.state().settingsSaves, saves); // nothing restored
    QVERIFY(!desk.storedOn());
    QVERIFY(!window.currentResult().calibrationOn);
    QCOMPARE(window.text("main_Calibration_Status_Text"), kCalibrationOff);
    QVERIFY(window.calibrationOn()->isEnabled());
    QVERIFY(!window.calibrationOn()->isChecked());
}

void TestMainWindowDisplays::tickingAHeldCalibration()
{
    VindelDesk desk;
    desk.shell.preferences.SetOSDLockLevel(1);
    desk.shell.preferences.SetICCAfterCalibration(true);
    Calibration c = desk.calibration();
    c.result.SetProfileName(QStringLiteral("held.icc"));
    c.result.SetIsCalibrationOn(false);
    // The monitor really holds the calibration while the record says it is off, so ticking the box
    // has only to verify it.
    QCOMPARE(desk.shell.restoreOnMonitor(0, recordOf(c)), 0);
    storeRecord(desk.shell, c);
    const QString profile = m_home.filePath(QStringLiteral("held.icc"));
    // Removed first, so that finding the file at the end proves that ticking the box wrote it.
    QFile::remove(profile);
    MainWindow window;
    window.startup_complete();
    QVERIFY(!window.calibrationOn()->isChecked());
    const int saves = desk.vindel.state().settingsSaves;

    auto seen = answerModalsInTurn({});
    window.calibrationOn()->click();
    seen->stop();
    QCOMPARE(*seen, QStringList());
    // Verified, not restored; the menu locked as the settings say.
    QCOMPARE(desk.vindel.state().settingsSaves, saves);
    // Lock level 1 gives 1 in 0xE3 and 0 in 0xFB. Locking the whole menu gives 0 and 1, and an
    // unlocked menu has 0 in both.
    QCOMPARE(desk.vcp(kOsdLockA), 1);
    QCOMPARE(desk.vcp(kOsdLockB), 0);
    QVERIFY(desk.storedOn());
    QVERIFY(window.currentResult().calibrationOn);
    QCOMPARE(window.text("main_Calibration_Status_Text"), kCalibrated);
    QVERIFY(window.calibrationOn()->isChecked());
    QVERIFY(QFileInfo::exists(profile));
}

void TestMainWindowDisplays::tickingAfterTheMonitorChangedRestores()
{
    VindelDesk desk;
    desk.calibrated(0, false);
    // Changed after the calibration was put on the monitor, so the check finds a difference and a
    // restore has to follow.
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);
    MainWindow window;
    window.startup_complete();

    auto seen = answerModalsInTurn({});
    window.calibrationOn()->click();
    seen->stop();
    QCOMPARE(*seen, QStringList());
    // The brightness of 20 is gone and the calibrated value is back, which shows that the restore
    // reached the monitor.
    QCOMPARE(desk.vcp(0x10), 64);
    QVERIFY(desk.storedOn());
    QVERIFY(window.calibrationOn()->isChecked());
    QCOMPARE(window.text("main_Calibration_Status_Text"), kCalibrated);
}

void TestMainWindowDisplays::failedRestore()
{
    VindelDesk desk;
    desk.calibrated(0, false);
    // Without this difference the check would succeed and the restore that is meant to fail would
    // not run.
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);
    desk.vindel.mutableState().vcp[kOsdLockB] = 1;
    // The monitor cannot be told to save its settings (0x0C), which every
    // restore ends with.
    lumenvale::sim::FaultRule refuse;
    refuse.kind = lumenvale::sim::FaultKind::WriteFailure;
    refuse.match.opcode = 0x0C;
    refuse.times = lumenvale::sim::FaultRule::kAlways;
    // Added only after calibrated(), whose own restore would otherwise fail and end the run
    // through qFatal.
    desk.vindel.faults().add(refuse);
    MainWindow window;
    window.startup_complete();

    auto error = std::make_shared<SeenMessageBox>();
    auto seen = answerModalsInTurn({pressButton(QMessageBox::Ok, error)});
    window.calibrationOn()->click();
    seen->stop();
    QCOMPARE(*seen, QStringList {"MyCustomMessageBox"});
    QCOMPARE(error->text,
             QStringLiteral("An error occurred while restoring the monitor settings."));
    // After the failure the window ends up as if the box had been unticked: box clear, menu
    // unlocked, record and result switched off.
    QVERIFY(!window.calibrationOn()->isChecked());
    QCOMPARE(desk.vcp(kOsdLockB), 0);
    QVERIFY(!desk.storedOn());
    QVERIFY(!window.currentResult().calibrationOn);
    QCOMPARE(window.text("main_Calibration_Status_Text"), kCalibrationOff);
}

void TestMainWindowDisplays::readFailureWhileVerifying()
{
    VindelDesk desk;
    desk.calibrated(0, false);
    // A value that cannot be read is not treated as a changed one: no restore is tried, no message
    // appears and the calibration stays off. The brightness is left alone here, so the read
    // failure is the only thing in the way.
    desk.vindel.faults().add(
        desktest::alwaysOnVcp(lumenvale::sim::FaultKind::ReadFailure, kColorPreset));
    MainWindow window;
    window.startup_complete();
    const int saves = desk.vindel.state().settingsSaves;

    auto seen = answerModalsInTurn({});
    window.calibrationOn()->click();
    seen->stop();
    QCOMPARE(*seen, QStringList()); // no message
    QVERIFY(!window.calibrationOn()->isChecked());
    QCOMPARE(desk.vindel.state().settingsSaves, saves);
    QVERIFY(!desk.storedOn());
    QCOMPARE(window.text("main_Calibration_Status_Text"), kCalibrationOff);
}

void TestMainWindowDisplays::enabledCommands_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sensor"); // 0 none, 1 found but not connected, 2 connected
    QTest::addColumn<QStringList>("enabled");
    // The three groups show what each command depends on: these need only a connected sensor, the
    // next group only a display that answers, and calibrating needs both.
    const QStringList sensorOnly = {"action_Colorimeter_Window", "action_Generate_ICC_Profile",
                                    "actionValidate_Calibration",
                                    "action_Ambient_Light_Measurement"};
    const QStringList display = {"main_Calibrate_Open_MCS_pushButton",
                                 "actionOpen_Previous_Calibration", "actionMonitor_Settings"};
    const QStringList calibrate = {"action_Calibrate", "main_Calibrate__pushButton"};
    QTest::newRow("Vindel, no sensor") << "vindel.json" << 0 << display;
    QTest::newRow("Vindel, sensor not connected") << "vindel.json" << 1 << display;
    QTest::newRow("Vindel, sensor") << "vindel.json" << 2 << sensorOnly + display + calibrate;
    QTest::newRow("unsupported, sensor") << "det-zqx-2200.json" << 2 << sensorOnly;
    QTest::newRow("not answering, sensor") << "det-kv-2420-novcp.json" << 2 << sensorOnly;
    // Commands that depend on the model are listed by their menu text, since they have no object
    // name.
    QTest::newRow("Dastel, no sensor")
        << "dastel.json" << 0 << display + QStringList {"6 Axis Color Trim..."};
    QTest::newRow("Dastel with internal calibration, no sensor")
        << "dastel-t10.json" << 0
        << display + QStringList {"6 Axis Color Trim...", "Update Internal Calibration..."};
}

void TestMainWindowDisplays::enabledCommands()
{
    QFETCH(QString, model);
    QFETCH(int, sensor);
    QFETCH(QStringList, enabled);
    ShellDesk shell;
    shell.addI2c(model.toLatin1().constData(), QStringLiteral("only"));
    shell.detect();
    CTargetSensor owner;
    if (sensor > 0) {
        auto *stub = new StubSensor;
        // A sensor that is present but not connected must enable no more than having none, which
        // is why the first two rows expect the same list.
        stub->connected = sensor == 2;
        owner.sensor = stub;
    }
    shell.controller.targetSensor = &owner;
    MainWindow window;
    window.startup_complete();
    const QStringList controls = {"action_Colorimeter_Window",
                                  "action_Generate_ICC_Profile",
                                  "actionValidate_Calibration",
                                  "action_Ambient_Light_Measurement",
                                  "main_Calibrate_Open_MCS_pushButton",
                                  "actionOpen_Previous_Calibration",
                                  "actionMonitor_Settings",
                                  "action_Calibrate",
                                  "main_Calibrate__pushButton"};
    QStringList shown;
    for (const QString &name : controls) {
        QObject *control = window.findChild<QObject *>(name);
        QVERIFY2(control, qPrintable(name));
        // Read as a property because the list mixes actions and push buttons, whose common base
        // QObject has no isEnabled().
        if (control->property("enabled").toBool())
            shown << name;
    }
    for (QAction *added : window.control<QMenu>("menu_Tools")->actions()) {
        // Named actions of this menu are skipped, so those in the list above are not counted
        // twice.
        if (added->objectName().isEmpty() && added->isEnabled())
            shown << added->text();
    }
    // The rows join their groups in another order than the controls are visited, so both lists are
    // sorted before they are compared.
    std::sort(shown.begin(), shown.end());
    std::sort(enabled.begin(), enabled.end());
    QCOMPARE(shown, enabled);
    // The owner is destroyed before the shell, which was declared earlier, so the controller must
    // not keep pointing to it.
    shell.controller.targetSensor = nullptr;
}

void TestMainWindowDisplays::informationWindow()
{
    VindelDesk desk;
    desk.calibrated();
    MainWindow window;
    // Set before start-up, because the title is filled in then even though the window is still
    // hidden.
    information_window = new LW_Information_Dialog(&window);
    window.startup_complete();
    QVERIFY(information_window->windowTitle().contains(QStringLiteral("Display 1 - Vindel 27")));
    QVERIFY(!information_window->isVisible());

    window.show_information_dialog();
    QVERIFY(information_window->isVisible());
    window.displays()->setCurrentIndex(1);
    QVERIFY(information_window->windowTitle().contains(QStringLiteral("Display 2 - KV-3210U")));
    // The same command shows and hides the window, so the second call closes it.
    window.show_information_dialog();
    QVERIFY(!information_window->isVisible());
    // The pointer is global: it is cleared after the delete so that later tests do not find a
    // destroyed window. Deleting the dialog also takes it out of its parent's children, so the
    // main window does not delete it again.
    delete information_window;
    information_window = nullptr;
}

void TestMainWindowDisplays::osdLockLevelFromThePreferences_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lockA");
    QTest::addColumn<int>("lockB");
    // Everything locked: the Vindel writes 0xE3 = 0 and 0xFB = 1.
    QTest::newRow("lock level changed") << "preferences_OSDLock_LockAll_radioButton" << 0 << 1;
    // Only another setting changed: the monitors are not written.
    QTest::newRow("another setting") << "preferences_OSDLock_DontLock_radioButton" << 7 << 7;
}

void TestMainWindowDisplays::osdLockLevelFromThePreferences()
{
    QFETCH(QString, button);
    QFETCH(int, lockA);
    QFETCH(int, lockB);
    VindelDesk desk;
    desk.calibrated();
    // The USB monitor's calibration is switched off: its menu is left alone.
    Calibration usb = calibrationOf(desk.shell.monitors.GetMonitorData(1));
    usb.result.SetIsCalibrationOn(false);
    storeRecord(desk.shell, usb);
    // Starting from level 0 makes "lock all" a change, while choosing "don't lock" leaves the
    // level as it was.
    desk.shell.preferences.SetOSDLockLevel(0);
    for (lumenvale::sim::SimulatedMonitor *monitor : {&desk.vindel, &desk.usb}) {
        // 7 is a marker that none of the lock states writes, so a monitor still holding it was not
        // touched, neither by start-up nor by the preferences.
        monitor->mutableState().vcp[kOsdLockA] = 7;
        monitor->mutableState().vcp[kOsdLockB] = 7;
    }
    MainWindow window;
    window.startup_complete();

    auto seen = answerModalsInTurn(
        {{"LW_Preferences_Dialog", [button](QWidget *dialog) {
              dialog->findChild<QRadioButton *>(button)->click();
              auto *period = dialog->findChild<QComboBox *>(
                  QStringLiteral("preferences_RecalibrationPeriod_comboBox"));
              // Changes a second setting in both rows, so that accepting the dialog has something
              // to store even when the lock level stays the same.
              period->setCurrentIndex(period->count() - 1);
              dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
          }}});
    window.preferences();
    seen->stop();
    QCOMPARE(*seen, QStringList {"LW_Preferences_Dialog"});
    // Shows that OK took effect, so untouched lock values cannot be explained by a dialog that
    // stored nothing.
    QVERIFY(desk.shell.preferences.RecalibrationPeriod != 14);
    QCOMPARE(desk.vcp(kOsdLockA), lockA);
    QCOMPARE(desk.vcp(kOsdLockB), lockB);
    QCOMPARE(vcpOf(desk.usb, kOsdLockA), 7);
    QCOMPARE(vcpOf(desk.usb, kOsdLockB), 7);
}

QTEST_MAIN(TestMainWindowDisplays)
#include "tst_main_window_displays.moc"
