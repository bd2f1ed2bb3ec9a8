// The calibration window against a scripted engine on Qt's offscreen
// platform: the patch handshake, progress and task texts, cancel, errors and
// the restore job, the USB-cable substitution, the monitor's hooks, the
// engine per model, the geometry and the sensor instructions before a job.

#include "../dialogs/scripted_sensor.h"
#include "display/ddc/ddc_error_codes.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "measure/calibration/calibrate_thread_srgb_preset.h"
#include "measure/sensors/target_sensor.h"
#include "modal_answer.h"
#include "picture_folder.h"
#include "scripted_engine.h"
#include "services/calibration_codes.h"
#include "test_controller.h"
#include "ui/calibration/colorimeter_measurement_target.h"
#include "ui/calibration/lw_calibrate_dialog.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/calibration/lw_test_pattern_widget.h"
#include "ui/widgets/my_custom_message_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <memory>

namespace {

// Monitor identities: a Vindel 27 (no USB link), a Sefna 24 (USB-capable),
// a Dastel 24 and a type-18 Dastel (the professional series).
constexpr quint64 kVindelCode = 0x362F2301;
constexpr quint64 kSefnaCode = 0x362F2411;
constexpr quint64 kDastelCode = 0x362F2701;
constexpr quint64 kDastel18Code = 0x362F3301;

// A monitor that records what the window asks of it.
class HookMonitor : public CDDCMonitor
{
public:
    // Counted so that monitorHooks can tell that the window calls it once, while it is being
    // built.
    int PreConfigureMonitorControlsForCalibration() override
    {
        ++preCalls;
        return 0;
    }
    // The flags are kept as a list, so a test sees both how often the window called and what it
    // said each time.
    int PostCalibrationConfigureMonitorControls(bool calibrated, CAdjustValue result) override
    {
        postCalls.append(calibrated);
        lastPostResult = result;
        return 0;
    }
    bool GetIsUSBConnection() override { return usb; }
    int GetMonitorVendorProductID(unsigned long *code) override
    {
        *code = vendorProductCode;
        return 0;
    }

    int preCalls = 0;
    QList<bool> postCalls;
    CAdjustValue lastPostResult;
    bool usb = false;
    unsigned long vendorProductCode = kVindelCode;
};

// The controller's target display (with or without a monitor object) and
// sensor owner.
struct Desk
{
    // By default 800 by 600 pixels on 40 by 30 cm, which is 20 pixels a centimetre. The window's
    // constructor is not handed the desk, yet works on its display and sensor, so a Desk has to be
    // made before the window and outlive it.
    explicit Desk(QRect area = QRect(0, 0, 800, 600), int widthCm = 40, int heightCm = 30,
                  quint64 code = kVindelCode, bool withMonitor = true)
    {
        _MonitorData record;
        record.desktopRect = area;
        record.widthCm = widthCm;
        record.heightCm = heightCm;
        record.vendorProductCode = code;
        record.monitorPresent = false;
        (void)display.SetMonitorData(record);
        // Without a monitor object the display still carries the vendor code in its record, which
        // is enough for choosing an engine.
        if (withMonitor) {
            monitor = new HookMonitor;
            monitor->vendorProductCode = static_cast<unsigned long>(code);
            display.pDDCMonitor = monitor;
        }
        // The controller keeps the addresses of two members of this object, so a Desk must not be
        // copied or moved.
        control.targetDisplay = &display;
        control.targetSensor = &owner;
    }
    // Gives the desk a connected sensor and returns it for further scripting. A test that needs a
    // selector or a zero calibration sets it on the returned pointer before making the window,
    // because the first instruction is already up when the constructor returns. The owner deletes
    // the sensor.
    template<typename S = ScriptedSensor>
    S *addSensor()
    {
        auto *sensor = new S;
        sensor->connected = true;
        // The patch of 10 cm and the picture of 8 cm are the numbers behind the pixel sizes
        // expected in patchAndPictureSizes.
        sensor->physicalData.patch_size = 10.0;
        sensor->physicalData.picture_height = 8.0;
        sensor->physicalData.picture_anchor = 0.5;
        sensor->physicalData.zero_cal_message = QStringLiteral("Cover the lens.");
        sensor->physicalData.selector_display_message = QStringLiteral("Turn to display.");
        owner.sensor = sensor;
        return sensor;
    }

