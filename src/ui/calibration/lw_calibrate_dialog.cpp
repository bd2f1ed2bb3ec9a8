/*
 * Leads the user through preparing the sensor, then runs a job on an engine object and shows its
 * progress. The constructor picks the engine, gives it the target, display and sensor, and covers
 * the target screen. Each click on Continue advances through zero calibration, selector position
 * and placement until startJob hands the sensor over to the engine. From then on the engine's
 * signals drive the patch, the meters and the progress bars, and patchChanged tells it when a
 * colour is on the screen. A job ends in CalibrationComplete or in HandleCalibrationError, which
 * may run one restore job first.
 */
#include "ui/calibration/lw_calibrate_dialog.h"

#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "measure/calibration/calibrate_thread_dastel_series.h"
#include "measure/calibration/calibrate_thread_srgb_preset.h"
#include "measure/sensors/target_sensor.h"
#include "services/calibration_codes.h"
#include "services/master_control_services.h"
#include "ui/calibration/colorimeter_measurement_target.h"
#include "ui/calibration/display_units.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui_lw_calibrate_dialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {

// The error box closes itself and keeps away from the patch on this window's
// screen.
constexpr int kErrorPlacement = 1;
constexpr int kScreenSaverPreventerMs = 30000;
constexpr int kSelectorUpdateMs = 500;
constexpr int kSelectorPollMs = 1000;
constexpr int kCursorNudge = 10;
// Without a physical height the pictures are drawn at this many pixels a
// centimetre.
constexpr double kDefaultPixelsPerCm = 60.0;
// Main bar units per task, fine enough for subtasks to move the bar inside a task: three of four
// subtasks add 750.
constexpr int kProgressPerTask = 1000;
constexpr int kInstructionMargin = 30;
const char *const kLogoPicture = ":/images/Resources/Kyv_Vesk_Logo.png";

// The static inside the function is built on first use, so the factory can be set at any time
// without depending on the order in which globals are initialised.
LW_Calibrate_Dialog::EngineFactory &engineFactory()
{
    static LW_Calibrate_Dialog::EngineFactory factory;
    return factory;
}

// Type 17 lies between the accepted values but is not one of them, so the test cannot be folded
// into a single range.
bool isProfessionalSeries(int displayType)
{
    return (displayType >= 8 && displayType <= 16) || displayType == 18;
}

