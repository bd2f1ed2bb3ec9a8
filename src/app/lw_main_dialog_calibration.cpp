// The main window's Calibrate, Profile and Validate commands with the
// warm-up check before a calibration, and the colorimeter command: each runs
// the calibration window over the selected display and turns its result into
// the display's calibration, profile or verdict.

#include "app/lw_main_dialog.h"

#include "app/validation_message.h"
#include "colour/preferences.h"
#include "display/ddc_monitor.h"
#include "display/monitor_tracker.h"
#include "display/target_display.h"
#include "measure/profile/icc_display_profile.h"
#include "measure/sensors/target_sensor.h"
#include "services/calibration_codes.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "services/system_info.h"
#include "ui/calibration/display_units.h"
#include "ui/calibration/lw_calibrate_dialog.h"
#include "ui/calibration/lw_colorimeter_dialog.h"
#include "ui/widgets/calibration_helpers.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui/widgets/profile_permissions.h"
#include "ui/widgets/sensor_setup.h"

#include <QPushButton>

#include <memory>

namespace {

// Null while pMasterControl is not set, so callers test the result before reading a preference.
CPreferences *settings()
{
    return pMasterControl ? pMasterControl->GetPreferences() : nullptr;
}

// These numbers are string resource ids and go to GetStringResource; the intensity and warm-up
// minutes texts also take arguments through arg().
constexpr unsigned int kCanceledText = 115;
constexpr unsigned int kProfileNotSavedText = 123;
constexpr unsigned int kProfileNotAssociatedText = 131;
constexpr unsigned int kNotCalibratedText = 150;
constexpr unsigned int kVerificationFailedText = 168;
constexpr unsigned int kCalibrationCompleteText = 800;
constexpr unsigned int kProfileCreatedText = 801;
constexpr unsigned int kProfileAssociatedText = 802;
constexpr unsigned int kIntensityNotReachedText = 806;
constexpr unsigned int kNotWarmedUpText = 807;
constexpr unsigned int kWarmUpMinutesText = 808;
// Don't-show-again id of the warm-up warning.
constexpr unsigned int kWarmUpWarningId = 2;
// Messages after a run keep away from the measurement patch.
constexpr int kMessagePlacement = 1;
// A target luminance more than this above the measured white is reported.
constexpr double kIntensityMargin = 1.1;
// The limit is inclusive: with 9 seconds left a calibration starts without a question, with 10 the
// warning appears.
constexpr unsigned int kWarmUpSecondsWithoutWarning = 9;

// Opens a message, so it has no leading line break; the two prefixes below begin with one and can
// be appended to text already there.
const QString kGreenFirstLine =
    QStringLiteral("<img src=\":/images/Resources/green circle icon.png\">&nbsp;");
const QString kGreenLine =
    QStringLiteral("<br><img src=\":/images/Resources/green circle icon.png\">&nbsp;");
const QString kRedLine =
    QStringLiteral("<br><img src=\":/images/Resources/red circle icon.png\">&nbsp;");

CTargetDisplay *targetDisplay()
{
    return pMasterControl ? pMasterControl->GetTargetDisplay() : nullptr;
}

// Null when there is no master control, no target display or no monitor object behind the display;
// callers need only the one test.
CDDCMonitor *targetMonitor()
{
    CTargetDisplay *display = targetDisplay();
    return display ? display->pDDCMonitor : nullptr;
}

// Without a target display the profile code gets a default-constructed value instead of a null
// pointer.
_MonitorData targetMonitorData()
{
    CTargetDisplay *display = targetDisplay();
    return display ? display->GetMonitorData() : _MonitorData();
}

// The screen saver stays off while a calibration window is open.
class ScreenSaverOff
{
public:
    // Remembers the state found and switches the screen saver off only if it was on. No destructor
    // puts it back, so every path after construction has to reach restore().
    ScreenSaverOff()
        : m_enabled(IsScreenSaverEnabled())
    {
        if (m_enabled != 0)
            (void)EnableScreenSaver(0);
    }
    // Can be called more than once: the first call clears the remembered state and later calls do
    // nothing.
    void restore()
    {
        if (m_enabled != 0)
            (void)EnableScreenSaver(m_enabled);
        m_enabled = 0;
    }

private:
    // What IsScreenSaverEnabled returned, handed back unchanged on restore; 0 means there is
    // nothing to restore.
    int m_enabled;
};

// The measurements a profile or validation run replaces in the display's
// result: the corrected primaries, white, black, greys and curves.
void takeCorrectedMeasurements(CColorValue &into, const CColorValue &from)
{
    into.correctedRed = from.correctedRed;
    into.correctedGreen = from.correctedGreen;
    into.correctedBlue = from.correctedBlue;
    into.correctedWhite = from.correctedWhite;
    into.correctedBlack = from.correctedBlack;
    into.correctedGreySeries = from.correctedGreySeries;
    // The three corrected curves lie next to each other from kCurveCorrected on. The other curves
    // in the target value keep what the calibration measured.
    for (int c = 0; c < 3; ++c)
        into.curves[CColorValue::kCurveCorrected + c] =
            from.curves[CColorValue::kCurveCorrected + c];
}

} // namespace