    TestController control;
    CTargetDisplay display; // deletes the monitor
    CTargetSensor owner; // deletes the sensor
    // Not owned: it is the display's monitor under its real type, and null when the desk was made
    // without one.
    HookMonitor *monitor = nullptr;
};

// Finds a child by object name at any depth. A missing one ends the whole test program through
// qFatal, so callers can use the result without a null check.
template<typename W>
W *part(QWidget &window, const char *name)
{
    W *widget = window.findChild<W *>(QLatin1String(name));
    if (widget == nullptr)
        qFatal("no %s", name);
    return widget;
}

QPushButton *continueButton(LW_Calibrate_Dialog &w)
{
    return part<QPushButton>(w, "continue_pushButton");
}

QString taskText(LW_Calibrate_Dialog &w)
{
    return part<QLabel>(w, "calibration_step_label")->text();
}

QString instructionText(LW_Calibrate_Dialog &w)
{
    return part<QLabel>(w, "color_sensor_placement_instructions_text_label")->text();
}

// Uses isVisible, which also needs the window itself to be showing; once the window has closed
// this is false for every label.
bool instructionShown(LW_Calibrate_Dialog &w, const char *name)
{
    return part<QLabel>(w, name)->isVisible();
}

// The colour the screen shows at the centre of the measurement patch.
QColor patchOnScreen(LW_Calibrate_Dialog &w)
{
    const QWidget *patch = part<QWidget>(w, "measurement_target_widget");
    const QPoint centre = patch->mapToGlobal(patch->rect().center());
    // Reads one pixel from the screen and not from the widget, so anything lying over the patch
    // would show up too. An empty grab gives an invalid colour, which equals none of the patches.
    const QImage image = w.screen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

// Waits until the window has finished (accepted or rejected).
bool finishes(LW_Calibrate_Dialog &w, int timeoutMs = 10000)
{
    // Polls with a deadline, so a window that hangs gives false after ten seconds. QTest::qWait
    // keeps events running meanwhile, without which the engine's signals could not be handled.
    // Hiding is the sign of the end; result() then tells accepted from rejected.
    QDeadlineTimer deadline(timeoutMs);
    while (w.isVisible() && !deadline.hasExpired())
        QTest::qWait(5);
    return !w.isVisible();
}

// The patches the tests ask for.
const QList<QColor> kPatches {QColor(255, 0, 0),   QColor(0, 255, 0),     QColor(0, 0, 255),
                              QColor(0, 0, 0),     QColor(255, 255, 255), QColor(128, 128, 128),
                              QColor(32, 64, 200), QColor(17, 17, 17)};

} // namespace

// The usual shape of a test: make a Desk, give the factory a script for the jobs, build the
// window, press Continue, wait with finishes, then check the window's result and the list of jobs
// the factory recorded.
class TestCalibrateDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPatchIsOnTheScreenWhenAnswered();
    void progressCountsThousandPerTask();
    void progressBeyondTheAnnouncedSubSteps();
    void taskTexts_data();
    void taskTexts();
    void titlesAndOperationsStarted_data();
    void titlesAndOperationsStarted();
    void panelTitlesInsideTheirPanels_data();
    void panelTitlesInsideTheirPanels();
    void cancelDuringAJob_data();
    void cancelDuringAJob();
    void cancelBeforeAJobRejectsAtOnce();
    void errorBeforeSetUpRejects();
    void errorAfterSetUpRestoresAndAccepts();
    void errorDuringTheRestoreKeepsTheWindowOpen();
    void communicationErrorOverTheVideoCable_data();
    void communicationErrorOverTheVideoCable();
    void monitorHooks_data();
    void monitorHooks();
    void enginePerModelAndTarget_data();
    void enginePerModelAndTarget();
    void patchAndPictureSizes_data();
    void patchAndPictureSizes();
    void engineSignalsReachTheMeters();
    void testPatternOverTheDisplay();
    void selectorAtTheDisplayPositionStartsAtOnce();
    void selectorAwayAtStartFlashesUntilTurned();
    void zeroCalibrationFailsThenSucceeds();
    void zeroCalibrationWithTheSelectorAway();
    void postZeroCalibrationStep();
    void selectorReadErrorClosesTheWindow();
    void aimingTextForANonContactSensor();

private:
    // The placement picture is up and no job has begun: the next Continue
    // starts a calibration, which completes.
    void continueFromThePlacement(LW_Calibrate_Dialog &window);

    // Has to exist before a window is made, since it supplies the scripted engine. Its
    // operations() lists the jobs started, in order.
    std::unique_ptr<ScriptedEngineFactory> m_engines;
};

// A failed check in here returns only from this helper and not from the test, so the tests call it
// as their last step.
void TestCalibrateDialog::continueFromThePlacement(LW_Calibrate_Dialog &window)
{
    QVERIFY(instructionShown(window, "color_sensor_placement_image_label"));
    QVERIFY(!instructionShown(window, "color_sensor_zero_calibration_image_label"));
    QVERIFY(m_engines->operations().isEmpty());
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    QVERIFY(finishes(window));
    // Exactly one job, of type 0, which is what a window starts when SetOperationType was not
    // called.
    QCOMPARE(m_engines->operations(), QList<unsigned int> {0});
}

void TestCalibrateDialog::init()
{
    // QtTest calls this before each test function and each data row, so the list of operations
    // starts empty every time.
    m_engines = std::make_unique<ScriptedEngineFactory>();
}