// Fits the picture into the label's present size with its proportions kept, so the label must have
// its size before this is called.
QPixmap scaledToLabel(const QPixmap &picture, const QLabel *label)
{
    return picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Hands back the factory it replaces, so a caller can put that one back later. An empty factory
// makes the constructor fall back to createEngine. Dialogs that already exist keep the engine they
// were built with.
LW_Calibrate_Dialog::EngineFactory LW_Calibrate_Dialog::setEngineFactory(EngineFactory factory)
{
    EngineFactory previous = std::move(engineFactory());
    engineFactory() = std::move(factory);
    return previous;
}

// The display type is tested before the gamut, so a professional display gets its own engine even
// for an sRGB target. The dialog takes ownership of the new object and deletes it in its
// destructor.
CalibrateThread *LW_Calibrate_Dialog::createEngine(const CTargetValue &target,
                                                   CTargetDisplay *display)
{
    // The professional series calibrate with their own engine.
    if (display != nullptr && isProfessionalSeries(display->GetDisplayType()))
        return new CalibrateThread_DastelSeries;
    if (target.colorGamutType == CTargetValue::ColorGamutSRGB)
        return new CalibrateThread_sRGB_Preset;
    return new CalibrateThread;
}

LW_Calibrate_Dialog::LW_Calibrate_Dialog(CTargetValue target, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CalibrateDialog>())
{
    ui->setupUi(this);

    // Without a master control or a target display the dialog is still built; the screen corners
    // then keep their member defaults and no monitor is configured.
    m_targetDisplay = pMasterControl != nullptr ? pMasterControl->GetTargetDisplay() : nullptr;
    m_engine = engineFactory() ? engineFactory()(target, m_targetDisplay)
                               : createEngine(target, m_targetDisplay);
    m_engine->SetTargetValue(target);
    m_engine->SetTargetDisplay(m_targetDisplay);

    if (m_targetDisplay != nullptr) {
        const _MonitorData data = m_targetDisplay->GetMonitorData();
        m_x1 = data.desktopRect.left();
        m_y1 = data.desktopRect.top();
        // QRect counts its last pixel as inside, so for a 1920 pixel wide screen that begins at 0
        // this is 1919.
        m_x2 = data.desktopRect.right();
        m_y2 = data.desktopRect.bottom();
        // A rotated screen stands on its side.
        m_physicalScreenHeight =
            m_x2 - m_x1 < m_y2 - m_y1 ? double(data.widthCm) : double(data.heightCm);
    }

    // The sensor may be missing, and m_sensor is then null. m_hasSelector is filled in only when
    // there is one, so code that has tested m_hasSelector may use m_sensor without a further
    // check.
    CTargetSensor *owner = pMasterControl != nullptr ? pMasterControl->GetTargetSensor() : nullptr;
    m_sensor = owner != nullptr ? owner->sensor : nullptr;
    if (m_sensor != nullptr) {
        (void)m_sensor->GetSensorPhyscalData(m_sensorData);
        m_engine->SetSensorObject(m_sensor);
        // A sensor with zero calibration first needs its selector at the zero position. Once the
        // calibration has succeeded, on_continue_pushButton_clicked moves the requirement on to
        // the display position.
        m_zeroCalPending = m_sensor->SupportsZeroCal();
        if (m_zeroCalPending)
            m_requiredSelectorPosition = CSensor::kSelectorZeroCalibration;
        m_hasSelector = m_sensor->DoesSensorSupportMeasurementSelector();
        connect(m_sensor, &CSensor::SensorMeasurementSelectorPositionChanged, this,
                &LW_Calibrate_Dialog::SensorMeasurementSelectorPositionChanged);
        m_postZeroCalPending = m_sensor->GetSensorNeedsPostZeroCalSetupMessage();
    }

    // The window takes its full size before the children are made, because the logo further down
    // is placed from width() and height().
    resize(screenWidth(), screenHeight());
    move(m_x1, m_y1);
    // Connected here, long before startJob calls begin(), so that no signal of a job can be
    // missed.
    connectEngine();

    m_screenSaverTimer = new QTimer(this);
    connect(m_screenSaverTimer, &QTimer::timeout, this,
            &LW_Calibrate_Dialog::update_screen_saver_preventer_timer);
    m_selectorUpdateTimer = new QTimer(this);
    m_selectorUpdateTimer->setSingleShot(true);
    connect(m_selectorUpdateTimer, &QTimer::timeout, this,
            &LW_Calibrate_Dialog::update_sensor_selector_timer);
    m_selectorPollTimer = new QTimer(this);
    connect(m_selectorPollTimer, &QTimer::timeout, this,
            &LW_Calibrate_Dialog::poll_sensor_selector_timer);
    m_screenSaverTimer->start(kScreenSaverPreventerMs);

    ShowColorAdjustmentWidgets(false);
    ui->calibration_step_groupBox->hide();
    ui->black_level_widget->set_value_min_max(0.0, 3.0);
    ui->black_level_widget->set_bar_graident_color(QColor(92, 92, 92), QColor(32, 32, 32));
    ui->white_level_widget->set_bar_graident_color(QColor(237, 237, 237), QColor(172, 172, 172));
    ui->progressBar->setRange(0, kProgressPerTask);

    // Lets pictures and patch appear in real size. A screen 1200 pixels and 30 cm high gives 40
    // pixels a centimetre, so a patch_size of 6 becomes 240 pixels.
    const double pixelsPerCm = m_physicalScreenHeight > 0.0
        ? screenHeight() / m_physicalScreenHeight
        : kDefaultPixelsPerCm;
    buildPlacementPicture(pixelsPerCm);
    buildZeroCalibrationPicture();

    m_patch = new colorimeterMeasurementTarget(this);
    m_patch->setObjectName(QStringLiteral("measurement_target_widget"));
    const int side = int(pixelsPerCm * m_sensorData.patch_size);
    m_patch->resize(side, side);
    m_patch->move(screenWidth() / 2 - m_patch->width() / 2,
                  screenHeight() / 2 - m_patch->height() / 2);

    buildInstructionLabel();
    m_logoLabel = new QLabel(this);
    m_logoLabel->setObjectName(QStringLiteral("logo_bitmap_label"));
    const QPixmap logo(QString::fromLatin1(kLogoPicture));
    m_logoLabel->setPixmap(logo);
    m_logoLabel->setAlignment(Qt::AlignCenter);
    m_logoLabel->resize(logo.size());
    m_logoLabel->move(width() - logo.width(), height() - logo.height());

    // Gives the patch a valid colour before any job asks for one, since startJob shows it as it
    // stands. The window is still hidden, so nothing is painted yet.
    SetMeasurementAreaPatchColor(QColor(Qt::white));
    m_patch->hide();
    showFirstInstruction();

    // Flags and modality come before show(): changing the flags hides a visible window, and a new
    // modality has no effect until the window is shown again.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    show();
    // Needs the layout to have placed ui->widget, so it runs after show().
    sizeInstructionLabel();
    // The result of the call is ignored, and m_preConfigured is set even if it failed. The
    // destructor then takes the monitor out of its calibration mode although no job may have run.
    if (CDDCMonitor *display = monitor()) {
        (void)display->PreConfigureMonitorControlsForCalibration();
        m_preConfigured = true;
    }
}

LW_Calibrate_Dialog::~LW_Calibrate_Dialog()
{
    // The job has ended before the window goes; should it not have, it ends
    // here, before the sensor and the monitor are used from this thread.
    const CAdjustValue result = m_engine->adjustValue;
    // The adjust value was copied out first because it lives in the engine. Deleting the engine by
    // hand, ahead of the form and the child widgets, means none of its signals can find a
    // half-destroyed window.
    delete m_engine;
    m_engine = nullptr;
    if (m_sensor != nullptr)
        (void)m_sensor->FlashLED(0);
    // The flag passed to the monitor is true only for a calibration that ran to its end. A
    // completed validation or profile run passes false, and so does a dialog that was cancelled.
    if (CDDCMonitor *display = monitor()) {
        if (m_runCompleted)
            (void)display->PostCalibrationConfigureMonitorControls(
                m_operationType == CalibrateThread::OperationCalibrate, result);
        else if (m_preConfigured)
            // The monitor leaves its calibration mode also when no job ran to
            // its end.
            (void)display->PostCalibrationConfigureMonitorControls(false, result);
    }
}

// Null when there is no target display or the display has no DDC monitor, so test the result
// before use.
CDDCMonitor *LW_Calibrate_Dialog::monitor() const
{
    return m_targetDisplay != nullptr ? m_targetDisplay->pDDCMonitor : nullptr;
}

// Qt's default connection type is decided when a signal is emitted: from the job's thread it is
// queued to the window's event loop, so widgets are touched only on their own thread. Forcing
// direct connections here would run these slots on the job's thread.
void LW_Calibrate_Dialog::connectEngine()
{
    CalibrateThread *e = m_engine;
    connect(e, &CalibrateThread::calibrationError, this,
            &LW_Calibrate_Dialog::HandleCalibrationError);
    connect(e, &CalibrateThread::CalibrationComplete, this,
            &LW_Calibrate_Dialog::CalibrationComplete);
    connect(e, &CalibrateThread::ShowMeasurementAreaPatch, this,
            &LW_Calibrate_Dialog::ShowMeasurementAreaPatch);
    connect(e, &CalibrateThread::SetMeasurementAreaPatchColor, this,
            &LW_Calibrate_Dialog::SetMeasurementAreaPatchColor);
    connect(e, &CalibrateThread::StartingTask, this, &LW_Calibrate_Dialog::CalibrationStartingTask);
    connect(e, &CalibrateThread::StartingTask, ui->calibration_step_widget,
            &LW_calibration_step_display_widget::set_calibration_task);
    connect(e, &CalibrateThread::StartingSubTask, this,
            &LW_Calibrate_Dialog::CalibrationStartingSubTask);
    connect(e, &CalibrateThread::StartingSubTask, ui->calibration_step_widget,
            &LW_calibration_step_display_widget::set_calibration_sub_task);
    connect(e, &CalibrateThread::StepTaskCounter, this,
            &LW_Calibrate_Dialog::CalibrationStepTaskCounter);
    connect(e, &CalibrateThread::SetNumberOfTasks, this,
            &LW_Calibrate_Dialog::CalibrationSetNumberOfTasks);
    connect(e, &CalibrateThread::SetNumberOfSubtasks, this,
            &LW_Calibrate_Dialog::CalibrationSetNumberOfSubtasks);
    connect(e, &CalibrateThread::StepSubTaskCounter, this,
            &LW_Calibrate_Dialog::CalibrationStepSubTaskCounter);
    connect(e, &CalibrateThread::SetWhiteLevelMeasuredValue, ui->white_level_widget,
            &LW_luminance_meter_widget::set_value);
    connect(e, &CalibrateThread::SetBlackLevelMeasuredValue, this,
            &LW_Calibrate_Dialog::SetBlackLevelMeasuredValue);
    connect(e, &CalibrateThread::SetBlackLevelMeasuredValue, ui->black_level_widget,
            &LW_luminance_meter_widget::set_value);
    connect(e, &CalibrateThread::SetWhitePointMeasuredValue, this,
            &LW_Calibrate_Dialog::SetWhitePointMeasuredValue);
    connect(e, &CalibrateThread::SetWhitePointTargetxy, this,
            &LW_Calibrate_Dialog::SetWhitePointTargetxy);
    connect(e, &CalibrateThread::SetWhiteLevelTargetMinMax, ui->white_level_widget,
            &LW_luminance_meter_widget::set_value_min_max);
    connect(e, &CalibrateThread::SetWhiteLevelTarget, ui->white_level_widget,
            &LW_luminance_meter_widget::set_target_level);
    connect(e, &CalibrateThread::ShowWhiteLevelTarget, ui->white_level_widget,
            &LW_luminance_meter_widget::show_target_level);
    connect(e, &CalibrateThread::SetBlackLevelTargetMinMax, ui->black_level_widget,
            &LW_luminance_meter_widget::set_value_min_max);
    connect(e, &CalibrateThread::SetBlackLevelTarget, ui->black_level_widget,
            &LW_luminance_meter_widget::set_target_level);
    connect(e, &CalibrateThread::ShowBlackLevelTarget, ui->black_level_widget,
            &LW_luminance_meter_widget::show_target_level);
    connect(e, &CalibrateThread::ShowColorAdjustmentWidgets, this,
            &LW_Calibrate_Dialog::ShowColorAdjustmentWidgets);
    connect(e, &CalibrateThread::ShowMainInformationWidget, ui->calibration_step_groupBox,
            &QWidget::setVisible);
    connect(e, &CalibrateThread::ShowTestPattern, this, &LW_Calibrate_Dialog::ShowTestPattern);
    connect(e, &CalibrateThread::ShowWindow, this, &LW_Calibrate_Dialog::ShowWindow);
    connect(e, &CalibrateThread::SleepTime, this, &LW_Calibrate_Dialog::SleepTime);
    // Writes to the same label as CalibrationStartingTask, so the text that arrives last is the
    // one shown.
    connect(e, &CalibrateThread::SetTaskString, ui->calibration_step_label, &QLabel::setText);
    // Emitted on the window's thread, where the engine object lives: the
    // engine's slot wakes the job under the engine's own lock.
    connect(this, &LW_Calibrate_Dialog::patchChanged, e, &CalibrateThread::patchChanged);
}

// --- the instructions ---------------------------------------------------------

void LW_Calibrate_Dialog::buildPlacementPicture(double pixelsPerCm)
{
    m_placementLabel = new QLabel(this);
    m_placementLabel->setObjectName(QStringLiteral("color_sensor_placement_image_label"));
    const QPixmap picture(m_sensorData.placement_picture);
    // Height divided by width. A missing picture counts as square, which keeps the division for w
    // below defined.
    const double aspect =
        picture.width() > 0 ? double(picture.height()) / double(picture.width()) : 1.0;
    // The sensor data gives the height in centimetres and the width follows from it: at 40 pixels
    // a centimetre a height of 15 becomes 600 pixels, and an aspect of 1.5 makes the width 400.
    const int h = int(pixelsPerCm * m_sensorData.picture_height);
    const int w = int(pixelsPerCm * m_sensorData.picture_height / aspect);
    m_placementLabel->resize(w, h);
    // picture_anchor is the share of the picture's height that lies above the middle of the
    // screen: 0.5 centres it, while 0.25 leaves three quarters of it below the middle.
    m_placementLabel->move(
        screenWidth() / 2 - m_placementLabel->width() / 2,
        int(screenHeight() / 2 - m_placementLabel->height() * m_sensorData.picture_anchor));
    if (!picture.isNull())
        m_placementLabel->setPixmap(
            picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_placementLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_placementLabel->setScaledContents(false);
}

// Builds the label that serves both zero calibration and the selector step, and works out where
// the user has to start. The branches leave their answer in m_selectorConfirmed or
// m_selectorOffAtStart and may disable Continue, so this must run before showFirstInstruction
// reads those flags.
void LW_Calibrate_Dialog::buildZeroCalibrationPicture()
{
    m_zeroCalLabel = new QLabel(this);
    m_zeroCalLabel->setObjectName(QStringLiteral("color_sensor_zero_calibration_image_label"));
    const QPixmap picture(m_sensorData.zero_cal_picture);
    m_zeroCalPictureSize = picture.size();
    m_zeroCalLabel->resize(picture.size());
    if (m_sensor != nullptr && m_hasSelector && m_zeroCalPending) {
        m_zeroCalLabel->setPixmap(
            scaledToLabel(m_sensor->GetPixmapForCurrentPosition(CSensor::kSelectorZeroCalibration),
                          m_zeroCalLabel));
        if (m_sensor->GetSensorMeasurementSelectorPosition() != CSensor::kSelectorZeroCalibration) {
            // Continue stays disabled until update_sensor_selector_timer or
            // poll_sensor_selector_timer finds the selector at the required position.
            disableContinue();
            // Without a driver that reports selector moves, only polling can
            // enable Continue again.
            if (m_sensor->DoesSensorSupportMeasurementSelectorNeedPolling())
                m_selectorPollTimer->start(kSelectorPollMs);
        }
    } else if (m_sensor != nullptr && m_hasSelector
               && m_sensor->GetSensorMeasurementSelectorPosition() == CSensor::kSelectorDisplay) {
        // The selector is already where measuring needs it, so on_continue_pushButton_clicked
        // skips its own check and the first click can start the job.
        m_selectorConfirmed = true;
        if (!picture.isNull())
            m_zeroCalLabel->setPixmap(scaledToLabel(picture, m_zeroCalLabel));
    } else if (m_sensor != nullptr && m_hasSelector) {
        m_selectorOffAtStart = true;
        disableContinue();
        m_zeroCalLabel->setPixmap(scaledToLabel(
            m_sensor->GetPixmapForCurrentPosition(CSensor::kSelectorDisplay), m_zeroCalLabel));
        if (m_sensor->DoesSensorSupportMeasurementSelectorNeedPolling())
            m_selectorPollTimer->start(kSelectorPollMs);
    } else if (!picture.isNull()) {
        m_zeroCalLabel->setPixmap(scaledToLabel(picture, m_zeroCalLabel));
    }
    m_zeroCalLabel->hide();
    m_zeroCalLabel->move(screenWidth() / 2 - m_zeroCalLabel->width() / 2,
                         screenHeight() / 2 - m_zeroCalLabel->height() / 2);
}

void LW_Calibrate_Dialog::buildInstructionLabel()
{
    m_instructionLabel = new QLabel(this);
    m_instructionLabel->setObjectName(
        QStringLiteral("color_sensor_placement_instructions_text_label"));
    m_instructionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_instructionLabel->setScaledContents(true);
    m_instructionLabel->setFrameShape(QFrame::NoFrame);
    m_instructionLabel->setAlignment(Qt::AlignCenter);
    m_instructionLabel->move(0, 0);
    m_instructionLabel->setMargin(kInstructionMargin);
    m_instructionLabel->setWordWrap(true);
    m_instructionLabel->setTextFormat(Qt::RichText);
}

// The order of the tests does not hide a case: m_selectorOffAtStart is set only when no zero
// calibration is pending, so at most one of the first two branches applies.
void LW_Calibrate_Dialog::showFirstInstruction()
{
    if (m_zeroCalPending) {
        ShowSensorPlacementTargetImage(false);
        m_zeroCalLabel->show();
        ShowSetAttachMessage(kMessageZeroCalibration);
    } else if (m_selectorOffAtStart) {
        ShowSensorPlacementTargetImage(false);
        m_zeroCalLabel->show();
        ShowSetAttachMessage(kMessageTurnSelector);
    } else {
        ShowSensorPlacementTargetImage(true);
        ShowSetAttachMessage(kMessageAttach);
    }
}

void LW_Calibrate_Dialog::sizeInstructionLabel()
{
    // The wider of the two pictures sets the limit, so the text clears whichever is shown. On a
    // screen 1920 pixels wide with a 400 pixel picture the label gets 960 - 200 = 760 pixels, and
    // it ends above ui->widget.
    const int pictureWidth = std::max(m_zeroCalPictureSize.width(), m_placementLabel->width());
    m_instructionLabel->resize(screenWidth() / 2 - pictureWidth / 2, ui->widget->geometry().top());
}

// The text is changed first and the visibility last. kMessageNone hides the label and leaves its
// old text in place; any other value shows it, even one the switch does not know.
void LW_Calibrate_Dialog::ShowSetAttachMessage(int message)
{
    const QString open = QStringLiteral("<h1><font color=LightYellow>");
    const QString close = QStringLiteral("</font></h1>");
    switch (message) {
    case kMessageAttach:
        if (m_sensor != nullptr && m_sensor->SensorIsNonContactAimType())
            m_instructionLabel->setText(
                tr("<h1><font color=LightYellow>Aim the sensor at the target area shown on the "
                   "screen and click <b>Continue</b>.</font></h1>",
                   "attach sensor to screen message"));
        else
            m_instructionLabel->setText(
                tr("<h1><font color=LightYellow>Position the sensor gently on the screen as shown "
                   "and click <b>Continue</b>.<br>If necessary tilt the display back slightly so "
                   "the sensor is resting flat against the screen.<br><u>Never</u> use suction "
                   "cups to hold the sensor in place.</font></h1>",
                   "attach sensor to screen message"));
        break;
    case kMessageZeroCalibration:
        m_instructionLabel->setText(open + m_sensorData.zero_cal_message
                                    + tr("<br>Click <b>Continue</b> when ready.",
                                         "continue message for sensor zero calibration")
                                    + close);
        break;
    case kMessageZeroCalibrationRunning:
        m_instructionLabel->setText(
            tr("<h1><font color=LightYellow>Zero calibration in progress...</font></h1>",
               "zero cal in progress message"));
        break;
    case kMessageTurnSelector:
        m_instructionLabel->setText(
            open + m_sensorData.selector_display_message
            + tr("<br>Click <b>Continue</b> when ready.",
                 "continue message for message_string_move_selector_to_measure_position")
            + close);
        break;
    default:
        break;
    }
    m_instructionLabel->setVisible(message != kMessageNone);
}

// Returns 0 on success and also when there is no sensor to calibrate. Any other code has already
// been shown to the user, so the caller only has to bring the instructions back.
int LW_Calibrate_Dialog::PerformSensorZeroCal()
{
    if (m_sensor == nullptr)
        return 0;
    const int code = m_sensor->ZeroCal();
    if (code != 0)
        DisplayErrorMessage(this, code, true, kErrorPlacement);
    return code;
}

void LW_Calibrate_Dialog::ShowSensorPlacementTargetImage(bool show)
{
    m_placementLabel->setVisible(show);
}

// Focus moves along with the enabling, so the next step can be taken from the keyboard at once.
void LW_Calibrate_Dialog::enableContinue()
{
    ui->continue_pushButton->setEnabled(true);
    ui->continue_pushButton->setFocus(Qt::OtherFocusReason);
}

void LW_Calibrate_Dialog::disableContinue()
{
    ui->continue_pushButton->setEnabled(false);
}

// Each click performs one step and returns; the job starts only when no step is left. The order is
// zero calibration, its follow-up step, the selector check and then startJob, with the pending and
// confirmed flags as memory between clicks. A sensor that needs zero calibration but has neither
// selector nor follow-up takes two clicks: one calibrates, the next starts the job.
void LW_Calibrate_Dialog::on_continue_pushButton_clicked()
{
    // Must come before processEvents below, which could otherwise deliver a second click and enter
    // this slot again during the calibration.
    disableContinue();
    if (m_zeroCalPending) {
        ShowSetAttachMessage(kMessageZeroCalibrationRunning);
        // The calibration runs on this thread and holds up the event loop, so the progress text
        // has to be painted now or it would appear only afterwards.
        m_instructionLabel->repaint();
        m_zeroCalLabel->hide();
        repaint();
        QCoreApplication::processEvents();
        // On failure m_zeroCalPending stays set, so the next click tries the calibration again.
        if (PerformSensorZeroCal() != 0) {
            m_zeroCalLabel->show();
            ShowSetAttachMessage(kMessageZeroCalibration);
            enableContinue();
            return;
        }
        // The selector timers compare against this value, so from here on they enable Continue at
        // the display position instead of the zero position.
        m_requiredSelectorPosition = CSensor::kSelectorDisplay;
        m_zeroCalPending = false;
        // This branch leaves Continue disabled until the selector has been turned; the other two
        // enable it themselves.
        if (m_hasSelector
            && m_sensor->GetSensorMeasurementSelectorPosition() != CSensor::kSelectorDisplay) {
            m_zeroCalLabel->setPixmap(
                m_sensor->GetPixmapForCurrentPosition(CSensor::kSelectorDisplay));
            m_zeroCalLabel->show();
            ShowSetAttachMessage(kMessageTurnSelector);
            // Only polling can enable Continue again.
            if (m_sensor->DoesSensorSupportMeasurementSelectorNeedPolling())
                m_selectorPollTimer->start(kSelectorPollMs);
        } else if (m_postZeroCalPending) {
            // The follow-up step has its own picture but shares the selector message. The next
            // click clears m_postZeroCalPending and moves on to the placement picture.
            m_zeroCalLabel->setPixmap(QPixmap(m_sensorData.post_zero_cal_picture));
            m_zeroCalLabel->show();
            ShowSetAttachMessage(kMessageTurnSelector);
            enableContinue();
        } else {
            ShowSensorPlacementTargetImage(true);
            ShowSetAttachMessage(kMessageAttach);
            enableContinue();
        }
        return;
    }
    if (m_postZeroCalPending) {
        ShowSensorPlacementTargetImage(true);
        ShowSetAttachMessage(kMessageAttach);
        m_zeroCalLabel->hide();
        m_postZeroCalPending = false;
        enableContinue();
        return;
    }
    // The position is read again although Continue was enabled, because the selector may have been
    // turned since. A wrong position leaves m_selectorConfirmed false, so the next click repeats
    // this check.
    if (m_hasSelector && !m_selectorConfirmed) {
        int position = 0;
        if (!readSelector(position))
            return;
        if (position != CSensor::kSelectorDisplay) {
            ShowSetAttachMessage(kMessageTurnSelector);
            enableContinue();
            return;
        }
        // Polling ends before the LED call, so no later tick can set the LED flashing again.
        m_selectorPollTimer->stop();
        (void)m_sensor->FlashLED(0);
        m_selectorConfirmed = true;
        ShowSensorPlacementTargetImage(true);
        ShowSetAttachMessage(kMessageAttach);
        enableContinue();
        m_zeroCalLabel->hide();
        return;
    }
    startJob();
}

void LW_Calibrate_Dialog::startJob()
{
    // From here on only the engine talks to the sensor.
    m_selectorUpdateTimer->stop();
    m_selectorPollTimer->stop();
    m_zeroCalLabel->hide();
    ui->calibration_step_groupBox->show();
    ShowSensorPlacementTargetImage(false);
    ShowSetAttachMessage(kMessageNone);
    m_patch->show();
    // The job's first reading comes before any patch it asks for: the patch
    // is on the screen, in place of the instructions, before the job begins.
    repaint();
    QGuiApplication::sync();
    // The range test relies on the order of the enum: values from OperationMeasureForProfile to
    // OperationSensorTest go through unchanged, and anything outside them runs as a calibration.
    const unsigned int operation = m_operationType >= CalibrateThread::OperationMeasureForProfile
            && m_operationType <= CalibrateThread::OperationSensorTest
        ? m_operationType
        : unsigned(CalibrateThread::OperationCalibrate);
    m_engine->begin(operation);
}

// A negative position is an error code. Both timers are stopped before it is reported, or the next
// tick would raise the same error box again. On false the error has been handled, and the caller
// must return without using the position.
bool LW_Calibrate_Dialog::readSelector(int &position)
{
    position = m_sensor->GetSensorMeasurementSelectorPosition();
    if (position >= 0)
        return true;
    m_selectorUpdateTimer->stop();
    m_selectorPollTimer->stop();
    HandleCalibrationError(position);
    return false;
}

// Waits for the selector to settle: every report restarts the single-shot timer, and the reported
// position itself is ignored. Moves at 0, 200 and 400 ms lead to one reading at 900 ms.
void LW_Calibrate_Dialog::SensorMeasurementSelectorPositionChanged(int)
{
    if (m_sensor == nullptr)
        return;
    if (m_selectorUpdateTimer->isActive())
        m_selectorUpdateTimer->stop();
    m_selectorUpdateTimer->start(kSelectorUpdateMs);
}

// Runs once after the selector has come to rest. Unlike the polling slot it also renews the
// picture, and it leaves the LED alone.
void LW_Calibrate_Dialog::update_sensor_selector_timer()
{
    if (m_sensor == nullptr)
        return;
    m_zeroCalLabel->setPixmap(m_sensor->GetPixmapForCurrentPosition(m_requiredSelectorPosition));
    int position = 0;
    if (!readSelector(position))
        return;
    if (position == m_requiredSelectorPosition)
        enableContinue();
    else
        disableContinue();
}

// Runs every second while polling is on, so a selector turned away again disables Continue at the
// next tick. The LED flashes while the position is wrong. A confirmed selector, the start of the
// job or a read error ends the polling.
void LW_Calibrate_Dialog::poll_sensor_selector_timer()
{
    if (m_sensor == nullptr)
        return;
    int position = 0;
    if (!readSelector(position))
        return;
    if (position == m_requiredSelectorPosition) {
        (void)m_sensor->FlashLED(0);
        enableContinue();
    } else {
        (void)m_sensor->FlashLED(1);
        disableContinue();
    }
}

// --- the job --------------------------------------------------------------------

void LW_Calibrate_Dialog::SetOperationType(unsigned int operation)
{
    // Stored before the switch, so an operation without a title of its own is still kept for
    // startJob and the destructor; the group box then keeps the title it had.
    m_operationType = operation;
    QString title;
    switch (operation) {
    case CalibrateThread::OperationMeasureForProfile:
        title = tr("Display Profile Information", "main group box title when generating profile");
        break;
    case CalibrateThread::OperationValidate:
        title = tr("Display Validation Information",
                   "main group box title when validating the calibration");
        break;
    case CalibrateThread::OperationNone4:
        title = tr("Generate Sensor Correction",
                   "main group box title when Generate Sensor Correction");
        break;
    case CalibrateThread::OperationInternalRecalibrate:
    case CalibrateThread::OperationNone6:
        title = tr("Update Internal Calibration",
                   "main group box title when InternalReCalibrateLuminanceWhitePoint");
        break;
    case CalibrateThread::OperationSensorTest:
        title = tr("Color Sensor Test", "main group box title when testing the color sensor");
        break;
    default:
        return;
    }
    ui->calibration_step_groupBox->setTitle(title);
}

// Ask while the dialog still exists, since the destructor deletes the engine.
CAdjustValue *LW_Calibrate_Dialog::GetCalibratedAdjustValue()
{
    return m_engine->GetAdjustValue();
}

// The job sleeps until patchChanged wakes it, so this function must reach the emit on every path.
// Emitting before the paint and the sync would let the sensor read the previous colour.
void LW_Calibrate_Dialog::SetMeasurementAreaPatchColor(QColor color)
{
    m_patchColor = color;
    m_patch->setPatchColor(color);
    // The patch is painted and the X server has it before the engine is told:
    // a sensor reading the screen sees this colour, never the one before.
    if (m_patch->isVisible())
        m_patch->repaint();
    // User input is held back here, so a click on Cancel cannot run in the middle of a patch
    // change.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::sync();
    emit patchChanged();
}

void LW_Calibrate_Dialog::ShowMeasurementAreaPatch(bool show)
{
    m_patch->setVisible(show);
}

void LW_Calibrate_Dialog::ShowColorAdjustmentWidgets(bool show)
{
    ui->black_level_groupBox->setVisible(show);
    ui->white_level_groupBox->setVisible(show);
    ui->color_groupBox->setVisible(show);
}

void LW_Calibrate_Dialog::SetBlackLevelMeasuredValue(double value)
{
    ui->black_level_label->setText(CandelasToDisplayText(value, 2, true));
}

void LW_Calibrate_Dialog::SetWhitePointTargetxy(double x, double y)
{
    ui->xy_widget->SetTarget_xy(x, y);
}

void LW_Calibrate_Dialog::SetWhitePointMeasuredValue(double x, double y, double Y)
{
    ui->white_level_label->setText(CandelasToDisplayText(Y, 1, true));
    ui->xy_widget->SetMeasured_xy(x, y);
    // The L in the place markers makes the decimal sign follow the default locale. With a decimal
    // point, 0.3127 and 0.329 read as (0.313,0.329).
    ui->xy_label->setText(QStringLiteral("(%L1,%L2)").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3));
}

// Called by the engine's signal and also directly by on_cancel_pushButton_clicked, which uses it
// to say how the job is being ended.
void LW_Calibrate_Dialog::CalibrationStartingTask(int task)
{
    QString text;
    switch (task) {
    case CalibrateThread::TaskSetupMonitor:
        text = tr("Configuring Monitor Settings", "TASK_SETUP_MONITOR_FOR_CALIBRATION");
        break;
    case CalibrateThread::TaskMeasureNativePrimaries:
        text = tr("Measuring Native Primaries", "TASK_MEASURING_NATIVE_PRIMARIES");
        break;
    case CalibrateThread::TaskMeasureUncorrectedPrimaries:
        text = tr("Measuring Adjusted Primaries", "TASK_MEASURING_UNCORRECTED_PRIMARIES");
        break;
    case CalibrateThread::TaskAdjustWhitePoint:
        text = tr("Adjusting White Point", "TASK_ADJUSTING_WHITE_POINT");
        break;
    case CalibrateThread::TaskMeasureCorrectedPrimaries:
        text = tr("Measuring Corrected Response", "TASK_MEASURING_CORRECTED_PRIMARIES");
        break;
    case CalibrateThread::TaskMeasureUncorrectedCurves:
        text = tr("Measuring Native Response", "TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES");
        break;
    case CalibrateThread::TaskUpdateMonitorLUTs:
        text = tr("Updating Monitor LUTs", "TASK_UPDATING_MONITOR_LUTS");
        break;
    case CalibrateThread::TaskWaitToStabilize:
        text = tr("Waiting to Stabilize", "TASK_WAITING_TO_STABILIZE");
        break;
    case CalibrateThread::TaskAdjustLuminance:
        text = tr("Adjusting Luminance", "TASK_ADJUSTING_LUMINANCE");
        break;
    case CalibrateThread::TaskResetMonitor:
        text = tr("Resetting to Default Settings", "TASK_RESET_MONITOR_TO_KNOWN_STATE");
        break;
    case CalibrateThread::TaskCancel:
        text = tr("Canceling operation", "TASK_CANCEL");
        break;
    default:
        text = tr("Unknown Step %1 of %2")
                   .arg(ui->progressBar->value())
                   .arg(ui->progressBar->maximum());
        break;
    }
    ui->calibration_step_label->setText(text);
}

// Nothing to do in the dialog: the step widget has its own connection to the same signal.
void LW_Calibrate_Dialog::CalibrationStartingSubTask(int) { }

void LW_Calibrate_Dialog::CalibrationStepTaskCounter()
{
    // The bar is set from the count of finished tasks, not advanced from where it stands. A task
    // that reported fewer subtasks than announced therefore still ends on a full step, 2000 after
    // the second task.
    ++m_completedTasks;
    ui->progressBar->setValue(m_completedTasks * kProgressPerTask);
    ui->progressBarSubStep->setValue(0);
}

void LW_Calibrate_Dialog::CalibrationSetNumberOfTasks(int tasks)
{
    // The count goes back to zero with the bar, so a further job in the same dialog does not start
    // from the old total.
    m_completedTasks = 0;
    ui->progressBar->setRange(0, tasks * kProgressPerTask);
    ui->progressBar->setValue(0);
}

void LW_Calibrate_Dialog::CalibrationSetNumberOfSubtasks(int subtasks)
{
    ui->progressBarSubStep->setRange(0, subtasks);
    ui->progressBarSubStep->setValue(0);
    if (subtasks == 0)
        ui->progressBarSubStep->reset();
}

void LW_Calibrate_Dialog::CalibrationStepSubTaskCounter()
{
    const int v = ui->progressBarSubStep->value() + 1;
    const int m = ui->progressBarSubStep->maximum();
    ui->progressBarSubStep->setValue(v);
    // Without subtasks there is no fraction to add. Otherwise, with two tasks done and three of
    // four subtasks finished, the bar stands at 2000 + 750 = 2750. The cap of 1.0 keeps a surplus
    // step from running into the next task's share.
    if (m > 0)
        ui->progressBar->setValue(int(m_completedTasks * kProgressPerTask
                                      + std::min(1.0, double(v) / m) * double(kProgressPerTask)));
}

void LW_Calibrate_Dialog::SleepTime(int ms)
{
    // The widget takes whole seconds and the rest is cut off: 2500 ms becomes 2, and less than a
    // second becomes 0.
    ui->calibration_step_widget->set_wait_time(ms / 1000);
}

void LW_Calibrate_Dialog::ShowTestPattern(int pattern)
{
    if (test_pattern_window == nullptr)
        return;
    // A negative number is the engine's way to take the pattern window away; it is only hidden and
    // can be shown again.
    if (pattern < 0) {
        test_pattern_window->hide();
        return;
    }
    if (m_targetDisplay != nullptr) {
        const QRect area = m_targetDisplay->GetMonitorData().desktopRect;
        if (area.width() > 0) {
            // Without a window manager a maximised window keeps the size it
            // had: it is given the display's whole rectangle first.
            test_pattern_window->setGeometry(area);
            test_pattern_window->move(area.topLeft());
            test_pattern_window->showMaximized();
        }
    }
    // The engine chooses the pattern here, so the controls that would let the user change it are
    // switched off.
    test_pattern_window->enable_controls(false);
    test_pattern_window->SetTestPattern(pattern);
    test_pattern_window->show();
    // This dialog covers the same screen, so the pattern has to be raised above it to be seen.
    test_pattern_window->raise();
}

void LW_Calibrate_Dialog::ShowWindow(bool show)
{
    setVisible(show);
}

// Moves the pointer ten pixels to the right and back again every 30 seconds, so the desktop does
// not look idle during a job that needs no user.
void LW_Calibrate_Dialog::update_screen_saver_preventer_timer()
{
    const QPoint at = QCursor::pos();
    QCursor::setPos(at.x() + kCursorNudge, at.y());
    const QPoint moved = QCursor::pos();
    QCursor::setPos(moved.x() - kCursorNudge, moved.y());
}

// --- the end of a job -------------------------------------------------------------

void LW_Calibrate_Dialog::CalibrationComplete()
{
    // The signal can arrive while the job's thread is still finishing. Waiting for it before
    // accept() means that whoever opened the dialog goes on only when the engine is at rest.
    m_engine->wait();
    m_runCompleted = true;
    accept();
}

// With no job running the dialog simply ends as rejected. During a job it only asks the engine to
// stop and stays open, because the engine still has to wind down and may have a monitor to
// restore; the engine's closing signals then end the dialog.
void LW_Calibrate_Dialog::on_cancel_pushButton_clicked()
{
    if (!m_engine->isRunning()) {
        // The class name is needed: the override of reject() calls this slot, so a plain reject()
        // would recurse without end.
        QDialog::reject();
        return;
    }
    const bool measuring = m_operationType == CalibrateThread::OperationMeasureForProfile
        || m_operationType == CalibrateThread::OperationValidate;
    CalibrationStartingTask(measuring ? CalibrateThread::TaskCancel
                                      : CalibrateThread::TaskResetMonitor);
    m_engine->stop();
    ui->cancel_pushButton->setEnabled(false);
}

// Escape and closing the window arrive here as well, so they stop a running job the same way as
// the Cancel button instead of closing the dialog over it.
void LW_Calibrate_Dialog::reject()
{
    on_cancel_pushButton_clicked();
}

// Serves the engine's errors, a cancelled job and the selector errors from readSelector. It
// reports the code, waits for the job to end, and then either restores the monitor or closes the
// dialog.
void LW_Calibrate_Dialog::HandleCalibrationError(int code)
{
    // The user asked for a cancellation, so it gets no error box but still goes through the
    // restore or close below.
    if (code != CalibrationCode::kCancelled) {
        int shown = code;
        CDDCMonitor *display = monitor();
        // A communication error on a link other than USB is shown as a request to connect the USB
        // cable, provided the display supports one. Only the code shown changes.
        if (IsErrorCommunicaitonsError(code) && display != nullptr
            && !display->GetIsUSBConnection()) {
            unsigned long vendorProductCode = 0;
            (void)display->GetMonitorVendorProductID(&vendorProductCode);
            if (CTargetDisplay::GetDoesDisplaySupportUSBConnection(vendorProductCode))
                shown = CalibrationCode::kConnectUsbCable;
        }
        DisplayErrorMessage(this, shown, true, kErrorPlacement);
    }
    // An error during the restore job is still reported above, but it must not start another
    // restore, or a monitor that cannot be reached would keep this going forever.
    if (m_restoreStarted)
        return;
    // The failed job may still be leaving its thread, and begin() must not start the restore job
    // before that has ended.
    m_engine->wait();
    // Set once the job had started to set up the monitor. An error before that point, such as one
    // from the selector, leaves nothing for a restore job to undo.
    if (m_engine->monitor_setup_started) {
        m_restoreStarted = true;
        m_engine->begin(CalibrateThread::OperationRestoreMonitor);
    } else {
        // close() comes back through reject() and the cancel slot. The wait above has ended the
        // job, so that slot finds nothing running and ends the dialog instead of asking for
        // another stop.
        close();
    }
}