// Asks the monitor for the remaining warm-up time first and falls back to the 30-minute backlight
// counter when that query is not supported. Without a monitor object, or once the user has turned
// the warning off, the calibration goes ahead unasked.
int LW_Main_Dialog::check_backlight_on_time()
{
    CDDCMonitor *monitor = targetMonitor();
    CPreferences *prefs = settings();
    if (!monitor || (prefs && prefs->IsDontShowAgainMessageSet(kWarmUpWarningId)))
        return 0;
    unsigned int remaining = 0;
    const int answer = monitor->GetRemainingBacklightWarmupTimeSeconds(&remaining);
    if (answer == 0) {
        if (remaining <= kWarmUpSecondsWithoutWarning)
            return 0;
    } else if (answer == CalibrationCode::kNotSupportedByMonitor) {
        // A monitor that offers neither query cannot be judged, so it passes without a warning.
        if (!monitor->IsBacklightOnTime30MinSupported())
            return 0;
        unsigned int onTime = 0;
        // Any non-zero counter is taken as warmed up. A failed read or a zero leads to the
        // warning.
        if (monitor->GetBacklightOnTime30Min(&onTime) == 0 && onTime != 0)
            return 0;
        // Zero selects the text without a number of minutes, because this counter gives no
        // remaining time.
        remaining = 0;
    }

    MyCustomMessageBox box(this, 0, 0, true);
    // Whole minutes, rounded so that the wait is never understated: 10 seconds gives 70 / 60 = 1
    // minute, 119 gives 179 / 60 = 2, and exactly 60 also gives 2.
    box.setText(remaining != 0 ? GetStringResource(kWarmUpMinutesText).arg((remaining + 60) / 60)
                               : GetStringResource(kNotWarmedUpText));
    box.setWindowTitle(GetStringResource(StringResourceId::kApplicationName));
    box.setStandardButtons(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    QPushButton *proceed = box.addButton(tr("Proceed anyway"), QMessageBox::YesRole);
    box.setIcon(QMessageBox::Warning);
    box.redoLayout();
    (void)box.exec();
    // The choice is stored whichever button closed the box; later calls then return 0 before the
    // monitor is asked.
    if (prefs && box.GetDontShowAgainValue())
        prefs->SetDontShowAgainMessageSet(kWarmUpWarningId);
    // Only the added button continues. Cancel, or closing the box in another way, stops the
    // calibration.
    return box.clickedButton() == proceed ? 0 : -1;
}

// Runs the checks that can still stop the command first, then measures, then stores the result.
// All early returns come before the screen saver is switched off and desktop changes are blocked,
// so they have nothing to undo; a new early return belongs there too.
void LW_Main_Dialog::calibrate()
{
    if (!m_currentTarget.IsValidValue())
        return;
    // Target files are read as the editor makes them; a history file or a
    // monitor record may still pair a native white point with a luminance,
    // which the calibration would never aim at. It aims at the maximum, and
    // the user is told before it starts.
    if (m_currentTarget.TakeMaximumIntensityForNativeWhite()) {
        showNativeWhiteTakesMaximum(m_currentTarget.luminance);
        onCreateTargetList();
        UpdateTargetUI();
    }
    CPreferences *prefs = settings();
    const bool makeProfile = prefs && prefs->ICCAfterCalibration;
    // Checked before measuring, so that a run is not spent on a profile that cannot be installed.
    if (makeProfile && CheckProfilePermissions(this) < 0)
        return;
    // After this the window comes back only through showInformationWindow() at the end of a
    // successful run.
    if (QWidget *information = informationWindow(); information && information->isVisible())
        information->close();
    if (check_backlight_on_time() != 0)
        return;
    if (SetupSensorToCurrentDisplayTypeAndColorGamut(this) != 0)
        return;
    DoSensorNeedsUserPreparationWarning(this);
    ScreenSaverOff screenSaver;
    // From here to the matching call at the end there must be no return, or the handling of
    // desktop changes would stay blocked.
    block_unblock_usb_update(true);

    auto window = std::make_unique<LW_Calibrate_Dialog>(m_currentTarget, this);
    QString message;
    bool countdown = true;
    // A cancelled run changes neither the current result nor the stored record.
    if (window->exec() != QDialog::Accepted) {
        message = GetStringResource(kCanceledText);
    } else if (const CAdjustValue result = *window->GetCalibratedAdjustValue(); !result.valid) {
        message = kRedLine + GetStringResource(kNotCalibratedText);
        countdown = false;
        // The run finished without a usable result, so the calibration is marked off both in
        // memory and in the display's stored record.
        m_currentResult.SetIsCalibrationOn(false);
        if (CMonitorTracker *records =
                pMasterControl ? pMasterControl->GetMonitorTracker() : nullptr) {
            _MonitorTrackerRecord record;
            record.vendorProductCode = m_currentResult.vendorProductCode;
            record.serialNumber = m_currentResult.GetMonitorSerial();
            // The record is looked up by product code and serial number, and only its calibration
            // flag is changed before it is written back. A negative answer means no record, and
            // then none is created.
            if (records->GetMonitorTrackerRecord(record) >= 0) {
                record.result.SetIsCalibrationOn(false);
                (void)records->UpdateMonitorTrackerRecord(record);
            }
        }
        UpdateCalibrationStatus();
        updateInformationWindow();
    } else {
        m_currentResult = result;
        bool profileMade = false;
        bool profileWritten = false;
        bool associated = false;
        if (makeProfile) {
            // Set as soon as a profile is attempted; profileWritten and associated then tell how
            // far it got. The closing message needs all three to tell "not wanted" from "not
            // saved" and "not associated".
            profileMade = true;
            CICCDisplayProfile profile(m_currentTarget, m_currentResult, targetMonitorData());
            (void)profile.GenerateDefaultFileNameandDescription();
            (void)profile.DisAssociateCurrentColorProfile();
            if (profile.CreateProfileFile(true) == 0) {
                profileWritten = true;
                associated = profile.AssociateColorProfile() == 0;
                // The profile's copy of the result replaces the measured one before the history
                // file and the record are written, so both describe the calibration together with
                // its profile.
                m_currentResult = profile.GetAdjustValue();
                if (CDDCMonitor *monitor = targetMonitor())
                    (void)monitor->UpdateEEPROMProfileID(
                        unsigned(profile.GetProfileDate().toSecsSinceEpoch()));
            }
        }
        (void)CreateMCSFile(&m_currentTarget, &m_currentResult);
        // Here the record is filled completely from the new target and result, without reading the
        // old one first.
        if (CMonitorTracker *records =
                pMasterControl ? pMasterControl->GetMonitorTracker() : nullptr) {
            _MonitorTrackerRecord record;
            record.vendorProductCode = m_currentResult.vendorProductCode;
            record.serialNumber = m_currentResult.GetMonitorSerial();
            record.target = m_currentTarget;
            record.result = m_currentResult;
            (void)records->UpdateMonitorTrackerRecord(record);
        }
        // Set before the refreshes below, so that they already see the current target as the
        // calibrated one.
        m_calibratedTarget = m_currentTarget;
        onCreateTargetList();
        updateControlsStatus();
        UpdateCalibrationStatus();
        updateInformationWindow();
        showInformationWindow();

        message = kGreenFirstLine + GetStringResource(kCalibrationCompleteText);
        // Example: with a measured white of 220 the limit is 242, so a target of 250 adds the red
        // line and one of 240 does not. Targets without a luminance value, and a measured white of
        // zero, are left out of the comparison.
        const double measured = m_currentResult.colorValue.uncorrectedWhite.Y;
        if (m_currentTarget.intensityType == CTargetValue::IntensityValue
            && m_currentTarget.luminance > kIntensityMargin * measured && measured > 0.0)
            message += kRedLine
                + GetStringResource(kIntensityNotReachedText)
                      .arg(CandelasToDisplayText(m_currentTarget.luminance, 1, true))
                      .arg(CandelasToDisplayText(measured, 1, true));
        if (profileMade && profileWritten) {
            message += kGreenLine + GetStringResource(kProfileCreatedText);
            if (associated) {
                message += kGreenLine + GetStringResource(kProfileAssociatedText);
            } else {
                message += kRedLine + GetStringResource(kProfileNotAssociatedText);
                // A profile problem turns the countdown off, while the intensity line above leaves
                // it on.
                countdown = false;
            }
        } else if (profileMade) {
            message += kRedLine + GetStringResource(kProfileNotSavedText);
            countdown = false;
        }
    }
    DisplayMessage(this, message, QMessageBox::Information, countdown, kMessagePlacement, false);
    screenSaver.restore();
    block_unblock_usb_update(false);
    window.reset();
}

void LW_Main_Dialog::showInformationWindow()
{
    QWidget *information = informationWindow();
    if (information && !information->isVisible()) {
        information->show();
        information->activateWindow();
    }
}

// Only this command writes a profile, so the permission check is here and not in the part shared
// with validation.
void LW_Main_Dialog::profile()
{
    if (CheckProfilePermissions(this) < 0)
        return;
    measureCalibratedDisplay(CalibrateThread::OperationMeasureForProfile);
}

void LW_Main_Dialog::validate_calibration()
{
    measureCalibratedDisplay(CalibrateThread::OperationValidate);
}

// Unlike calibrate(), this has no warm-up check and writes no history file or tracker record; the
// new measurements go into m_currentResult only.
void LW_Main_Dialog::measureCalibratedDisplay(unsigned int operation)
{
    const bool validation = operation == CalibrateThread::OperationValidate;
    if (QWidget *information = informationWindow(); information && information->isVisible())
        information->close();
    if (SetupSensorToCurrentDisplayTypeAndColorGamut(this) != 0)
        return;
    DoSensorNeedsUserPreparationWarning(this);
    ScreenSaverOff screenSaver;
    block_unblock_usb_update(true);

    auto window = std::make_unique<LW_Calibrate_Dialog>(m_currentTarget, this);
    window->SetOperationType(operation);
    QString message;
    bool countdown = false;
    if (window->exec() != QDialog::Accepted) {
        message = GetStringResource(kCanceledText);
        // Only a cancelled profile run, or a profile both written and associated, gets the
        // countdown.
        countdown = !validation;
    } else if (const CAdjustValue result = *window->GetCalibratedAdjustValue(); !result.valid) {
        message = kRedLine
            + GetStringResource(validation ? kVerificationFailedText : kProfileNotSavedText);
    } else if (validation) {
        // Works on a copy of the stored measurements and replaces just the corrected part, so the
        // uncorrected values from the calibration survive. The verdict is then calculated from
        // this merged set against the current target.
        CColorValue measurements = m_currentResult.colorValue;
        takeCorrectedMeasurements(measurements, result.colorValue);
        m_currentResult.SetColorValue(measurements);
        message = ValidationMessage(CalculateValidationFigures(measurements, m_currentTarget));
        updateInformationWindow();
        showInformationWindow();
    } else {
        // The profile is built from the fresh result. Only its corrected measurements, description
        // and name are carried into m_currentResult, and only once the file has been created.
        CICCDisplayProfile profile(m_currentTarget, result, targetMonitorData());
        (void)profile.GenerateDefaultFileNameandDescription();
        (void)profile.DisAssociateCurrentColorProfile();
        if (profile.CreateProfileFile(false) == 0) {
            const bool associated = profile.AssociateColorProfile() == 0;
            const CAdjustValue profiled = profile.GetAdjustValue();
            CColorValue measurements = m_currentResult.colorValue;
            takeCorrectedMeasurements(measurements, profiled.colorValue);
            m_currentResult.SetColorValue(measurements);
            m_currentResult.SetProfileDescription(profiled.GetProfileDescription());
            m_currentResult.SetProfileName(profiled.GetProfileName());
            message = kGreenLine + GetStringResource(kProfileCreatedText);
            if (associated) {
                message += kGreenLine + GetStringResource(kProfileAssociatedText);
                countdown = true;
            } else {
                message += kRedLine + GetStringResource(kProfileNotAssociatedText);
            }
        } else {
            message = kRedLine + GetStringResource(kProfileNotSavedText);
        }
        updateInformationWindow();
        showInformationWindow();
    }
    // A validation message has no countdown, so the screen saver is given back before the verdict
    // appears. The restore after the message then does nothing; it serves the profile run.
    if (validation)
        screenSaver.restore();
    DisplayMessage(this, message, QMessageBox::Information, countdown, kMessagePlacement, false);
    screenSaver.restore();
    block_unblock_usb_update(false);
    window.reset();
}

// Does nothing without a sensor object. The sensor is put into display mode before the setup, and
// the setup dialog runs only when the first setup step returned 0.
void LW_Main_Dialog::show_colorimeter_dialog()
{
    CTargetSensor *owner = pMasterControl ? pMasterControl->GetTargetSensor() : nullptr;
    if (!owner || !owner->sensor)
        return;
    (void)owner->sensor->SetSensorMeasurementMode(CSensor::kModeDisplay);
    if (SetupSensorToCurrentDisplayTypeAndColorGamut(this) != 0
        || DoSensorSetupDialog(false, false, this) != 0)
        return;
    DoSensorNeedsUserPreparationWarning(this);
    LW_colorimeter_dialog colorimeter(nullptr);
    (void)colorimeter.exec();
}