void TestCalibrateDialog::cleanup()
{
    m_engines.reset();
    // Keeps events running until no modal widget is left, so that a box from one test cannot block
    // the input of the next.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

void TestCalibrateDialog::everyPatchIsOnTheScreenWhenAnswered()
{
    Desk desk;
    desk.addSensor();
    QList<int> answers;
    // Asks for the eight patches one after another and keeps what each call returned. The list is
    // captured by reference and read only after the window has finished.
    m_engines->setScript([&answers](ScriptedEngine &e, unsigned int) {
        for (const QColor &c : kPatches)
            answers.append(e.askForPatch(c));
        emit e.CalibrationComplete();
    });
    // The tests do not call show: the window is already on the screen when its constructor
    // returns.
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // What the screen shows at each answer.
    QList<QColor> shown;
    QList<QColor> asked;
    // The screen is read inside the signal's handler, while the patch in question is still up.
    // Reading later would find the colour of a following patch.
    connect(&window, &LW_Calibrate_Dialog::patchChanged, this, [&] {
        shown.append(patchOnScreen(window));
        asked.append(window.patchColor());
    });
    // A window not yet exposed has nothing on the screen to grab.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    QVERIFY(finishes(window));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(window.runCompleted());
    // Zero is the answer of a patch that was shown, so eight patches give eight zeros.
    QCOMPARE(answers, QList<int>(kPatches.size(), 0));
    QCOMPARE(asked, kPatches);
    // Compared without tolerance and in order: a patch painted late would show the colour before
    // it.
    QCOMPARE(shown, kPatches);
    // The window has closed by now, so isVisible would be false; isVisibleTo asks whether the
    // panel would show if its window did.
    QVERIFY(part<QGroupBox>(window, "calibration_step_groupBox")->isVisibleTo(&window));
}

void TestCalibrateDialog::progressCountsThousandPerTask()
{
    Desk desk;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    auto *overall = part<QProgressBar>(window, "progressBar");
    auto *sub = part<QProgressBar>(window, "progressBarSubStep");
    QCOMPARE(overall->maximum(), 1000);

    // Each task is worth 1000 units, so three tasks make a range of 3000 and the sub-steps can
    // move the bar between the thousands.
    window.CalibrationSetNumberOfTasks(3);
    QCOMPARE(overall->maximum(), 3000);
    QCOMPARE(overall->value(), 0);
    // Four sub-steps share one task's thousand: 1000 / 4 gives 250 for each, hence 250 and then
    // 500 below.
    window.CalibrationSetNumberOfSubtasks(4);
    window.CalibrationStepSubTaskCounter();
    QCOMPARE(overall->value(), 250);
    window.CalibrationStepSubTaskCounter();
    QCOMPARE(overall->value(), 500);
    QCOMPARE(sub->value(), 2);
    // Ending a task goes to the next full thousand even though only two of the four sub-steps were
    // counted, and it empties the sub-step bar.
    window.CalibrationStepTaskCounter();
    QCOMPARE(overall->value(), 1000);
    QCOMPARE(sub->value(), 0);
    // One of three sub-steps after a finished task: 1000 + 1000 / 3, cut to the whole number 1333.
    window.CalibrationSetNumberOfSubtasks(3);
    window.CalibrationStepSubTaskCounter();
    QCOMPARE(overall->value(), 1333);
    // No sub-steps announced: the bar shows no progress.
    window.CalibrationSetNumberOfSubtasks(0);
    // One below the minimum is the value QProgressBar has after a reset, when it shows no
    // progress.
    QCOMPARE(sub->value(), sub->minimum() - 1);
    // With a count of zero there is no share to add, so the step leaves the overall bar where it
    // was.
    window.CalibrationStepSubTaskCounter();
    QCOMPARE(overall->value(), 1333);
    // A new count starts from nothing.
    window.CalibrationSetNumberOfTasks(2);
    QCOMPARE(overall->value(), 0);
    window.CalibrationStepTaskCounter();
    QCOMPARE(overall->value(), 1000);
    // No job was started, so the window closes at once.
    window.reject();
}

void TestCalibrateDialog::progressBeyondTheAnnouncedSubSteps()
{
    Desk desk;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    auto *overall = part<QProgressBar>(window, "progressBar");
    auto *sub = part<QProgressBar>(window, "progressBarSubStep");
    window.CalibrationSetNumberOfTasks(2);
    window.CalibrationSetNumberOfSubtasks(2);
    // Two steps more than announced. The first two bring the overall bar to 500 and 1000; the
    // others must not carry it into the second task's thousand.
    for (int i = 0; i < 4; ++i)
        window.CalibrationStepSubTaskCounter();
    // The sub-step bar stays full and the overall bar waits at the next task.
    QCOMPARE(sub->value(), 2);
    QCOMPARE(overall->value(), 1000);
    window.reject();
}

void TestCalibrateDialog::taskTexts_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("text");
    const char *texts[] = {"Configuring Monitor Settings", "Measuring Native Primaries",
                           "Measuring Adjusted Primaries", "Adjusting White Point",
                           "Measuring Corrected Response", "Measuring Native Response",
                           "Updating Monitor LUTs",        "Waiting to Stabilize",
                           "Adjusting Luminance",          "Resetting to Default Settings",
                           "Canceling operation"};
    // Tasks are numbered from 1 and the array from 0. Tasks 0 and 12 lie just outside the known
    // range and get the fallback text.
    for (int task = 1; task <= 11; ++task)
        QTest::addRow("%d", task) << task << QString::fromLatin1(texts[task - 1]);
    // The progress in its own units, not task numbers.
    QTest::newRow("0") << 0 << QStringLiteral("Unknown Step 1500 of 4000");
    QTest::newRow("12") << 12 << QStringLiteral("Unknown Step 1500 of 4000");
}

void TestCalibrateDialog::taskTexts()
{
    QFETCH(int, task);
    QFETCH(QString, text);
    Desk desk;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // Four tasks make 4000 units; one finished task gives 1000 and one of two sub-steps another
    // 500. That is the "1500 of 4000" in the rows for unknown tasks.
    window.CalibrationSetNumberOfTasks(4);
    window.CalibrationStepTaskCounter();
    window.CalibrationSetNumberOfSubtasks(2);
    window.CalibrationStepSubTaskCounter();
    window.CalibrationStartingTask(task);
    QCOMPARE(taskText(window), text);
    window.reject();
}

void TestCalibrateDialog::titlesAndOperationsStarted_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("started");
    const QString calibration = QStringLiteral("Calibration Information");
    const QString internal = QStringLiteral("Update Internal Calibration");
    QTest::newRow("calibrate") << 0 << calibration << 0;
    // Asking for operation 1 starts job 0 all the same; job 1 is run by the window itself after an
    // error, as errorAfterSetUpRestoresAndAccepts shows.
    QTest::newRow("restore") << 1 << calibration << 0;
    QTest::newRow("profile") << 2 << QStringLiteral("Display Profile Information") << 2;
    QTest::newRow("validate") << 3 << QStringLiteral("Display Validation Information") << 3;
    QTest::newRow("sensor correction") << 4 << QStringLiteral("Generate Sensor Correction") << 4;
    QTest::newRow("internal") << 5 << internal << 5;
    // Shares the title of 5 but is passed on to the engine under its own number.
    QTest::newRow("6") << 6 << internal << 6;
    QTest::newRow("sensor test") << 7 << QStringLiteral("Color Sensor Test") << 7;
    // A number past the known ones falls back to the calibration title and to job 0.
    QTest::newRow("8") << 8 << calibration << 0;
}

