// The application controller: the model objects it owns, config.dat, and the
// start-up on a simulated desk in this process (two offscreen screens): the
// splash screen, both detections, the main window or the login-time check.

#include "../measure/sensors/stub_sensor.h"
#include "app/lw_main_dialog.h"
#include "app/master_control.h"
#include "display/ddc/monapi2.h"
#include "display/monitor_database.h"
#include "measure/profile/profile_name_request.h"
#include "measure/sensors/target_sensor.h"
#include "modal_answer.h"
#include "shell_desk.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/dialogs/dialog_services.h"
#include "ui/reports/lw_information_dialog.h"
#include "ui/widgets/sensor_setup.h"

#include <QDir>
#include <QFile>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// The settings a start-up test begins with, written as preferences.dat.
void storeSettings(unsigned char checkOnLaunch)
{
    CPreferences prefs;
    prefs.SetCheckCalibrationStatusOnLaunch(checkOnLaunch);
    prefs.SetAutoCheckForUpdates(false);
}

// A sensor that can tell display gamuts apart and wants a zero calibration;
// it records what it is told of the screen.
class GamutSensor : public StubSensor
{
public:
    int SetScreenType(typeSensorScreen screen,
                      CTargetDisplay::typeMonitorColorGamutType gamut) override
    {
        screenTold = screen;
        gamutTold = gamut;
        return 0;
    }
    bool GetSensorSupportsDisplayGamutSelection() override { return true; }
    bool SupportsZeroCal() override { return true; }
    bool IsZeroCalibrated() override { return false; }

    int screenTold = -1;
    int gamutTold = -2;
};

// Runs the event loop until `done` holds (checked every 10 ms) or the
// deadline passes; false on the deadline.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace

class TestMasterControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ownsTheSettingsOfTheRun();
    void keepsTheMonitorRecordsInConfigDat();
    void makesAndTakesBackTheProcessObjects();
    void testPatternsUseTheMonitorListsScreens();
    void sensorStepsOpenTheSensorDialogs();
    void opensOnlyWhenBothDetectionsAreDone_data();
    void opensOnlyWhenBothDetectionsAreDone();
    void startupShowsTheMainWindowAfterDetection();
    void splashShowsDetectedNamesAsText();
    void loginTimeRunChecksTheDisplaysAndEnds_data();
    void loginTimeRunChecksTheDisplaysAndEnds();

private:
    QTemporaryDir m_home;
    QString m_folder;
};

void TestMasterControl::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    m_folder = m_home.path() + QStringLiteral("/Kyv/Lumenvale II");
}

