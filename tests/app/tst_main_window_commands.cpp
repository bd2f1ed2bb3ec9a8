// The main window's commands that open the program's other dialogs, on a
// simulated desk in this process: which dialog each runs and with which
// parent, that desktop changes wait while a dialog that uses the monitors is
// open, the sensor's mode around the ambient light measurement, the display
// list after the display configuration, the test patterns, and the
// diagnostics dialog collecting from the program's monitors.

#include "main_window_fixture.h"
#include "measure/sensors/target_sensor.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/reports/lw_diagnostics_dialog.h"
#include "ui/widgets/sensor_setup.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainwindowtest;

namespace {

// What a test saw of the dialog a command ran.
struct SeenDialog
{
    bool shown = false;
    QWidget *parent = nullptr;
    bool blocked = false;
    bool pendingAfterChange = false;
};

// Answers the dialog of class `className`: records what the test checks,
// tells the window of a desktop change, then presses `button` of its button
// box (or rejects it without one).
ModalAnswer recordAndClose(const char *className, LW_Main_Dialog *window,
                           std::shared_ptr<SeenDialog> seen,
                           QDialogButtonBox::StandardButton button = QDialogButtonBox::Cancel)
{
    return {className, [window, seen, button](QWidget *modal) {
                seen->shown = true;
                seen->parent = modal->parentWidget();
                seen->blocked = window->deviceChangesBlocked();
                window->desktop_resized(0);
                seen->pendingAfterChange = window->deviceChangePending();
                auto *box = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                if (box && box->button(button))
                    box->button(button)->click();
                else
                    static_cast<QDialog *>(modal)->reject();
            }};
}

// A sensor that needs its zero calibration before every measurement, so
// that the preparation dialog runs.
class ZeroCalSensor : public StubSensor
{
public:
    bool SupportsZeroCal() override { return true; }
    bool IsZeroCalibrated() override { return false; }
};

// A Vindel 27 and a KV-3210U on USB, with the window after start-up and the
// second display chosen.
struct SecondDisplayChosen
{
    SecondDisplayChosen()
    {
        shell.addI2c("vindel.json", QStringLiteral("vindel"));
        shell.addUsb("kv-3210u.json", QStringLiteral("usb"));
        shell.detect();
        window = std::make_unique<MainWindow>();
        window->startup_complete();
        window->displays()->setCurrentIndex(1);
    }
    ShellDesk shell;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dialogsThatUseTheMonitors_data();
    void dialogsThatUseTheMonitors();
    void about();
    void diagnostics();
    void ambientLight_data();
    void ambientLight();
    void displayConfiguration_data();
    void displayConfiguration();
    void testPatternsOpenAndClose();
    void redetectionWaitsForAModalWindow();

private:
    QTemporaryDir m_home;
};

void TestMainWindowCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestMainWindowCommands::init()
{
    clearFolders();
}

void TestMainWindowCommands::dialogsThatUseTheMonitors_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("ownParent"); // the main window is the dialog's parent
    QTest::newRow("monitor settings") << "monitor_settings_dialog"
                                      << "lw_monitor_settings_dialog" << true;
    QTest::newRow("six-axis trim") << "six_axis_color_dlg"
                                   << "lw_six_axis_color_adjust_dialog" << true;
    QTest::newRow("internal calibration") << "onUpdateInternalCalibration"
                                          << "lw_update_internal_calibration_dialog" << false;
}

void TestMainWindowCommands::dialogsThatUseTheMonitors()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(bool, ownParent);
    ShellDesk shell;
    shell.addI2c("dastel-t10.json", QStringLiteral("dastel"));
    shell.detect();
    MainWindow window;
    window.startup_complete();
    const QByteArray className = dialog.toLatin1();
    auto seenDialog = std::make_shared<SeenDialog>();
    auto seen = answerModalsInTurn({recordAndClose(className.constData(), &window, seenDialog)});
    QVERIFY(QMetaObject::invokeMethod(&window, command.toLatin1().constData()));
    seen->stop();
    QCOMPARE(*seen, QStringList {dialog});
    QCOMPARE(seenDialog->parent, ownParent ? static_cast<QWidget *>(&window) : nullptr);
    // A desktop change while the dialog runs waits for it.
    QVERIFY(seenDialog->blocked);
    QVERIFY(seenDialog->pendingAfterChange);
    QVERIFY(!window.deviceChangesBlocked());
}