void TestCalibrateDialog::titlesAndOperationsStarted()
{
    QFETCH(int, operation);
    QFETCH(QString, title);
    QFETCH(int, started);
    Desk desk;
    m_engines->setScript([](ScriptedEngine &e, unsigned int) { emit e.CalibrationComplete(); });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    window.SetOperationType(unsigned(operation));
    QCOMPARE(part<QGroupBox>(window, "calibration_step_groupBox")->title(), title);
    // The slot is called directly. This desk has no sensor, so there are no instructions to step
    // through and the job starts at the first call.
    window.on_continue_pushButton_clicked();
    QVERIFY(finishes(window));
    QCOMPARE(m_engines->operations(), QList<unsigned int> {unsigned(started)});
}

void TestCalibrateDialog::panelTitlesInsideTheirPanels_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("calibration") << 0;
    QTest::newRow("profile") << 2;
}

void TestCalibrateDialog::panelTitlesInsideTheirPanels()
{
    QFETCH(int, operation);
    Desk desk(QRect(0, 0, 1024, 768));
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    window.SetOperationType(static_cast<unsigned int>(operation));
    // The adjustment panels and the step panel are hidden at first; they are shown here so that
    // they are laid out and can be measured.
    window.ShowColorAdjustmentWidgets(true);
    part<QGroupBox>(window, "calibration_step_groupBox")->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const char *name : {"calibration_step_groupBox", "black_level_groupBox",
                             "white_level_groupBox", "color_groupBox"}) {
        auto *box = part<QGroupBox>(window, name);
        QVERIFY(box->isVisible());
        // Built by hand because QGroupBox keeps its own initStyleOption protected. The style
        // places the title from these fields, so they have to describe the box as it is drawn.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // Asks the style for the two rectangles it would use, in the coordinates of the box, so
        // they can be compared with childrenRect.
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxFrame, box);
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // Holds every number the four checks use, so that a failure under another style or font
        // can be understood from the log.
        const QString where = QStringLiteral("%1: title (%2, %3, %4 x %5), panel from %6, contents "
                                             "from %7")
                                  .arg(QLatin1String(name))
                                  .arg(title.x())
                                  .arg(title.y())
                                  .arg(title.width())
                                  .arg(title.height())
                                  .arg(frame.top())
                                  .arg(box->childrenRect().top());
        // The whole line of text on the panel, above what the panel holds.
        QVERIFY2(frame.contains(title), qPrintable(where));
        // At least one full line of the box's font in height, and below the full advance of the
        // text in width: a smaller rectangle would clip the title.
        QVERIFY2(title.height() >= box->fontMetrics().height(), qPrintable(where));
        QVERIFY2(title.width() >= box->fontMetrics().horizontalAdvance(box->title()),
                 qPrintable(where));
        QVERIFY2(title.bottom() < box->childrenRect().top(), qPrintable(where));
    }
    picturefolder::save(window, QStringLiteral("calibration-window-%1").arg(operation));
}

// Profile and validation jobs only announce the cancelling, while the calibration, internal
// calibration and sensor test jobs announce a reset of the monitor.
void TestCalibrateDialog::cancelDuringAJob_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("text");
    QTest::newRow("calibrate") << 0 << QStringLiteral("Resetting to Default Settings");
    QTest::newRow("profile") << 2 << QStringLiteral("Canceling operation");
    QTest::newRow("validate") << 3 << QStringLiteral("Canceling operation");
    QTest::newRow("internal") << 5 << QStringLiteral("Resetting to Default Settings");
    QTest::newRow("sensor test") << 7 << QStringLiteral("Resetting to Default Settings");
}

void TestCalibrateDialog::cancelDuringAJob()
{
    QFETCH(int, operation);
    QFETCH(QString, text);
    Desk desk;
    // Holds the job open until the window asks it to stop and then ends it the way a cancelled
    // engine does, with an error code of its own.
    m_engines->setScript([](ScriptedEngine &e, unsigned int) {
        e.waitForStop();
        emit e.calibrationError(CalibrationCode::kCancelled);
    });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    window.SetOperationType(unsigned(operation));
    window.on_continue_pushButton_clicked();
    // Escape before the job runs would take the other path, where the window rejects at once and
    // shows no cancelling text.
    QTRY_VERIFY(window.engine()->isRunning());
    auto *cancel = part<QPushButton>(window, "cancel_pushButton");
    // Escape goes the way of Cancel.
    QTest::keyClick(&window, Qt::Key_Escape);
    // Read straight after the key, while the window still waits for the engine to end.
    QCOMPARE(taskText(window), text);
    // A second press is ruled out while the first is being carried out.
    QVERIFY(!cancel->isEnabled());
    QVERIFY(finishes(window));
    // A cancelled job shows no error box and is not accepted.
    QCOMPARE(window.result(), int(QDialog::Rejected));
    // Although the text may speak of resetting, no separate restore job follows a cancel: the list
    // holds the one job that was cancelled.
    QVERIFY(!window.restoreStarted());
    QCOMPARE(m_engines->operations().size(), 1);
}

