// The main window's Calibrate, Profile and Validate commands, its warm-up
// check and the colorimeter command, on Qt's offscreen platform: the
// calibration window runs a scripted engine; the monitor is a stand-in that
// answers the warm-up questions and records what it is told.

#include "../measure/profile/sample_calibration.h"
#include "../measure/sensors/stub_sensor.h"
#include "app/lw_main_dialog.h"
#include "colour/mcs_file.h"
#include "colour/preferences.h"
#include "display/ddc_monitor.h"
#include "display/monitor_tracker.h"
#include "display/target_display.h"
#include "mcs_fixtures.h"
#include "measure/sensors/target_sensor.h"
#include "modal_answer.h"
#include "scripted_engine.h"
#include "test_controller.h"
#include "ui/calibration/lw_calibrate_dialog.h"
#include "ui/calibration/lw_colorimeter_dialog.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// init() puts this code and serial into the display's monitor record, and calibrated() puts them
// into the results. The tests then fill both into a _MonitorTrackerRecord to look up what a
// command stored.
constexpr quint64 kCode = 0x362F2301;
const QString kSerial = QStringLiteral("23V00401");

// The calibration message opens with this form, without a line break; later lines use the <br>
// forms below. The profile command's message starts with kGreen, so it has a leading <br> even on
// its first line.
const QString kGreenFirst =
    QStringLiteral("<img src=\":/images/Resources/green circle icon.png\">&nbsp;");
const QString kGreen =
    QStringLiteral("<br><img src=\":/images/Resources/green circle icon.png\">&nbsp;");
const QString kRed =
    QStringLiteral("<br><img src=\":/images/Resources/red circle icon.png\">&nbsp;");

class StandInMonitor : public CDDCMonitor
{
public:
    // Writes through the pointer only when the answer is 0, so on an error code the caller's
    // variable keeps what it held.
    int GetRemainingBacklightWarmupTimeSeconds(unsigned int *seconds) override
    {
        if (warmUpAnswer == 0)
            *seconds = remaining;
        return warmUpAnswer;
    }
    bool IsBacklightOnTime30MinSupported() override { return onTimeSupported; }
    int GetBacklightOnTime30Min(unsigned int *value) override
    {
        *value = onTime;
        return 0;
    }
    // Keeps each value passed in, so a test can tell from the list's size whether a command
    // touched the monitor's profile id: none after a plain calibration, one after a calibration
    // with a profile.
    int UpdateEEPROMProfileID(unsigned int seconds) override
    {
        profileIds.append(seconds);
        return 0;
    }
    // These two report success without doing anything, so the steps before and after a calibration
    // cannot be the reason a scripted run fails.
    int PreConfigureMonitorControlsForCalibration() override { return 0; }
    int PostCalibrationConfigureMonitorControls(bool, CAdjustValue) override { return 0; }

    // 0 makes GetRemainingBacklightWarmupTimeSeconds() hand out `remaining`; another value is
    // returned as its error code, and the window then has the 30 minute query to fall back on.
    int warmUpAnswer = 0;
    unsigned int remaining = 0;
    bool onTimeSupported = false;
    unsigned int onTime = 0;
    QList<unsigned int> profileIds;
};

// A sensor with nothing to prepare: no zero calibration, no selector.
class ReadySensor : public StubSensor
{
public:
    bool SupportsZeroCal() override { return false; }
};

// The result a calibration of the stand-in monitor hands back.
CAdjustValue calibrated(double measuredWhite)
{
    // Starts from the sample result and sets the parts the window acts on: validity, the monitor's
    // identity, the calibration switch and the date. measuredWhite sets the white's luminance in
    // cd/m2, which the window compares with the target's intensity; 150.0 is enough for the preset
    // 140, while 127.0 is not.
    CAdjustValue result = sample::result();
    result.valid = true;
    result.vendorProductCode = kCode;
    result.monitorSerial = kSerial;
    result.SetIsCalibrationOn(true);
    result.SetCalibrationDateTime(QDateTime::currentDateTime());
    result.colorValue.uncorrectedWhite = sample::scaled(0.9505, 1.0, 1.089, measuredWhite);
    return result;
}

// Presses Continue in every calibration window that opens, once each.
class ContinueCalibrationWindows : public QObject
{
public:
    // The calibration window is modal and keeps the command from returning, so the button is
    // pressed from a timer, which goes on firing in the window's own event loop. The object has to
    // live for as long as the command runs.
    ContinueCalibrationWindows()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *window = qobject_cast<LW_Calibrate_Dialog *>(QApplication::activeModalWidget());
            // A window that was already continued is skipped, otherwise each tick of 5 ms could
            // press the button again.
            if (!window || !window->isVisible() || window == m_last)
                return;
            auto *button = window->findChild<QPushButton *>(QStringLiteral("continue_pushButton"));
            // A button that is missing or still disabled is not an error; m_last stays unset and
            // the next tick tries again.
            if (!button || !button->isEnabled())
                return;
            // Set before the click, so that a tick arriving while click() is still running finds
            // the window already dealt with.
            m_last = window;
            ++pressed;
            button->click();
        });
        m_timer.start();
    }
    int pressed = 0;

