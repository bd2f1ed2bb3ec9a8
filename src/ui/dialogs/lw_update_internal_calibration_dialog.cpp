/*
 * Lets the user renew the reference calibration held inside the target display's monitor or bring
 * back its factory data. Update and Reset both ask professionalMonitor() for a monitor of the
 * exact series class and do nothing without one. After a completed run each records the time in
 * the preferences, then calls update_ui(), which asks the monitor afresh whether Reset has
 * anything to bring back.
 */
#include "ui/dialogs/lw_update_internal_calibration_dialog.h"

#include "colour/adjust_value.h"
#include "colour/preferences.h"
#include "display/models/lcd_dastel_series.h"
#include "display/target_display.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "services/wait_ms.h"
#include "ui/dialogs/dialog_services.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui_lw_update_internal_calibration_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>

namespace {

constexpr unsigned int kNotWarmedUpText = 809;
constexpr unsigned int kResetDoneText = 810;
constexpr unsigned int kUpdateDoneText = 811;

// The monitor's reference-calibration mode (paged VCP): 3 while its factory
// reference is brought back, 1 in normal use.
constexpr unsigned int kVcpReferenceMode = 0x1067;
constexpr unsigned int kReferenceModeReset = 3;
constexpr unsigned int kReferenceModeNormal = 1;
// The monitor rewrites its reference data after the reset command.
constexpr int kResetSettleMs = 2000;

// The failure codes are negative, so they cannot be mistaken for a number of seconds.
constexpr int kNoMonitorObject = -1;
constexpr int kWarmUpUnreadable = -3;
// Message boxes placed on the dialog's screen.
constexpr int kPlacementOnDialogScreen = 1;

CTargetDisplay *targetDisplay()
{
    return pMasterControl != nullptr ? pMasterControl->GetTargetDisplay() : nullptr;
}

} // namespace

lw_update_internal_calibration_dialog::lw_update_internal_calibration_dialog(CTargetValue target,
                                                                             QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::lw_update_internal_calibration_dialogClass>())
    , target(std::move(target))
{
    ui->setupUi(this);
    // Whether Update is available is settled once, here; update_ui() looks after the Reset button
    // alone, so a sensor connected later does not enable it.
    CTargetSensor *owner = pMasterControl != nullptr ? pMasterControl->GetTargetSensor() : nullptr;
    ui->limited_pushButton->setEnabled(owner != nullptr && owner->sensor != nullptr
                                       && owner->sensor->connected);
    update_ui();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header merely
// declares that class.
lw_update_internal_calibration_dialog::~lw_update_internal_calibration_dialog() = default;

CDDCMonitor_LCDDastelSeries *lw_update_internal_calibration_dialog::professionalMonitor()
{
    CTargetDisplay *display = targetDisplay();
    CDDCMonitor *monitor = display != nullptr ? display->pDDCMonitor : nullptr;
    // The meta-object comparison keeps derived classes out, which qobject_cast would let in; the
    // exact match also makes the static_cast below valid.
    if (monitor == nullptr
        || monitor->metaObject() != &CDDCMonitor_LCDDastelSeries::staticMetaObject)
        return nullptr;
    return static_cast<CDDCMonitor_LCDDastelSeries *>(monitor);
}

int lw_update_internal_calibration_dialog::checkRemainingBacklightWarmupTime()
{
    CTargetDisplay *display = targetDisplay();
    if (display == nullptr || display->pDDCMonitor == nullptr)
        return kNoMonitorObject;
    unsigned int seconds = 0;
    if (display->pDDCMonitor->GetRemainingBacklightWarmupTimeSeconds(&seconds) != 0)
        return kWarmUpUnreadable;
    return int(seconds);
}

void lw_update_internal_calibration_dialog::update_ui()
{
    // Off first, so that a missing monitor, a count of 0 or a negative answer all leave Reset
    // disabled.
    ui->reset_pushButton->setEnabled(false);
    const WaitCursor cursor;
    CDDCMonitor_LCDDastelSeries *monitor = professionalMonitor();
    if (monitor != nullptr && monitor->DoesUserUpdateFactoryCalibrationExist() > 0)
        ui->reset_pushButton->setEnabled(true);
}

void lw_update_internal_calibration_dialog::recordUpdateTime(CDDCMonitor_LCDDastelSeries *monitor)
{
    // Call this with a monitor from professionalMonitor(): it is found through pMasterControl, so
    // that pointer is not null here.
    CPreferences *preferences = pMasterControl->GetPreferences();
    if (preferences == nullptr)
        return;
    // Starts at 0 because the result of the read below is ignored.
    unsigned long code = 0;
    (void)monitor->GetMonitorVendorProductID(&code);
    preferences->SetLastUpdateInternalCalibratioForDisplay(code, monitor->GetMonitorSerialNumber(),
                                                           QDateTime::currentDateTime());
}

void lw_update_internal_calibration_dialog::on_ok_pushButton_clicked()
{
    accept();
}

void lw_update_internal_calibration_dialog::on_limited_pushButton_clicked()
{
    CDDCMonitor_LCDDastelSeries *monitor = professionalMonitor();
    if (monitor == nullptr)
        return;
    // Holding Shift while clicking skips the warm-up check.
    if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        const int seconds = checkRemainingBacklightWarmupTime();
        // The negative codes lie below the limit, so they do not block. The message rounds up to
        // minutes: 6 seconds gives (6 + 60) / 60 = 1, and 90 seconds gives 2.
        if (seconds > kLongestWarmUpLeft) {
            QMessageBox::critical(this, GetStringResource(StringResourceId::kApplicationName),
                                  GetStringResource(kNotWarmedUpText).arg((seconds + 60) / 60),
                                  QMessageBox::Ok);
            return;
        }
    }
    CAdjustValue result;
    if (dialogServices().runInternalCalibration(this, target, result) != QDialog::Accepted)
        return;
    // An accepted run is recorded whether or not its result is valid; the message below needs a
    // valid one.
    recordUpdateTime(monitor);
    update_ui();
    if (result.valid)
        DisplayMessage(this, GetStringResource(kUpdateDoneText), QMessageBox::Information, false,
                       kPlacementOnDialogScreen, false);
}

void lw_update_internal_calibration_dialog::on_reset_pushButton_clicked()
{
    // The guard's destructor gives the cursor back on the early returns.
    WaitCursor cursor;
    CDDCMonitor_LCDDastelSeries *monitor = professionalMonitor();
    if (monitor == nullptr)
        return;
    Zov_ddc_control *control = monitor->GetDDCCIControlObject();
    if (control == nullptr)
        return;
    (void)control->SetVCP(kVcpReferenceMode, kReferenceModeReset);
    if (const int code = control->ResetGammaTable(); code != 0) {
        // The monitor stays in its reset mode unless it is told otherwise.
        (void)control->SetVCP(kVcpReferenceMode, kReferenceModeNormal);
        // Restored by hand before the modal box, which would otherwise show the wait cursor until
        // it is closed.
        cursor.restore();
        dialogServices().showError(this, code, false, kPlacementOnDialogScreen);
        return;
    }
    // The monitor stays in its reset mode during this wait; normal mode is set after the data has
    // had time to settle.
    WaitMS(kResetSettleMs);
    (void)control->SetVCP(kVcpReferenceMode, kReferenceModeNormal);
    cursor.restore();
    recordUpdateTime(monitor);
    update_ui();
    DisplayMessage(this, GetStringResource(kResetDoneText), QMessageBox::Information, false,
                   kPlacementOnDialogScreen, false);
}