void TestCalibrateDialog::cancelBeforeAJobRejectsAtOnce()
{
    Desk desk;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // With no engine running there is nothing to wait for, so the window is already closed when
    // the click returns.
    QTest::mouseClick(part<QPushButton>(window, "cancel_pushButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(m_engines->operations().isEmpty());
}

void TestCalibrateDialog::errorBeforeSetUpRejects()
{
    Desk desk;
    // Leaves monitor_setup_started alone, so nothing on the monitor has to be put back.
    m_engines->setScript([](ScriptedEngine &e, unsigned int) {
        emit e.calibrationError(CalibrationCode::kInvalidMeasurement);
    });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // Set up before the job starts: the error box is modal, and nobody else would be there to
    // press its button.
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    window.on_continue_pushButton_clicked();
    QVERIFY(finishes(window));
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, ErrorMessageText(CalibrationCode::kInvalidMeasurement));
    // The countdown runs in the box.
    QVERIFY(!seen->informativeText.isEmpty());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    // Only the failed job was run; without a set-up there is no restore.
    QCOMPARE(m_engines->operations(), QList<unsigned int> {0});
}

void TestCalibrateDialog::errorAfterSetUpRestoresAndAccepts()
{
    Desk desk;
    // One script serves both jobs: the first run fails, and the restore that the window starts
    // afterwards completes.
    m_engines->setScript([](ScriptedEngine &e, unsigned int operation) {
        if (operation == CalibrateThread::OperationRestoreMonitor) {
            emit e.StartingTask(CalibrateThread::TaskResetMonitor);
            emit e.CalibrationComplete();
            return;
        }
        // Both fields are set before the error is emitted, because the window decides from
        // monitor_setup_started whether a restore is needed.
        e.monitor_setup_started = true;
        e.adjustValue.valid = false;
        emit e.calibrationError(CalibrationCode::kWhitePointAdjustmentFailed);
    });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    window.on_continue_pushButton_clicked();
    QVERIFY(finishes(window));
    QCOMPARE(seen->text, ErrorMessageText(CalibrationCode::kWhitePointAdjustmentFailed));
    QVERIFY(window.restoreStarted());
    // Calibration first, then the restore. The extra parentheses keep the comma in the braces from
    // splitting the macro's arguments.
    QCOMPARE(m_engines->operations(), (QList<unsigned int> {0, 1}));
    // A completed restore closes the window as accepted even though the calibration failed.
    // Callers have to look at the valid flag of the adjust value, checked next, to tell the two
    // apart.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!window.GetCalibratedAdjustValue()->valid);
    QCOMPARE(taskText(window), QStringLiteral("Resetting to Default Settings"));
}

void TestCalibrateDialog::errorDuringTheRestoreKeepsTheWindowOpen()
{
    Desk desk;
    // Fails every job, the restore included, and claims a started set-up each time, so the second
    // error would ask for yet another restore if the window did not stop there.
    m_engines->setScript([](ScriptedEngine &e, unsigned int) {
        e.monitor_setup_started = true;
        emit e.calibrationError(lumenvale::ddc::kReadFailed);
    });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // One box for the failed calibration and one for the failed restore.
    auto boxes = answerMessageBoxes({QMessageBox::Ok, QMessageBox::Ok});
    window.on_continue_pushButton_clicked();
    // Both boxes must have come and the engine must have ended before the list of jobs is final.
    QTRY_COMPARE(boxes->size(), std::size_t(2));
    QTRY_VERIFY(!window.engine()->isRunning());
    QCOMPARE(m_engines->operations(), (QList<unsigned int> {0, 1}));
    // Gives a wrongly scheduled close the time to happen before the window is checked to be open.
    QTest::qWait(50);
    QVERIFY(window.isVisible());
    // The job is over, so Cancel takes the immediate path and closes the window as rejected.
    QTest::mouseClick(part<QPushButton>(window, "cancel_pushButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

// Crosses the error with the link and the model. The advice to connect the USB cable replaces the
// error only when all three fit: a communication error, no USB link in use, and a monitor that has
// one to offer.
void TestCalibrateDialog::communicationErrorOverTheVideoCable_data()
{
    QTest::addColumn<bool>("usbLink");
    QTest::addColumn<quint64>("code");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("shown");
    const int usbCable = CalibrationCode::kConnectUsbCable;
    for (const int error : {lumenvale::ddc::kReadFailed, lumenvale::ddc::kNullReply,
                            CalibrationCode::kMonitorRefused}) {
        QTest::addRow("USB link, %d", error) << true << kSefnaCode << error << error;
        QTest::addRow("cable, USB-capable, %d", error) << false << kSefnaCode << error << usbCable;
        QTest::addRow("cable, Dastel, %d", error) << false << kDastelCode << error << usbCable;
        QTest::addRow("cable, no USB, %d", error) << false << kVindelCode << error << error;
    }
    // These errors do not come from talking to the monitor, so they keep their own text whatever
    // the cable and model.
    for (const int error : {int(CalibrationCode::kWhitePointAdjustmentFailed),
                            int(CalibrationCode::kSensorCommunication)}) {
        QTest::addRow("USB link, %d", error) << true << kSefnaCode << error << error;
        QTest::addRow("cable, USB-capable, %d", error) << false << kSefnaCode << error << error;
        QTest::addRow("cable, no USB, %d", error) << false << kVindelCode << error << error;
    }
}

void TestCalibrateDialog::communicationErrorOverTheVideoCable()
{
    QFETCH(bool, usbLink);
    QFETCH(quint64, code);
    QFETCH(int, error);
    QFETCH(int, shown);
    Desk desk(QRect(0, 0, 800, 600), 40, 30, code);
    // Set before the window exists, so that it finds this link whenever it asks.
    desk.monitor->usb = usbLink;
    m_engines->setScript(
        [error](ScriptedEngine &e, unsigned int) { emit e.calibrationError(error); });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    window.on_continue_pushButton_clicked();
    QVERIFY(finishes(window));
    QCOMPARE(seen->text, ErrorMessageText(shown));
}

void TestCalibrateDialog::monitorHooks_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<bool>>("post");
    // A completed calibration tells the monitor it is calibrated; any other
    // end takes it out of its calibration mode all the same.
    QTest::newRow("calibration completes") << 0 << "complete" << QList<bool> {true};
    // The job completes, but a profile does not calibrate the monitor, so the hook is told false.
    QTest::newRow("profile completes") << 2 << "complete" << QList<bool> {false};
    QTest::newRow("cancel before the job") << 0 << "cancel" << QList<bool> {false};
    QTest::newRow("error before set-up") << 0 << "error" << QList<bool> {false};
    QTest::newRow("error in a profile") << 2 << "error" << QList<bool> {false};
    QTest::newRow("error in a validation") << 3 << "error" << QList<bool> {false};
    QTest::newRow("error in a sensor test") << 7 << "error" << QList<bool> {false};
    // The calibration fails and the restore completes. The window ends as accepted, and the hook
    // gets true although the adjust value is not valid.
    QTest::newRow("restore after set-up") << 0 << "restore" << QList<bool> {true};
}

void TestCalibrateDialog::monitorHooks()
{
    QFETCH(int, operation);
    QFETCH(QString, end);
    QFETCH(QList<bool>, post);
    Desk desk;
    // The row's end decides what job 0 or its like does; a restore job completes in any row, or
    // the window would stay open.
    m_engines->setScript([end](ScriptedEngine &e, unsigned int job) {
        if (end == QLatin1String("complete") || job == CalibrateThread::OperationRestoreMonitor) {
            e.adjustValue.valid = end == QLatin1String("complete");
            emit e.CalibrationComplete();
            return;
        }
        // Only the "restore" row reports a started set-up, and so only that row gets a second job.
        e.monitor_setup_started = end == QLatin1String("restore");
        emit e.calibrationError(CalibrationCode::kInvalidMeasurement);
    });
    {
        auto boxes = answerMessageBoxes({QMessageBox::Ok});
        LW_Calibrate_Dialog window(CTargetValue(), nullptr);
        window.SetOperationType(unsigned(operation));
        // Already called by the constructor, before Continue or Cancel.
        QCOMPARE(desk.monitor->preCalls, 1);
        if (end == QLatin1String("cancel"))
            window.reject();
        else
            window.on_continue_pushButton_clicked();
        QVERIFY(finishes(window));
        // Finishing is not enough to release the monitor: the second hook is called as the window
        // is destroyed, which is why the window lives in a block of its own.
        QVERIFY(desk.monitor->postCalls.isEmpty());
        // The rows that complete or cancel bring up no box, so the helper is told to stop instead
        // of being left waiting for one.
        boxes->stop();
    }
    // Exactly one call in each row. An extra or missing one would fail as much as a wrong flag.
    QCOMPARE(desk.monitor->postCalls, post);
    QCOMPARE(desk.monitor->preCalls, 1);
}

void TestCalibrateDialog::enginePerModelAndTarget_data()
{
    QTest::addColumn<quint64>("code");
    QTest::addColumn<int>("gamut");
    QTest::addColumn<QString>("engine");
    const int sRGB = CTargetValue::ColorGamutSRGB;
    const int native = CTargetValue::ColorGamutNative;
    QTest::newRow("Vindel") << kVindelCode << native << "CalibrateThread";
    QTest::newRow("Vindel, sRGB") << kVindelCode << sRGB << "CalibrateThread_sRGB_Preset";
    QTest::newRow("Sefna, sRGB") << kSefnaCode << sRGB << "CalibrateThread_sRGB_Preset";
    QTest::newRow("no monitor, sRGB") << quint64(0) << sRGB << "CalibrateThread_sRGB_Preset";
    // The professional series whatever the target's gamut.
    QTest::newRow("Dastel") << kDastelCode << native << "CalibrateThread_DastelSeries";
    QTest::newRow("Dastel, sRGB") << kDastelCode << sRGB << "CalibrateThread_DastelSeries";
    QTest::newRow("type 18, sRGB") << kDastel18Code << sRGB << "CalibrateThread_DastelSeries";
}

void TestCalibrateDialog::enginePerModelAndTarget()
{
    QFETCH(quint64, code);
    QFETCH(int, gamut);
    QFETCH(QString, engine);
    // Made without a monitor object: the choice has to follow from the code in the display's
    // record.
    Desk desk(QRect(0, 0, 800, 600), 40, 30, code, false);
    CTargetValue target;
    target.colorGamutType = CTargetValue::typeColorGamutType(gamut);
    std::unique_ptr<CalibrateThread> made(LW_Calibrate_Dialog::createEngine(target, &desk.display));
    // The class name from the meta-object tells the exact type; a cast to a base class would
    // accept derived engines too.
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), engine);
    // The caller owns the engine. A parent would delete it as well as the unique_ptr.
    QVERIFY(made->parent() == nullptr);
}

void TestCalibrateDialog::patchAndPictureSizes_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("widthCm");
    QTest::addColumn<int>("heightCm");
    QTest::addColumn<int>("patch");
    // The patch's top left corner, which centres it: for 200 pixels in 800 by 600 that is (800 -
    // 200) / 2 = 300 and (600 - 200) / 2 = 200. In the portrait row 600 pixels over 20 cm are 30 a
    // centimetre, so the patch is 300 wide and starts at 50, 150.
    QTest::addColumn<QPoint>("patchAt");
    // 600 px over 30 cm: 20 px a centimetre, a 10 cm patch of 200 px.
    QTest::newRow("landscape") << QRect(0, 0, 800, 600) << 40 << 30 << 200 << QPoint(300, 200);
    // On its side the screen's width in centimetres is its height.
    QTest::newRow("portrait") << QRect(0, 0, 400, 600) << 20 << 40 << 300 << QPoint(50, 150);
    // Without a size: 60 px a centimetre.
    QTest::newRow("no size") << QRect(0, 0, 800, 600) << 0 << 0 << 600 << QPoint(100, 0);
}