private:
    QTimer m_timer;
    // A QPointer turns null when its window is destroyed, so a later window that happens to get
    // the same address still counts as new.
    QPointer<LW_Calibrate_Dialog> m_last;
};

// Gives bare file names, so callers put the folder in front again before reading one. The list is
// empty when the folder does not exist, which the tests use to show that no history was written.
QStringList historyFiles()
{
    const QDir folder(QDir::homePath() + QStringLiteral("/Kyv/Lumenvale II/Calibration Settings"));
    return folder.entryList({QStringLiteral("*.mcs")}, QDir::Files);
}

// Turns a target and a result into bytes so that two pairs can be compared over everything their
// stream operators write, in one step. The stream version is fixed before the first write, because
// it decides how Qt types are encoded.
QByteArray streamed(const CTargetValue &target, const CAdjustValue &result)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << target << result;
    return bytes;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// gets its own window, records, monitor and sensor. Only the temporary home folder lasts for the
// whole run.
class TestCalibrationCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void warmUpCheck_data();
    void warmUpCheck();
    void warmUpWarningSilencedEvenWhenCancelled();
    void calibrationWithoutProfile();
    void intensityNotReached_data();
    void intensityNotReached();
    void nativeWhiteWithALuminanceIsCalibratedAtMaximum_data();
    void nativeWhiteWithALuminanceIsCalibratedAtMaximum();
    void nonFiniteTargetIsNotCalibrated_data();
    void nonFiniteTargetIsNotCalibrated();
    void failedCalibrationSwitchesTheRecordOff();
    void cancelledCalibration();
    void calibrationWithProfile();
    void profileCommand();
    void validateCommand();
    void measuringCommandsCancelledOrFailed_data();
    void measuringCommandsCancelledOrFailed();
    void colorimeterCommand();

private:
    // Runs `command` with the calibration window continued and the message
    // box answered; the box's record.
    SeenMessageBox run(void (LW_Main_Dialog::*command)());

    QTemporaryDir m_home;
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<CMonitorTracker> m_records;
    std::unique_ptr<CTargetDisplay> m_display;
    std::unique_ptr<CTargetSensor> m_sensorOwner;
    std::unique_ptr<TestController> m_controller;
    std::unique_ptr<ScriptedEngineFactory> m_engines;
    std::unique_ptr<LW_Main_Dialog> m_window;
    // Plain pointers to the objects that m_display and m_sensorOwner hold, kept so that tests can
    // set answers and read what was recorded. init() replaces both for each test.
    StandInMonitor *m_monitor = nullptr;
    StubSensor *m_sensor = nullptr;
};

void TestCalibrationCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    // QDir::homePath() follows HOME on Unix, so preferences, history files and profiles land in
    // the temporary directory. It has to be set before init() builds the first CPreferences.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The expected messages contain numbers such as 140.0, so the decimal separator must not
    // depend on the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCalibrationCommands::init()
{
    // Clears the history of the previous test; several tests count the .mcs files and expect
    // exactly one or none.
    QDir(QDir::homePath() + QStringLiteral("/Kyv")).removeRecursively();
    m_preferences = std::make_unique<CPreferences>();
    // Keeps the settings a test changes in memory, so they are not written out when the object
    // goes and cannot reach the next test.
    m_preferences->SetWritePreferencesOnClose(false);
    // The plain case is a calibration without a profile; calibrationWithProfile() switches this on
    // again for itself.
    m_preferences->SetICCAfterCalibration(false);
    m_records = std::make_unique<CMonitorTracker>();
    m_display = std::make_unique<CTargetDisplay>();
    _MonitorData record = sample::monitor(QRect(0, 0, 800, 600));
    record.vendorProductCode = kCode;
    record.serialNumber = kSerial;
    (void)m_display->SetMonitorData(record);
    m_monitor = new StandInMonitor;
    m_display->pDDCMonitor = m_monitor;
    m_sensorOwner = std::make_unique<CTargetSensor>();
    m_sensor = new ReadySensor;
    m_sensor->connected = true;
    m_sensorOwner->sensor = m_sensor;
    m_controller = std::make_unique<TestController>();
    // The controller gets bare pointers, so the objects behind them must exist first and stay
    // alive until cleanup() has reset the controller.
    m_controller->preferences = m_preferences.get();
    m_controller->monitorTracker = m_records.get();
    m_controller->targetDisplay = m_display.get();
    m_controller->targetSensor = m_sensorOwner.get();
    // The sensor steps of the shell take the process's sensor owner.
    pTargetSensor = m_sensorOwner.get();
    m_engines = std::make_unique<ScriptedEngineFactory>();
    // Built last, when the controller, the global sensor owner and the engine factory are all in
    // place.
    m_window = std::make_unique<LW_Main_Dialog>();
}