void TestMasterControl::init()
{
    QDir(m_folder).removeRecursively();
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void TestMasterControl::ownsTheSettingsOfTheRun()
{
    const QString file = m_folder + QStringLiteral("/preferences.dat");
    {
        MasterControl control;
        CPreferences *prefs = control.GetPreferences();
        QVERIFY(prefs);
        QCOMPARE(control.GetPreferences(), prefs); // the same object, not a copy
        QCOMPARE(prefs->LuminanceUnits, 0);
        prefs->SetLuminanceUnits(1);
        prefs->SetDontShowAgainMessageSet(3);
    }
    // The settings were written as the controller went away, and the next
    // controller starts with them.
    QVERIFY(QFile::exists(file));
    MasterControl next;
    QCOMPARE(next.GetPreferences()->LuminanceUnits, 1);
    QVERIFY(next.GetPreferences()->IsDontShowAgainMessageSet(3));
    next.GetPreferences()->SetWritePreferencesOnClose(false);
}

void TestMasterControl::keepsTheMonitorRecordsInConfigDat()
{
    const QString file = m_folder + QStringLiteral("/config.dat");
    _MonitorTrackerRecord record;
    record.vendorProductCode = 0x9E6D5B08;
    record.serialNumber = QStringLiteral("SN-1");
    record.target.luminance = 140.0;
    {
        MasterControl control;
        control.GetPreferences()->SetWritePreferencesOnClose(false);
        // A first run: nothing stored, so the monitors are mapped afresh.
        QVERIFY(control.GetConfigReadFailed());
        QCOMPARE(control.GetMasterControlFileNameAndPath(), file);
        QVERIFY(control.GetMultiMonitor());

        // Stored at once, not only when the controller goes.
        QCOMPARE(control.GetMonitorTracker()->UpdateMonitorTrackerRecord(record), 0);
        QVERIFY(QFile::exists(file));
        MasterControl reader;
        reader.GetPreferences()->SetWritePreferencesOnClose(false);
        QVERIFY(!reader.GetConfigReadFailed());
        _MonitorTrackerRecord found;
        found.vendorProductCode = record.vendorProductCode;
        found.serialNumber = QStringLiteral("sn-1");
        QCOMPARE(reader.GetMonitorTracker()->GetMonitorTrackerRecord(found), 0);
        QCOMPARE(found.target.luminance, 140.0);
    }
    QVERIFY(QFile::exists(file));
}

void TestMasterControl::makesAndTakesBackTheProcessObjects()
{
    QVERIFY(!pCMonAPIDummy);
    QVERIFY(!pTargetSensor);
    {
        MasterControl control;
        control.GetPreferences()->SetWritePreferencesOnClose(false);
        QVERIFY(pCMonAPIDummy);
        QVERIFY(pTargetSensor);
        QCOMPARE(control.GetTargetSensor(), pTargetSensor);
        QVERIFY(control.GetTargetDisplay());
        QVERIFY(control.GetTestPatternManager());
        // Nothing of the start-up exists before Startup.
        QVERIFY(!control.mainWindow());
        QVERIFY(!control.splashScreen());
        QVERIFY(!test_pattern_window);
        QVERIFY(!information_window);
        // The profile writer asks through the shell's dialog.
        QVERIFY(GetProfileNameRequest());
    }
    QVERIFY(!pCMonAPIDummy);
    QVERIFY(!pTargetSensor);
    QVERIFY(!GetProfileNameRequest());
}

void TestMasterControl::testPatternsUseTheMonitorListsScreens()
{
    MasterControl control;
    control.GetPreferences()->SetWritePreferencesOnClose(false);
    CTestPatternManager *patterns = control.GetTestPatternManager();
    // Before the desktop is enumerated the monitor list has no screens, so
    // there is nowhere to show a pattern, though the toolkit knows two.
    patterns->show_display(-1, false, 5, nullptr);
    QVERIFY(patterns->windows().isEmpty());

    QCOMPARE(control.GetMultiMonitor()->EnumerateDesktop(), 0);
    patterns->show_display(1, false, 5, nullptr);
    QCOMPARE(patterns->windows().size(), 1);
    QCOMPARE(patterns->windows().at(0)->geometry(),
             control.GetMultiMonitor()->GetMonitorData(1).desktopRect);
    patterns->close();
}

void TestMasterControl::sensorStepsOpenTheSensorDialogs()
{
    MasterControl control;
    control.GetPreferences()->SetWritePreferencesOnClose(false);
    MasterControlServices *previous = pMasterControl;
    pMasterControl = &control;
    auto *sensor = new GamutSensor;
    pTargetSensor->sensor = sensor;

    // The target display's gamut is unknown: the display technology dialog
    // asks, and its first entry is a standard-gamut LCD.
    QString asked;
    answerNextModal([&asked](QWidget *dialog) {
        asked = QLatin1String(dialog->metaObject()->className());
        static_cast<QDialog *>(dialog)->accept();
    });
    QCOMPARE(SetupSensorToCurrentDisplayTypeAndColorGamut(nullptr), 0);
    QCOMPARE(asked, QStringLiteral("lw_select_display_technology_type_dialog"));
    QCOMPARE(sensor->screenTold, int(CSensor::kScreenLCD));
    QCOMPARE(sensor->gamutTold, int(CTargetDisplay::kGamutStandardCCFL));

    // A sensor that wants its zero calibration gets the preparation dialog.
    answerNextModal([&asked](QWidget *dialog) {
        asked = QLatin1String(dialog->metaObject()->className());
        static_cast<QDialog *>(dialog)->reject();
    });
    QCOMPARE(DoSensorSetupDialog(false, false, nullptr), -1);
    QCOMPARE(asked, QStringLiteral("lw_color_sensor_setup_dialog"));
    pMasterControl = previous;
}

void TestMasterControl::opensOnlyWhenBothDetectionsAreDone_data()
{
    QTest::addColumn<bool>("sensorFirst");
    QTest::newRow("sensor first") << true;
    QTest::newRow("monitors first") << false;
}

void TestMasterControl::opensOnlyWhenBothDetectionsAreDone()
{
    QFETCH(bool, sensorFirst);
    MasterControl control;
    control.GetPreferences()->SetWritePreferencesOnClose(false);
    QSignalSpy complete(&control, &MasterControl::startup_complete);
    if (sensorFirst)
        control.sensorDetectionCompleteIn();
    else
        control.monitorDetectionCompleteIn();
    QVERIFY(!control.isOpened());
    QCOMPARE(complete.size(), 0);
    if (sensorFirst)
        control.monitorDetectionCompleteIn();
    else
        control.sensorDetectionCompleteIn();
    QVERIFY(control.isOpened());
    QCOMPARE(complete.size(), 1);
    // Acts once.
    control.readyToOpen();
    control.sensorDetectionCompleteIn();
    QCOMPARE(complete.size(), 1);
}

void TestMasterControl::startupShowsTheMainWindowAfterDetection()
{
    storeSettings(0); // no display check at launch
    SeamDesk desk;
    desk.addI2c("kv-2760.json", QStringLiteral("left"));
    desk.addUsb("kv-3210u.json", QStringLiteral("right"));

    MasterControl control;
    MasterControlServices *previous = pMasterControl;
    pMasterControl = &control;
    QStringList order;
    connect(&control, &MasterControl::startup_complete, this, [&] { order << "complete"; });
    connect(&control, &MasterControl::start_check_display_settings, this,
            [&] { order << "check displays"; });
    connect(&control, &MasterControl::start_check_calibration_sensor, this,
            [&] { order << "check sensor"; });
    // No sensor is on this desk: the window asks to look again.
    auto seen = answerNextMessageBox(QMessageBox::Cancel);

    control.Startup(false);
    QVERIFY(control.splashScreen());
    QVERIFY(control.splashScreen()->isVisible());
    QVERIFY(control.splashScreen()->message().contains(QStringLiteral("Detecting displays...")));
    QVERIFY(control.splashScreen()->message().contains(
        QStringLiteral("Detecting calibration sensor...")));
    QVERIFY(control.mainWindow());
    QVERIFY(!control.mainWindow()->isVisible());
    QVERIFY(test_pattern_window);
    QCOMPARE(test_pattern_window->parentWidget(), control.mainWindow());
    QVERIFY(information_window);
    QCOMPARE(information_window->parentWidget(), control.mainWindow());
    // The target dialogs find the run's pattern window through the shell.
    QCOMPARE(dialogServices().testPatternWindow(), test_pattern_window);

    QVERIFY(spinUntil([&] { return control.isOpened(); }));
    QVERIFY(control.mainWindow()->isVisible());
    QVERIFY(!control.splashScreen());
    QCOMPARE(order, QStringList({"complete", "check displays", "check sensor"}));
    // Screen 0's monitor is the target display.
    QCOMPARE(control.GetTargetDisplay()->GetMonitorData().modelName, QStringLiteral("KV-2760"));
    QVERIFY(control.GetTargetDisplay()->pDDCMonitor);
    // A first start maps the monitors to the screens afresh.
    QCOMPARE(control.GetMultiMonitor()->GetMonitorToPortMap(0), 0);
    QCOMPARE(control.GetMultiMonitor()->GetMonitorToPortMap(1), 1);

    QVERIFY(spinUntil([&] { return seen->seen; }));
    QCOMPARE(seen->icon, QMessageBox::Question);
    QCOMPARE(seen->buttons, QMessageBox::Retry | QMessageBox::Cancel);
    QCOMPARE(seen->defaultButton, QMessageBox::Retry);
    QVERIFY(seen->text.startsWith(QStringLiteral("No calibration sensor was detected.")));

    control.GetPreferences()->SetDontShowAgainMessageSet(3); // no exit question
    QVERIFY(control.mainWindow()->close());
    pMasterControl = previous;
}

void TestMasterControl::splashShowsDetectedNamesAsText()
{
    storeSettings(0);
    SeamDesk desk;
    desk.addI2c("kv-2760.json", QStringLiteral("left"));
    MasterControl control;
    control.GetPreferences()->SetWritePreferencesOnClose(false);
    MasterControlServices *previous = pMasterControl;
    pMasterControl = &control;
    // Opened already, so the end of the detections leaves the splash up.
    control.readyToOpen();
    control.Startup(false);
    // Both detections have ended and told what they found: nothing of theirs
    // is still on its way to overwrite the names below.
    QVERIFY(spinUntil([&] { return control.detectionsDone(); }));
    const QString message = control.splashScreen()->message();
    QVERIFY2(message.contains(QStringLiteral("KV-2760"))
                 && message.contains(QStringLiteral("No calibration sensor detected")),
             qPrintable(message));

    // The names come from the monitor and the sensor; the splash's text is
    // rich, and a picture named in them would be loaded.
    control.detectedMonitorIn(QStringLiteral("<img src=\"x\">M & Co"));
    control.detectedSensorIn(QStringLiteral("<b>S</b>"));
    QVERIFY(control.splashScreen());
    QTextDocument shown;
    shown.setHtml(control.splashScreen()->message());
    QVERIFY2(shown.toPlainText().contains(QStringLiteral("Detected <img src=\"x\">M & Co")),
             qPrintable(shown.toPlainText()));
    QVERIFY(shown.toPlainText().contains(QStringLiteral("Detected <b>S</b>")));
    pMasterControl = previous;
}

void TestMasterControl::loginTimeRunChecksTheDisplaysAndEnds_data()
{
    QTest::addColumn<bool>("storeOne");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<bool>("calibrationOnAfter");
    // Not calibrated: the summary says so, and the run ends once it closes.
    QTest::newRow("summary") << false << QList<QMessageBox::StandardButton> {QMessageBox::Ok}
                             << false;
    // A calibration the monitor no longer holds, not reloaded: switched off.
    QTest::newRow("declined") << true << QList<QMessageBox::StandardButton> {QMessageBox::No}
                              << false;
    QTest::newRow("reloaded") << true << QList<QMessageBox::StandardButton> {QMessageBox::Yes}
                              << true;
}

void TestMasterControl::loginTimeRunChecksTheDisplaysAndEnds()
{
    QFETCH(bool, storeOne);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(bool, calibrationOnAfter);
    storeSettings(3);
    SeamDesk desk;
    // A monitor whose class restores and checks the stored calibration; it
    // does not hold it yet.
    desk.addI2c("vindel.json", QStringLiteral("left"));

    _MonitorTrackerRecord record;
    {
        MasterControl control;
        MasterControlServices *previous = pMasterControl;
        pMasterControl = &control;
        QCOMPARE(control.GetMultiMonitor()->EnumerateDesktop(), 0);
        (void)control.GetMultiMonitor()->AutoEnumerate();
        (void)control.GetMultiMonitor()->RepopulateWithDDCCIData();
        const _MonitorData data = control.GetMultiMonitor()->GetMonitorData(0);
        record.vendorProductCode = data.vendorProductCode;
        record.serialNumber = data.serialNumber;
        if (storeOne) {
            record.target = restorableTarget();
            record.result = restorableResult();
            (void)control.GetMonitorTracker()->UpdateMonitorTrackerRecord(record);
        }
        QSignalSpy sensorNews(pTargetSensor, &CTargetSensor::sensorDetectionComplete);
        auto seen = answerMessageBoxes(answers);

        control.Startup(true);
        QVERIFY(control.splashScreen());
        QVERIFY(!control.splashScreen()->message().contains(QStringLiteral("sensor")));
        QVERIFY(!control.mainWindow());
        QVERIFY(!test_pattern_window);
        // The run ends by itself once the check is done.
        bool timedOut = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&timedOut] {
            timedOut = true;
            QCoreApplication::quit();
        });
        watchdog.start(30000);
        QCOMPARE(QCoreApplication::exec(), 0);
        seen->stop();
        QVERIFY(!timedOut);
        QVERIFY(control.isOpened());
        QCOMPARE(int(seen->size()), int(answers.size()));
        QCOMPARE(sensorNews.size(), 0); // no sensor was looked for
        pMasterControl = previous;
    }
    // What the run left in config.dat.
    CMultiMonitor monitors;
    CMonitorTracker records;
    QCOMPARE(ReadMonitorDatabase(m_folder + QStringLiteral("/config.dat"), monitors, records), 0);
    _MonitorTrackerRecord stored;
    stored.vendorProductCode = record.vendorProductCode;
    stored.serialNumber = record.serialNumber;
    const bool found = records.GetMonitorTrackerRecord(stored) >= 0;
    QCOMPARE(found, storeOne);
    QCOMPARE(stored.result.calibrationOn, calibrationOnAfter);
}

QTEST_MAIN(TestMasterControl)
#include "tst_master_control.moc"