void TestCalibrateDialog::patchAndPictureSizes()
{
    QFETCH(QRect, area);
    QFETCH(int, widthCm);
    QFETCH(int, heightCm);
    QFETCH(int, patch);
    QFETCH(QPoint, patchAt);
    Desk desk(area, widthCm, heightCm);
    desk.addSensor();
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    QCOMPARE(window.geometry(), area);
    const QWidget *target = part<QWidget>(window, "measurement_target_widget");
    QCOMPARE(target->size(), QSize(patch, patch));
    QCOMPARE(target->pos(), patchAt);
    // The patch is laid out from the start but stays hidden while the instructions are up.
    QVERIFY(!target->isVisibleTo(&window));
    // The placement picture is 8 cm high (square here: no picture loaded).
    const QLabel *placement = part<QLabel>(window, "color_sensor_placement_image_label");
    // The patch stands for 10 cm and the picture for 8, so a patch of 200 pixels means a picture
    // of 160.
    QCOMPARE(placement->height(), patch * 8 / 10);
    QCOMPARE(placement->width(), patch * 8 / 10);
    // The anchor is the fraction of the picture's height that lies above the middle of the screen:
    // 600 / 2 - 160 * 0.5 puts the top at 220.
    QCOMPARE(placement->y(), int(area.height() / 2 - placement->height() * 0.5));
    window.reject();
}