void TestCalibrationCommands::cleanup()
{
    // Goes in the reverse order of use: the window first, then the factory and the controller, and
    // only then the objects the controller points to. pTargetSensor is cleared before its sensor
    // owner is destroyed, so it never dangles.
    m_window.reset();
    m_engines.reset();
    pTargetSensor = nullptr;
    m_controller.reset();
    m_sensorOwner.reset();
    m_display.reset();
    m_records.reset();
    m_preferences.reset();
}

// Both helpers are installed before the command starts, because the command returns only after its
// modal windows have closed. Just the first box is handed back. If none appeared, the result is a
// default SeenMessageBox, and the caller's comparison of the text then fails instead of reading an
// empty list.
SeenMessageBox TestCalibrationCommands::run(void (LW_Main_Dialog::*command)())
{
    ContinueCalibrationWindows continuing;
    auto seen = answerMessageBoxes({QMessageBox::Ok});
    (m_window.get()->*command)();
    seen->stop();
    return seen->empty() ? SeenMessageBox() : seen->front();
}

void TestCalibrationCommands::warmUpCheck_data()
{
    // An empty `warning` means that the check passes silently; otherwise it is a part of the text
    // that the warning box must contain.
    QTest::addColumn<int>("answer");
    QTest::addColumn<unsigned int>("remaining");
    QTest::addColumn<bool>("onTimeSupported");
    QTest::addColumn<unsigned int>("onTime");
    QTest::addColumn<QString>("warning");
    // The check treats this code differently from other errors: it moves on to the 30 minute
    // query, and passes if that is not supported either. The -11 of the last row warns although
    // the 30 minute query is unsupported there too.
    const int unsupported = -1027;
    const QString notWarm = QStringLiteral(
        "The display monitor has not yet been powered on continuously for at least 30 minutes");
    // The limit lies between 9 and 10 seconds. The minutes shown are the whole minutes plus one:
    // 10 s gives 0 + 1 = 1, 61 s gives 1 + 1 = 2, and 600 s gives 10 + 1 = 11, not 10.
    QTest::newRow("9 s left") << 0 << 9u << false << 0u << QString();
    QTest::newRow("10 s left") << 0 << 10u << false << 0u
                               << QStringLiteral("wait another 1 minutes");
    QTest::newRow("61 s left") << 0 << 61u << false << 0u
                               << QStringLiteral("wait another 2 minutes");
    QTest::newRow("600 s left") << 0 << 600u << false << 0u
                                << QStringLiteral("wait another 11 minutes");
    QTest::newRow("no warm-up query") << unsupported << 0u << false << 0u << QString();
    QTest::newRow("on for 30 minutes") << unsupported << 0u << true << 1u << QString();
    QTest::newRow("not on for 30 minutes") << unsupported << 0u << true << 0u << notWarm;
    QTest::newRow("query fails") << -11 << 0u << false << 0u << notWarm;
}

void TestCalibrationCommands::warmUpCheck()
{
    QFETCH(int, answer);
    QFETCH(unsigned int, remaining);
    QFETCH(bool, onTimeSupported);
    QFETCH(unsigned int, onTime);
    QFETCH(QString, warning);
    m_monitor->warmUpAnswer = answer;
    m_monitor->remaining = remaining;
    m_monitor->onTimeSupported = onTimeSupported;
    m_monitor->onTime = onTime;
    if (warning.isEmpty()) {
        QCOMPARE(m_window->check_backlight_on_time(), 0);
        return;
    }
    // "Proceed anyway" goes on, Cancel stops.
    for (const bool proceed : {true, false}) {
        // A new record for each pass, shared with the handler, so what the first box left behind
        // cannot satisfy the checks of the second pass.
        auto seen = std::make_shared<SeenMessageBox>();
        answerNextModal([seen, proceed](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            seen->seen = true;
            seen->text = box->text();
            seen->icon = box->icon();
            seen->defaultButton = box->standardButton(box->defaultButton());
            seen->hasCheckBox = box->checkBox() != nullptr;
            for (QAbstractButton *button : box->buttons()) {
                const bool isProceed = button->text() == QStringLiteral("Proceed anyway");
                if (isProceed)
                    QCOMPARE(box->buttonRole(button), QMessageBox::YesRole);
                // Clicks the first button that fits the pass: "Proceed anyway" when proceed is
                // true, and the first button that is not it when proceed is false. The handler
                // returns straight after the click, as the box is closing by then.
                if (isProceed == proceed) {
                    button->click();
                    return;
                }
            }
        });
        QCOMPARE(m_window->check_backlight_on_time(), proceed ? 0 : -1);
        // The handler runs only if a modal window opened, so this shows that the return value came
        // from an answered box and not from a check that skipped the warning.
        QVERIFY(seen->seen);
        QVERIFY2(seen->text.contains(warning), qPrintable(seen->text));
        QCOMPARE(seen->icon, QMessageBox::Warning);
        QCOMPARE(seen->defaultButton, QMessageBox::Cancel);
        QVERIFY(seen->hasCheckBox);
    }
}