void TestMainWindowCommands::about()
{
    MainWindow window;
    auto seenDialog = std::make_shared<SeenDialog>();
    auto seen = answerModalsInTurn({recordAndClose("LW_About_Dialog", &window, seenDialog)});
    window.about();
    seen->stop();
    QCOMPARE(*seen, QStringList {"LW_About_Dialog"});
    QCOMPARE(seenDialog->parent, &window);
}

void TestMainWindowCommands::diagnostics()
{
    SecondDisplayChosen desk;
    QPointer<QWidget> opened;
    QWidget *parent = desk.window.get();
    QString report;
    auto seen =
        answerModalsInTurn({{"lw_diagnostics_dialog", [&](QWidget *modal) {
                                 opened = modal;
                                 parent = modal->parentWidget();
                                 const auto button = [modal](const char *name) {
                                     return modal->findChild<QPushButton *>(QLatin1String(name));
                                 };
                                 button("start_pushButton")->click();
                                 report = static_cast<lw_diagnostics_dialog *>(modal)->fullReport();
                                 button("ok_pushButton")->click();
                             }}});
    QAction *command = nullptr;
    for (QAction *action : desk.window->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("Diagnostics..."))
            command = action;
    }
    QVERIFY(command);
    command->trigger();
    seen->stop();
    QCOMPARE(*seen, QStringList {"lw_diagnostics_dialog"});
    QCOMPARE(parent, nullptr);
    // Gone once the command returned.
    QVERIFY(opened.isNull());
    // What it collected came from the desk's two monitors.
    QVERIFY2(report.contains(QLatin1String("Enumerated 2 displays<br>")), qPrintable(report));
    QVERIFY(report.contains(QLatin1String("&nbsp;Supported model: 362f2301</b><br>")));
    QVERIFY(report.contains(QLatin1String("VCP Values:<br>")));
    QVERIFY(report.endsWith(QLatin1String("</html>")));
}

void TestMainWindowCommands::ambientLight_data()
{
    QTest::addColumn<bool>("prepared"); // the sensor preparation accepted
    QTest::newRow("prepared") << true;
    QTest::newRow("preparation cancelled") << false;
}

void TestMainWindowCommands::ambientLight()
{
    QFETCH(bool, prepared);
    ShellDesk shell;
    shell.addI2c("vindel.json", QStringLiteral("vindel"));
    shell.detect();
    CTargetSensor owner;
    auto *sensor = new ZeroCalSensor;
    sensor->connected = true;
    owner.sensor = sensor;
    shell.controller.targetSensor = &owner;
    // The shell's sensor steps take the process's sensor owner.
    CTargetSensor *previousOwner = pTargetSensor;
    pTargetSensor = &owner;
    QList<bool> preparations; // the ambient flag of each preparation
    CSensor::typeSensorMeasurementMode modeWhilePreparing = CSensor::kModeDisplay;
    SensorPreparationDialogs dialogs;
    dialogs.prepareSensor = [&](bool ambient, bool, QWidget *) {
        preparations << ambient;
        modeWhilePreparing = sensor->GetSensorMeasurementMode();
        return prepared;
    };
    SetSensorPreparationDialogs(dialogs);
    MainWindow window;
    window.startup_complete();

    auto seenDialog = std::make_shared<SeenDialog>();
    CSensor::typeSensorMeasurementMode modeWhileOpen = CSensor::kModeDisplay;
    auto seen = answerModalsInTurn({{"LW_Ambient_Light_Measurement_Dialog", [&](QWidget *modal) {
                                         modeWhileOpen = sensor->GetSensorMeasurementMode();
                                         recordAndClose("", &window, seenDialog).answer(modal);
                                     }}});
    window.show_Ambient_Light_Measurement_dialog();
    seen->stop();
    SetSensorPreparationDialogs({});
    shell.controller.targetSensor = nullptr;
    pTargetSensor = previousOwner;

    QCOMPARE(preparations, QList<bool> {true});
    QCOMPARE(modeWhilePreparing, CSensor::kModeAmbientLight);
    QCOMPARE(seenDialog->shown, prepared);
    if (prepared) {
        QCOMPARE(modeWhileOpen, CSensor::kModeAmbientLight);
        QVERIFY(seenDialog->blocked);
    }
    // Back to measuring the display either way.
    QCOMPARE(sensor->GetSensorMeasurementMode(), CSensor::kModeDisplay);
    QVERIFY(!window.deviceChangesBlocked());
}