void TestCalibrateDialog::engineSignalsReachTheMeters()
{
    Desk desk;
    m_engines->setScript([](ScriptedEngine &e, unsigned int) {
        emit e.ShowMainInformationWidget(true);
        emit e.ShowColorAdjustmentWidgets(true);
        // Values chosen to show the rounding: 0.2345 is shown with two decimals as 0.23, 119.96
        // with one as 120.0, and x and y with three as 0.312 and 0.330.
        emit e.SetBlackLevelMeasuredValue(0.2345);
        emit e.SetWhitePointMeasuredValue(0.31234, 0.32987, 119.96);
        emit e.SetTaskString(QStringLiteral("free text"));
        emit e.CalibrationComplete();
    });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    QVERIFY(!part<QGroupBox>(window, "black_level_groupBox")->isVisibleTo(&window));
    window.on_continue_pushButton_clicked();
    QVERIFY(finishes(window));
    // Asked relative to the window, which has closed by now; the check before the job shows that
    // the panel started hidden.
    QVERIFY(part<QGroupBox>(window, "black_level_groupBox")->isVisibleTo(&window));
    QVERIFY(part<QGroupBox>(window, "color_groupBox")->isVisibleTo(&window));
    QCOMPARE(part<QLabel>(window, "black_level_label")->text(), QStringLiteral("0.23 cd/m2"));
    QCOMPARE(part<QLabel>(window, "white_level_label")->text(), QStringLiteral("120.0 cd/m2"));
    QCOMPARE(part<QLabel>(window, "xy_label")->text(), QStringLiteral("(0.312,0.330)"));
    QCOMPARE(taskText(window), QStringLiteral("free text"));
}

void TestCalibrateDialog::testPatternOverTheDisplay()
{
    Desk desk(QRect(100, 50, 600, 500));
    lw_test_pattern_dialog patterns(nullptr, true);
    // A global pointer through which the window finds the pattern dialog. It is cleared again
    // below, before the dialog on the stack goes away.
    test_pattern_window = &patterns;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    window.ShowTestPattern(5);
    QVERIFY(patterns.isVisible());
    QCOMPARE(patterns.patternWidget()->testPattern(), 5);
    // A pattern number of -1 hides the dialog.
    window.ShowTestPattern(-1);
    QVERIFY(!patterns.isVisible());
    test_pattern_window = nullptr;
    window.reject();
}

void TestCalibrateDialog::selectorAtTheDisplayPositionStartsAtOnce()
{
    Desk desk;
    ScriptedSensor *sensor = desk.addSensor();
    // The position is left as the scripted sensor has it, which the window takes for the display
    // position: no polling, and Continue is enabled from the start.
    sensor->selectorSupported = true;
    sensor->polling = true;
    m_engines->setScript([](ScriptedEngine &e, unsigned int) { emit e.CalibrationComplete(); });
    {
        LW_Calibrate_Dialog window(CTargetValue(), nullptr);
        QVERIFY(instructionShown(window, "color_sensor_placement_image_label"));
        QVERIFY(instructionText(window).contains(QStringLiteral("Position the sensor gently")));
        QVERIFY(continueButton(window)->isEnabled());
        QVERIFY(!window.selectorPollTimer()->isActive());
        QTest::mouseClick(continueButton(window), Qt::LeftButton);
        QVERIFY(finishes(window));
        QCOMPARE(m_engines->operations(), QList<unsigned int> {0});
        // The LED was not touched during the run. The block ends right after this, so the entry
        // checked below can only come from the window's destruction.
        QVERIFY(sensor->led.isEmpty());
    }
    // The window turns the LED off as it goes.
    QCOMPARE(sensor->led, QList<int> {0});
}

void TestCalibrateDialog::selectorAwayAtStartFlashesUntilTurned()
{
    Desk desk;
    ScriptedSensor *sensor = desk.addSensor();
    sensor->selectorSupported = true;
    sensor->polling = true;
    // Set before the window is made, because the first reading decides which instruction comes up
    // and whether Continue is enabled.
    sensor->position = CSensor::kSelectorAmbient;
    m_engines->setScript([](ScriptedEngine &e, unsigned int) { emit e.CalibrationComplete(); });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    QVERIFY(!continueButton(window)->isEnabled());
    QVERIFY(instructionShown(window, "color_sensor_zero_calibration_image_label"));
    QVERIFY(!instructionShown(window, "color_sensor_placement_image_label"));
    QVERIFY(instructionText(window).contains(QStringLiteral("Turn to display.")));
    QVERIFY(window.selectorPollTimer()->isActive());
    // Polled once a second. The test calls the slot itself, which saves the waiting and fixes the
    // number of polls.
    QCOMPARE(window.selectorPollTimer()->interval(), 1000);

    window.poll_sensor_selector_timer();
    // The first poll with the selector still away switches the LED on.
    QCOMPARE(sensor->led, QList<int> {1});
    QVERIFY(!continueButton(window)->isEnabled());
    sensor->position = CSensor::kSelectorDisplay;
    window.poll_sensor_selector_timer();
    // Once the selector is right, the LED goes off and Continue is enabled, but the instruction
    // waits for the user's click.
    QCOMPARE(sensor->led, (QList<int> {1, 0}));
    QVERIFY(continueButton(window)->isEnabled());

    // The first Continue confirms the selector, the second starts the job.
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    QVERIFY(!window.selectorPollTimer()->isActive());
    continueFromThePlacement(window);
}