void TestCalibrationCommands::warmUpWarningSilencedEvenWhenCancelled()
{
    // warmUpAnswer is still 0, so the monitor reports 300 seconds left and the first check has to
    // warn.
    m_monitor->remaining = 300;
    auto seen = answerNextMessageBox(QMessageBox::Cancel, true);
    QCOMPARE(m_window->check_backlight_on_time(), -1);
    QVERIFY(seen->seen);
    // The choice not to see the warning again is stored even though the box was cancelled and the
    // check returned -1.
    QVERIFY(m_preferences->IsDontShowAgainMessageSet(2));
    // The monitor still reports 300 seconds, but the silenced warning now lets the check pass with
    // 0, as if the user had chosen to proceed.
    QCOMPARE(m_window->check_backlight_on_time(), 0);
}

void TestCalibrationCommands::calibrationWithoutProfile()
{
    const CAdjustValue result = calibrated(150.0);
    // The script runs in place of the measuring engine. It fills adjustValue before it emits
    // CalibrationComplete, so the result is in place for whoever handles the signal.
    m_engines->setScript([result](ScriptedEngine &e, unsigned int) {
        e.adjustValue = result;
        emit e.CalibrationComplete();
    });
    const SeenMessageBox box = run(&LW_Main_Dialog::calibrate);
    QCOMPARE(m_engines->made, 1);
    // The measured 150 cd/m2 lies above the preset 140, so no line about the intensity follows.
    QCOMPARE(box.text, kGreenFirst + QStringLiteral("Calibration complete"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(!box.informativeText.isEmpty()); // the countdown
    QVERIFY(m_monitor->profileIds.isEmpty());

    // One history file, and the record, of the preset target and the result.
    const CTargetValue target = m_window->currentTarget();
    const QStringList files = historyFiles();
    QCOMPARE(files.size(), 1);
    CTargetValue fileTarget;
    CAdjustValue fileResult;
    QCOMPARE(ReadMCSFile(QDir::homePath()
                             + QStringLiteral("/Kyv/Lumenvale II/Calibration Settings/")
                             + files.front(),
                         fileTarget, fileResult),
             0);
    // The window's result is the engine's (its unset curves come back from an
    // assignment as initialised ones, so the records are compared with it).
    const CAdjustValue current = m_window->currentResult();
    QCOMPARE(current.calibrationDateTime, result.calibrationDateTime);
    QCOMPARE(current.colorValue.uncorrectedWhite, result.colorValue.uncorrectedWhite);
    QCOMPARE(current.colorValue.correctedWhite, result.colorValue.correctedWhite);
    // The file is compared with what the window holds now, byte for byte, so a field lost in
    // writing or reading the .mcs file shows up here.
    QCOMPARE(streamed(fileTarget, fileResult), streamed(target, current));
    _MonitorTrackerRecord record;
    // The code and serial serve as the key. GetMonitorTrackerRecord() fills in the target and
    // result of the matching record, and its value of 0 or more means that one was found.
    record.vendorProductCode = kCode;
    record.serialNumber = kSerial;
    QVERIFY(m_records->GetMonitorTrackerRecord(record) >= 0);
    QCOMPARE(streamed(record.target, record.result), streamed(target, current));
}

void TestCalibrationCommands::intensityNotReached_data()
{
    QTest::addColumn<double>("measured");
    QTest::addColumn<bool>("reported");
    // The preset target asks for 140 cd/m2.
    QTest::newRow("127 cd/m2") << 127.0 << true;
    // Together with the row above this places the limit between 127 and 128 for a target of 140,
    // so a shortfall of 12 cd/m2 is still accepted in silence.
    QTest::newRow("128 cd/m2") << 128.0 << false;
    // A luminance of 0 means there is no measurement to judge, so it must not be reported as a
    // missed target.
    QTest::newRow("nothing measured") << 0.0 << false;
}

void TestCalibrationCommands::intensityNotReached()
{
    QFETCH(double, measured);
    QFETCH(bool, reported);
    // The rows and the expected text are worked out for 140; if the preset changes, the test stops
    // here and not at a puzzling difference in the message.
    QCOMPARE(m_window->currentTarget().luminance, 140.0);
    const CAdjustValue result = calibrated(measured);
    m_engines->setScript([result](ScriptedEngine &e, unsigned int) {
        e.adjustValue = result;
        emit e.CalibrationComplete();
    });
    const SeenMessageBox box = run(&LW_Main_Dialog::calibrate);
    QString expected = kGreenFirst + QStringLiteral("Calibration complete");
    // The suggested limit is the measured luminance itself with one decimal, so the 127 row
    // expects "below 127.0 cd/m2".
    if (reported)
        expected += kRed
            + QStringLiteral("Target Intensity of 140.0 cd/m2 could not be achieved with "
                             "the current settings. Choose an Intensity value below %1 "
                             "cd/m2.")
                  .arg(measured, 0, 'f', 1);
    QCOMPARE(box.text, expected);
}

void TestCalibrationCommands::nativeWhiteWithALuminanceIsCalibratedAtMaximum_data()
{
    // How a target with the native white point and 120 cd/m2 became the
    // window's: from a target file (told as it is opened), or from a history
    // file (told when the calibration is asked for).
    QTest::addColumn<bool>("fromHistory");
    QTest::newRow("target file opened") << false;
    QTest::newRow("history file loaded") << true;
}

void TestCalibrationCommands::nativeWhiteWithALuminanceIsCalibratedAtMaximum()
{
    QFETCH(bool, fromHistory);
    CTargetValue crafted = m_window->currentTarget();
    crafted.name = QStringLiteral("Native 120");
    // A colour temperature of 0 stands for the native white point; isNative() is checked on the
    // engine's target further down.
    crafted.whitePoint = CColorTemperature(0);
    crafted.intensityType = CTargetValue::IntensityValue;
    crafted.luminance = 120.0;
    // A native-white calibration leaves the display at its maximum.
    const CAdjustValue result = calibrated(349.5);

    // Receives the box that explains the change, whichever way the target came in. For the target
    // file pressButton() fills it, for the history file it is copied from the calibration's boxes.
    auto told = std::make_shared<SeenMessageBox>();
    if (fromHistory) {
        const QString path = QDir::homePath() + QStringLiteral("/native.mcs");
        QVERIFY(mcsfixture::writeHistory(path, crafted, result));
        // Restored as it stands: the window takes the file's target.
        auto seen = answerModalsInTurn({});
        (void)m_window->LoadMCSFile(path);
        seen->stop();
        // An empty list shows that loading opened no modal window, so the user has not been told
        // yet.
        QCOMPARE(*seen, QStringList());
        QCOMPARE(m_window->currentTarget().name, crafted.name);
        // The target keeps its contradictory pair of native white and a fixed luminance until a
        // calibration is asked for.
        QCOMPARE(int(m_window->currentTarget().intensityType), int(CTargetValue::IntensityValue));
    } else {
        const QString path = QDir::homePath() + QStringLiteral("/Native 120.tgt");
        QCOMPARE(crafted.WriteFile(path), 0);
        // Two modal windows are expected in this order: the file dialog, which gets the path, and
        // then the box about the native white point.
        auto seen = answerModalsInTurn({chooseFile(path), pressButton(QMessageBox::Ok, told)});
        m_window->on_main_Target_Open_pushButton_clicked();
        seen->stop();
        QCOMPARE(seen->size(), 2);
    }

    m_engines->setScript([result](ScriptedEngine &e, unsigned int) {
        e.adjustValue = result;
        emit e.CalibrationComplete();
    });
    SeenMessageBox message;
    {
        ContinueCalibrationWindows continuing;
        // One box, the completion message, is expected after the target file. After the history
        // file there are two, because the explanation comes up first, when calibrate() starts.
        QList<QMessageBox::StandardButton> buttons {QMessageBox::Ok};
        if (fromHistory)
            buttons << QMessageBox::Ok;
        auto seen = answerMessageBoxes(buttons);
        m_window->calibrate();
        seen->stop();
        // Checked before front() and back() are used; it also catches a repeated explanation in
        // the target file case.
        QCOMPARE(int(seen->size()), buttons.size());
        if (fromHistory)
            *told = seen->front();
        message = seen->back();
    }
    QVERIFY2(told->text.contains(QStringLiteral("Native white point"))
                 && told->text.contains(QStringLiteral("120.0 cd/m2")),
             qPrintable(told->text));

    // The calibration aimed at the maximum, and its records say so.
    QCOMPARE(m_engines->made, 1);
    // This is the target the engine was given, so it shows that the switch to maximum happened
    // before the job and not only in the records afterwards.
    QCOMPARE(int(m_engines->lastTarget.intensityType), int(CTargetValue::IntensityMaximum));
    QVERIFY(m_engines->lastTarget.whitePoint.isNative());
    QCOMPARE(message.text, kGreenFirst + QStringLiteral("Calibration complete"));
    QCOMPARE(int(m_window->currentTarget().intensityType), int(CTargetValue::IntensityMaximum));
    // The target remembered for the calibration has to match the one on screen, so the window's
    // own target must change along with the engine's.
    QVERIFY(m_window->calibratedTarget() == m_window->currentTarget());
    _MonitorTrackerRecord record;
    record.vendorProductCode = kCode;
    record.serialNumber = kSerial;
    QVERIFY(m_records->GetMonitorTrackerRecord(record) >= 0);
    QCOMPARE(int(record.target.intensityType), int(CTargetValue::IntensityMaximum));
    CTargetValue fileTarget;
    CAdjustValue fileResult;
    const QStringList files = historyFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(ReadMCSFile(QDir::homePath()
                             + QStringLiteral("/Kyv/Lumenvale II/Calibration Settings/")
                             + files.front(),
                         fileTarget, fileResult),
             0);
    QCOMPARE(int(fileTarget.intensityType), int(CTargetValue::IntensityMaximum));
}

void TestCalibrationCommands::nonFiniteTargetIsNotCalibrated_data()
{
    QTest::addColumn<double>("luminance");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
}

void TestCalibrationCommands::nonFiniteTargetIsNotCalibrated()
{
    QFETCH(double, luminance);
    // Target files holding such a number are refused as they are read; a
    // history file is restored as it stands, so its target reaches the window.
    CTargetValue crafted = m_window->currentTarget();
    crafted.name = QStringLiteral("Damaged");
    crafted.luminance = luminance;
    const QString path = QDir::homePath() + QStringLiteral("/damaged.mcs");
    QVERIFY(mcsfixture::writeHistory(path, crafted, calibrated(140.0)));
    auto loaded = answerModalsInTurn({});
    (void)m_window->LoadMCSFile(path);
    loaded->stop();
    QCOMPARE(m_window->currentTarget().name, crafted.name);
    // Confirms that the number survived the round trip through the file; had loading repaired it,
    // the rest of the test would prove nothing.
    QVERIFY(!std::isfinite(m_window->currentTarget().luminance));

    // The monitor classes that run such a target end at the display's
    // maximum and report success; the window does not start the job.
    const CAdjustValue atMaximum = calibrated(349.5);
    m_engines->setScript([atMaximum](ScriptedEngine &e, unsigned int) {
        e.adjustValue = atMaximum;
        emit e.CalibrationComplete();
    });
    // Should a calibration window open after all, it would be continued and the job would run to
    // its end, so the failure shows as made being 1 and not as a hanging test.
    ContinueCalibrationWindows continuing;
    auto seen = answerModalsInTurn({});
    m_window->calibrate();
    seen->stop();
    // No window at all appears, neither the calibration window nor a message.
    QCOMPARE(*seen, QStringList());
    QCOMPARE(m_engines->made, 0);
    QVERIFY(historyFiles().isEmpty());
    QVERIFY(m_monitor->profileIds.isEmpty());
}

void TestCalibrationCommands::failedCalibrationSwitchesTheRecordOff()
{
    const CAdjustValue before = calibrated(140.0);
    // First a calibration that succeeds, so the window's result is the
    // display's; then one that fails after changing the monitor.
    m_engines->setScript([before](ScriptedEngine &e, unsigned int) {
        e.adjustValue = before;
        emit e.CalibrationComplete();
    });
    (void)run(&LW_Main_Dialog::calibrate);
    m_engines->setScript([](ScriptedEngine &e, unsigned int operation) {
        // After the failure the engine is also asked to restore the monitor. That job completes
        // normally, so the warning expected below stems from the failed calibration and not from a
        // failed restore.
        if (operation == CalibrateThread::OperationRestoreMonitor) {
            emit e.CalibrationComplete();
            return;
        }
        // Must be set before the error is emitted: it tells the window that the monitor's settings
        // have already been altered and the earlier calibration no longer holds.
        e.monitor_setup_started = true;
        emit e.calibrationError(-1011);
    });
    ContinueCalibrationWindows continuing;
    // Two boxes come up in this run; the test checks the wording of the second one only.
    auto seen = answerMessageBoxes({QMessageBox::Ok, QMessageBox::Ok});
    m_window->calibrate();
    seen->stop();
    QCOMPARE(seen->size(), std::size_t(2));
    QCOMPARE(seen->at(1).text,
             kRed + QStringLiteral("Warning! The display is not currently in a calibrated state."));
    QVERIFY(seen->at(1).informativeText.isEmpty());
    QVERIFY(!m_window->currentResult().calibrationOn);
    _MonitorTrackerRecord record;
    record.vendorProductCode = kCode;
    record.serialNumber = kSerial;
    QVERIFY(m_records->GetMonitorTrackerRecord(record) >= 0);
    // The stored record stays, but its calibration is switched off like the window's result, so a
    // later start does not take the display for calibrated.
    QVERIFY(!record.result.calibrationOn);
    // Only the successful calibration left a history file.
    QCOMPARE(historyFiles().size(), 1);
}

void TestCalibrationCommands::cancelledCalibration()
{
    m_engines->setScript([](ScriptedEngine &e, unsigned int) {
        // Holds the job until the window asks it to stop, then ends it with the code the window
        // reports as a cancelled operation.
        e.waitForStop();
        emit e.calibrationError(-1005);
    });
    auto seen = answerMessageBoxes({QMessageBox::Ok});
    // The handler presses Continue itself, so no ContinueCalibrationWindows is used here. The
    // reject is put off by 20 ms to reach a job that is already running; with the window as the
    // timer's context, it is dropped if the window has gone by then.
    answerNextModal([](QWidget *modal) {
        auto *window = qobject_cast<LW_Calibrate_Dialog *>(modal);
        window->on_continue_pushButton_clicked();
        QTimer::singleShot(20, window, &LW_Calibrate_Dialog::reject);
    });
    m_window->calibrate();
    seen->stop();
    QCOMPARE(seen->size(), std::size_t(1));
    QCOMPARE(seen->front().text, QStringLiteral("The operation has been canceled."));
    QVERIFY(!seen->front().informativeText.isEmpty());
    QVERIFY(historyFiles().isEmpty());
    // A cancelled first calibration leaves no trace: neither a history file nor a record for the
    // monitor.
    QCOMPARE(m_records->GetRecordCount(), 0);
}

void TestCalibrationCommands::calibrationWithProfile()
{
    // init() switched this off; with it on, one calibrate() call also creates the profile and adds
    // its lines to the message.
    m_preferences->SetICCAfterCalibration(true);
    const CAdjustValue result = calibrated(150.0);
    m_engines->setScript([result](ScriptedEngine &e, unsigned int) {
        e.adjustValue = result;
        emit e.CalibrationComplete();
    });
    const SeenMessageBox box = run(&LW_Main_Dialog::calibrate);
    // No X server here: the profile is written but not attached.
    QCOMPARE(box.text,
             kGreenFirst + QStringLiteral("Calibration complete") + kGreen
                 + QStringLiteral("ICC profile created") + kRed
                 + QStringLiteral("Error: Unable to associate ICC profile with display.\n"));
    // Without informative text there is no countdown, so a message with an error line waits for an
    // answer.
    QVERIFY(box.informativeText.isEmpty());
    const QString profileName = m_window->currentResult().GetProfileName();
    // The serial number in the file name is the one init() gave the monitor record.
    QCOMPARE(profileName, QStringLiteral("KV-2760 23V00401.icc"));
    QVERIFY(QFile::exists(QDir::homePath() + QLatin1Char('/') + profileName));
    // The monitor is told of a new profile even though attaching the profile to the display
    // failed.
    QCOMPARE(m_monitor->profileIds.size(), 1);
    // The history file carries the profile's name.
    CTargetValue fileTarget;
    CAdjustValue fileResult;
    QCOMPARE(ReadMCSFile(QDir::homePath()
                             + QStringLiteral("/Kyv/Lumenvale II/Calibration Settings/")
                             + historyFiles().value(0),
                         fileTarget, fileResult),
             0);
    // The name is known only once the profile has been made, so the history file has to be
    // written, or written again, after that step.
    QCOMPARE(fileResult.GetProfileName(), profileName);
}

void TestCalibrationCommands::profileCommand()
{
    // A calibration first, without a profile.
    const CAdjustValue result = calibrated(150.0);
    m_engines->setScript([result](ScriptedEngine &e, unsigned int) {
        e.adjustValue = result;
        emit e.CalibrationComplete();
    });
    (void)run(&LW_Main_Dialog::calibrate);

    // The display measured for a profile: new corrected white, other
    // controls untouched.
    CAdjustValue measured = result;
    // Changed on purpose, so the checks below can tell whether the window took over the whole
    // measured result or just its corrected white. The value has to differ from the sample's
    // brightness.
    measured.brightness = 3;
    measured.colorValue.correctedWhite = sample::scaled(0.95, 1.0, 1.09, 151.0);
    m_engines->setScript([measured](ScriptedEngine &e, unsigned int) {
        e.adjustValue = measured;
        emit e.CalibrationComplete();
    });
    const SeenMessageBox box = run(&LW_Main_Dialog::profile);
    // Only the profile measurement is listed, although the calibration above ran under the
    // previous script.
    QCOMPARE(m_engines->operations(),
             QList<unsigned int> {CalibrateThread::OperationMeasureForProfile});
    QCOMPARE(box.text,
             kGreen + QStringLiteral("ICC profile created") + kRed
                 + QStringLiteral("Error: Unable to associate ICC profile with display.\n"));
    QVERIFY(box.informativeText.isEmpty());
    const CAdjustValue now = m_window->currentResult();
    // The window merges the two: the white comes from the new measurement, the brightness stays as
    // the calibration left it.
    QCOMPARE(now.colorValue.correctedWhite, measured.colorValue.correctedWhite);
    QCOMPARE(now.brightness, result.brightness);
    QCOMPARE(now.GetProfileName(), QStringLiteral("KV-2760 23V00401.icc"));
    QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/KV-2760 23V00401.icc")));
    // Neither a history file nor the monitor's profile date.
    QCOMPARE(historyFiles().size(), 1);
    QVERIFY(m_monitor->profileIds.isEmpty());
}

void TestCalibrationCommands::validateCommand()
{
    // The validation measures the target's white exactly and no greys.
    const CTargetValue target = m_window->currentTarget();
    CAdjustValue measured = calibrated(140.0);
    measured.colorValue.correctedWhite =
        CCIEXYZ(CCIEYxy(target.luminance, target.whitePoint.x(), target.whitePoint.y()));
    // The measured white is built from the target's own luminance and chromaticity, so the colour
    // difference works out as 0.00 and the message advises against recalibrating.
    m_engines->setScript([measured](ScriptedEngine &e, unsigned int) {
        e.adjustValue = measured;
        emit e.CalibrationComplete();
    });
    const SeenMessageBox box = run(&LW_Main_Dialog::validate_calibration);
    QCOMPARE(m_engines->operations(), QList<unsigned int> {CalibrateThread::OperationValidate});
    QCOMPARE(box.text,
             QStringLiteral("<img src=\":/images/Resources/green circle icon.png\">&nbsp;White "
                            "Point Delta E: 0.00<br><br>Recalibration is not necessary"));
    QVERIFY(box.informativeText.isEmpty());
    // The validation's white becomes part of the window's result, even though nothing was
    // calibrated.
    QCOMPARE(m_window->currentResult().colorValue.correctedWhite,
             measured.colorValue.correctedWhite);
}

void TestCalibrationCommands::measuringCommandsCancelledOrFailed_data()
{
    QTest::addColumn<bool>("validation");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("text");
    // True where the message closes itself. Both cancelled rows show the same text, but only the
    // profile command gives it a countdown.
    QTest::addColumn<bool>("countdown");
    QTest::newRow("profile cancelled")
        << false << true << QStringLiteral("The operation has been canceled.") << true;
    QTest::newRow("validation cancelled")
        << true << true << QStringLiteral("The operation has been canceled.") << false;
    QTest::newRow("profile failed")
        << false << false << kRed + QStringLiteral("Error: Unable to save the ICC profile.")
        << false;
    QTest::newRow("validation failed")
        << true << false << kRed + QStringLiteral("Error: Verification failed.<br>") << false;
}

void TestCalibrationCommands::measuringCommandsCancelledOrFailed()
{
    QFETCH(bool, validation);
    QFETCH(bool, cancel);
    QFETCH(QString, text);
    QFETCH(bool, countdown);
    // One script serves both ways to end: cancelled, it waits to be stopped and reports -1005;
    // failed, it completes normally but with a result marked invalid, which the window has to
    // notice by itself.
    m_engines->setScript([cancel](ScriptedEngine &e, unsigned int) {
        if (cancel) {
            e.waitForStop();
            emit e.calibrationError(-1005);
            return;
        }
        // A measuring job that ends without a valid result.
        e.adjustValue.valid = false;
        emit e.CalibrationComplete();
    });
    auto seen = answerMessageBoxes({QMessageBox::Ok});
    answerNextModal([cancel](QWidget *modal) {
        auto *window = qobject_cast<LW_Calibrate_Dialog *>(modal);
        // Continue is pressed in either case, since the job starts only then; the delayed reject
        // is added just for the cancelled rows.
        window->on_continue_pushButton_clicked();
        if (cancel)
            QTimer::singleShot(20, window, &LW_Calibrate_Dialog::reject);
    });
    if (validation)
        m_window->validate_calibration();
    else
        m_window->profile();
    seen->stop();
    QCOMPARE(seen->size(), std::size_t(1));
    QCOMPARE(seen->front().text, text);
    QCOMPARE(!seen->front().informativeText.isEmpty(), countdown);
}

void TestCalibrationCommands::colorimeterCommand()
{
    bool opened = false;
    // Capturing a local by reference works here because the dialog is modal:
    // show_colorimeter_dialog() returns only after the handler has closed it.
    answerNextModal([&opened](QWidget *modal) {
        opened = qobject_cast<LW_colorimeter_dialog *>(modal) != nullptr;
        modal->close();
    });
    m_window->show_colorimeter_dialog();
    QVERIFY(opened);
    // Opening the colorimeter also puts the sensor into display mode.
    QCOMPARE(m_sensor->GetSensorMeasurementMode(), CSensor::kModeDisplay);

    // Without a sensor nothing opens.
    delete m_sensorOwner->sensor;
    // Cleared right after the delete, so neither the window nor the sensor owner meets the deleted
    // sensor.
    m_sensorOwner->sensor = nullptr;
    QPointer<QWidget> before = QApplication::activeModalWidget();
    m_window->show_colorimeter_dialog();
    // No answer is installed for this second call. It has to return by itself, with the same
    // active modal window as before, normally none.
    QCOMPARE(QApplication::activeModalWidget(), before.data());
}

// Creates a full QApplication, which the windows and message boxes of these tests need.
QTEST_MAIN(TestCalibrationCommands)
#include "tst_calibration_commands.moc"