void TestMainWindowCommands::displayConfiguration_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<int>("selected");
    // OK rebuilds the list and chooses the first display that answers.
    QTest::newRow("ok") << QDialogButtonBox::Ok << 0;
    // Cancel leaves the list as it is.
    QTest::newRow("cancel") << QDialogButtonBox::Cancel << 1;
}

void TestMainWindowCommands::displayConfiguration()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(int, selected);
    SecondDisplayChosen desk;
    ShellDesk &shell = desk.shell;
    MainWindow &window = *desk.window;
    QCOMPARE(shell.targetDisplay.GetMonitorData().modelName, QStringLiteral("KV-3210U"));

    auto seenDialog = std::make_shared<SeenDialog>();
    auto seen = answerModalsInTurn(
        {recordAndClose("LW_Display_Configuration_Dialog", &window, seenDialog, button)});
    window.onDisplayConfiguration();
    seen->stop();
    QCOMPARE(*seen, QStringList {"LW_Display_Configuration_Dialog"});
    QCOMPARE(seenDialog->parent, &window);
    QCOMPARE(window.displays()->currentIndex(), selected);
    QCOMPARE(window.displays()->count(), 2);
    QCOMPARE(shell.targetDisplay.GetMonitorData().screenIndex, selected);
}

void TestMainWindowCommands::testPatternsOpenAndClose()
{
    ShellDesk shell;
    CTestPatternManager patterns;
    shell.controller.testPatternManager = &patterns;
    MainWindow window;
    QAction *action = window.control<QMenu>("menu_Tools")
                          ->findChild<QAction *>(QStringLiteral("action_Test_Pattern"));
    if (!action)
        action = window.findChild<QAction *>(QStringLiteral("action_Test_Pattern"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    action->trigger();
    // One window on every screen, with the controls, pattern 0, no parent.
    QCOMPARE(patterns.windows().size(), QGuiApplication::screens().size());
    QVERIFY(patterns.isVisible());
    for (auto *pattern : patterns.windows())
        QVERIFY(!pattern->parentWidget());
    action->trigger();
    QVERIFY(!patterns.isVisible());
    shell.controller.testPatternManager = nullptr;
}

void TestMainWindowCommands::redetectionWaitsForAModalWindow()
{
    SecondDisplayChosen desk;
    ShellDesk &shell = desk.shell;
    MainWindow &window = *desk.window;
    // The wait after a change ends while a modal window runs (a restore of
    // a history file, an editor): nothing is detected, the change waits.
    QDialog modal(&window);
    bool pending = false;
    QTimer::singleShot(0, &modal, [&] {
        window.update_on_device_changed();
        pending = window.deviceChangePending();
        modal.reject();
    });
    modal.exec();
    QVERIFY(pending);
    QCOMPARE(window.displays()->currentIndex(), 1);
    QCOMPARE(shell.targetDisplay.GetMonitorData().modelName, QStringLiteral("KV-3210U"));
}

QTEST_MAIN(TestMainWindowCommands)
#include "tst_main_window_commands.moc"