void TestCalibrateDialog::zeroCalibrationFailsThenSucceeds()
{
    Desk desk;
    ScriptedSensor *sensor = desk.addSensor();
    sensor->zeroCalSupported = true;
    // One failure for the first attempt; the second attempt finds the list used up and succeeds.
    sensor->zeroCalResults = {CalibrationCode::kZeroCalibrationFailed};
    m_engines->setScript([](ScriptedEngine &e, unsigned int) { emit e.CalibrationComplete(); });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    QVERIFY(instructionText(window).contains(QStringLiteral("Cover the lens.")));
    QVERIFY(instructionShown(window, "color_sensor_zero_calibration_image_label"));

    // Prepared before the click, because the box opens and is answered inside it.
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, ErrorMessageText(CalibrationCode::kZeroCalibrationFailed));
    // After a failure the window stays at the same step with Continue enabled, so the user can try
    // again, and no job has started.
    QVERIFY(instructionText(window).contains(QStringLiteral("Cover the lens.")));
    QVERIFY(continueButton(window)->isEnabled());
    QVERIFY(m_engines->operations().isEmpty());

    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    // One call for each click: the failed attempt and the repeated one.
    QCOMPARE(sensor->zeroCalCalls, 2);
    QVERIFY(instructionShown(window, "color_sensor_placement_image_label"));
    QVERIFY(instructionText(window).contains(QStringLiteral("Position the sensor gently")));
    continueFromThePlacement(window);
}

void TestCalibrateDialog::zeroCalibrationWithTheSelectorAway()
{
    Desk desk;
    ScriptedSensor *sensor = desk.addSensor();
    sensor->zeroCalSupported = true;
    sensor->selectorSupported = true;
    sensor->polling = true;
    // The right place for measuring but the wrong one for a zero calibration, so this step starts
    // out blocked.
    sensor->position = CSensor::kSelectorDisplay;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // The zero calibration wants the selector at 1: polled until it is.
    QVERIFY(!continueButton(window)->isEnabled());
    QVERIFY(window.selectorPollTimer()->isActive());
    sensor->position = CSensor::kSelectorZeroCalibration;
    window.poll_sensor_selector_timer();
    QVERIFY(continueButton(window)->isEnabled());

    // After it the selector is away from the display position: polled again.
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    // The click runs the zero calibration once, and the window moves on to the next instruction by
    // itself.
    QCOMPARE(sensor->zeroCalCalls, 1);
    QVERIFY(!continueButton(window)->isEnabled());
    QVERIFY(window.selectorPollTimer()->isActive());
    QVERIFY(instructionText(window).contains(QStringLiteral("Turn to display.")));
    // The selector still stands at the zero calibration position, so this poll must not let the
    // user go on.
    window.poll_sensor_selector_timer();
    QVERIFY(!continueButton(window)->isEnabled());
    sensor->position = CSensor::kSelectorDisplay;
    window.poll_sensor_selector_timer();
    QVERIFY(continueButton(window)->isEnabled());
    window.reject();
}

void TestCalibrateDialog::postZeroCalibrationStep()
{
    // The base sensor never asks for the step; this one does.
    class AskingSensor : public ScriptedSensor
    {
    public:
        // Puts one more instruction between the zero calibration and the placement.
        bool GetSensorNeedsPostZeroCalSetupMessage() override { return true; }
    };
    Desk desk;
    desk.addSensor<AskingSensor>()->zeroCalSupported = true;
    m_engines->setScript([](ScriptedEngine &e, unsigned int) { emit e.CalibrationComplete(); });
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // The first click runs the zero calibration and the second confirms the extra step, which uses
    // the same picture label. Only then is the placement picture up, as the helper checks.
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    QVERIFY(instructionShown(window, "color_sensor_zero_calibration_image_label"));
    QVERIFY(continueButton(window)->isEnabled());
    QTest::mouseClick(continueButton(window), Qt::LeftButton);
    continueFromThePlacement(window);
}

void TestCalibrateDialog::selectorReadErrorClosesTheWindow()
{
    Desk desk;
    ScriptedSensor *sensor = desk.addSensor();
    sensor->selectorSupported = true;
    sensor->polling = true;
    // Starts away from the display position so that the window is polling when the error comes.
    sensor->position = CSensor::kSelectorAmbient;
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    // The scripted position doubles as the return value of the read, so an error code in its place
    // stands for a failed reading.
    sensor->position = CalibrationCode::kSensorCommunication;
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    // Returns only after the box was answered, so the results can be checked at once. The timer
    // has to be stopped, or later polls would bring up the box again.
    window.poll_sensor_selector_timer();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, ErrorMessageText(CalibrationCode::kSensorCommunication));
    QVERIFY(!window.selectorPollTimer()->isActive());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(m_engines->operations().isEmpty());
}

void TestCalibrateDialog::aimingTextForANonContactSensor()
{
    // Differs from the scripted sensor only in its aim type, so the changed instruction can come
    // from nothing else.
    class AimedSensor : public ScriptedSensor
    {
    public:
        bool SensorIsNonContactAimType() override { return true; }
    };
    Desk desk;
    desk.addSensor<AimedSensor>();
    LW_Calibrate_Dialog window(CTargetValue(), nullptr);
    QVERIFY(instructionText(window).contains(QStringLiteral("Aim the sensor at the target area")));
    window.reject();
}

// Needs a full QApplication, since the tests make real widgets and send them clicks and keys.
QTEST_MAIN(TestCalibrateDialog)
#include "tst_calibrate_dialog.moc"
