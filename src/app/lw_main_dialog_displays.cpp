// The main window's display list and the calibration status of the selected
// display: the list, the choice of the display to work on, the status texts
// and dates, the "Calibration On" box, the enabled state of the commands, the
// information window's content and the on-screen menu lock of all displays.

#include "app/display_check.h"
#include "app/lw_main_dialog.h"
#include "app/main_window_model.h"
#include "services/calibration_codes.h"
#include "services/string_resource.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui/reports/lw_information_dialog.h"
#include "ui/widgets/calibration_helpers.h"
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui_lw_main_dialog.h"

#include <QLocale>
#include <QSignalBlocker>

namespace {

// String resource numbers for GetStringResource. The status texts stand alone in the status label,
// the suffixes are appended to a display's entry in the list, and the due texts fill the next
// calibration label.
constexpr unsigned int kStatusUncalibrated = 300;
constexpr unsigned int kStatusCalibrated = 301;
constexpr unsigned int kStatusCalibrationOff = 302;
constexpr unsigned int kSuffixUnsupported = 303;
constexpr unsigned int kSuffixNoCommunications = 304;
constexpr unsigned int kStatusAfterInternalCalibration = 305;
constexpr unsigned int kSuffixConnectUsb = 306;
constexpr unsigned int kDueTomorrow = 404;
constexpr unsigned int kDueToday = 405;
constexpr unsigned int kDueNow = 406;
constexpr unsigned int kDisplayNameText = 502;
// Dates before this year are no calibration.
constexpr int kFirstCalibrationYear = 2000;

// The index counts from 0 and the shown number from 1, so index 0 gives display 1. Both texts go
// into one arg call, which keeps a percent sign in a model name from being taken for a
// placeholder.
QString displayTitle(int index, const QString &modelName)
{
    return GetStringResource(kDisplayNameText).arg(QString::number(index + 1), modelName);
}

} // namespace

// Rebuilds the list in the order of CMultiMonitor's indexes, so a row number can be passed
// straight to GetMonitorData. The first display that is both supported and communicating is
// selected; if none is, the first row is.
void LW_Main_Dialog::CreateDisplayList()
{
    QComboBox *list = m_ui->main_Display_comboBox;
    // Clearing and filling the list would otherwise emit index changes and run the selection code
    // on a half-built list.
    const QSignalBlocker blocker(list);
    list->clear();
    CMultiMonitor *monitors = mainwindow::monitors();
    const int count = monitors ? monitors->GetDisplayCount() : 0;
    int firstAnswering = -1;
    for (int i = 0; i < count; ++i) {
        const _MonitorData data = monitors->GetMonitorData(unsigned(i));
        const QString usb = data.usb ? QStringLiteral(" (USB)") : QString();
        QString status;
        // Only one suffix is shown, and lack of support outranks lack of communication. A silent
        // display without USB whose product could use it gets the advice to connect USB; other
        // silent ones get the plain text.
        if (!data.supported)
            status = GetStringResource(kSuffixUnsupported);
        else if (!data.communicating)
            status =
                GetStringResource(!data.usb
                                          && CTargetDisplay::GetDoesDisplaySupportUSBConnection(
                                              static_cast<unsigned long>(data.vendorProductCode))
                                      ? kSuffixConnectUsb
                                      : kSuffixNoCommunications);
        list->addItem(displayTitle(i, data.modelName) + usb + status);
        // The test for a negative value keeps the first match: with displays 1 and 2 answering and
        // 0 silent, index 1 stays chosen.
        if (firstAnswering < 0 && data.supported && data.communicating)
            firstAnswering = i;
    }
    // The callers go on with onDisplaySelectionChanged.
    list->setCurrentIndex(firstAnswering >= 0 ? firstAnswering : 0);
}

// Binds the shared target display to the chosen monitor and loads its stored target and result,
// from which the refresh calls at the end redraw the window. A monitor without a record keeps
// m_currentTarget as it was but has an empty result.
void LW_Main_Dialog::onDisplaySelectionChanged(int index)
{
    // Reset before the checks below, so that the gamut mode and result of the previous display do
    // not survive when the new one is silent, unsupported or absent.
    m_gamutMode = 0;
    m_currentResult = CAdjustValue();
    if (index < 0)
        return;
    WaitCursor waiting;
    CTargetDisplay *display = mainwindow::targetDisplay();
    CMultiMonitor *monitors = mainwindow::monitors();
    if (display && monitors) {
        const _MonitorData data = monitors->GetMonitorData(unsigned(index));
        (void)display->SetMonitorData(data);
        CDDCMonitor *monitor = display->pDDCMonitor;
        if (data.communicating && data.supported && monitor) {
            m_gamutMode = monitor->GetSupportedColorGamutMode();
            (void)monitor->ReadEDID();
            _MonitorTrackerRecord record;
            if (mainwindow::recordOfMonitor(monitor, record)) {
                // Both targets are set from the record, so they match and the stored calibration
                // can be shown as current. They part once the user picks or edits a different
                // target.
                m_currentTarget = record.target;
                m_calibratedTarget = record.target;
                m_currentResult = record.result;
            }
        }
    }
    onCreateTargetList();
    updateInformationWindow();
    UpdateCalibrationStatus();
    updateControlsStatus();
}

// Derives the status text, the box and the dates from m_currentResult, m_currentTarget and
// m_calibratedTarget. A calibration counts only if the monitor accepts the result and the current
// target is still the calibrated one; otherwise the box is cleared and disabled.
void LW_Main_Dialog::UpdateCalibrationStatus()
{
    QCheckBox *box = m_ui->main_Calibration_On_checkBox;
    QLabel *status = m_ui->main_Calibration_Status_Text;
    QDateTime calibrated;
    bool overdue = false;
    CDDCMonitor *monitor = mainwindow::monitorObject();
    if (!monitor) {
        status->setText(GetStringResource(kStatusUncalibrated));
        box->setEnabled(false);
        // Not blocked: without a monitor the box's slot does nothing.
        box->setChecked(false);
    } else if (monitor->CanCreateCalibration(&m_currentResult, &m_currentTarget)
               && DoesCurrentTargetMatchCalibratedTarget()) {
        box->setEnabled(true);
        // Left invalid in the other two branches, which makes SetCalibratedTime show the
        // uncalibrated text.
        calibrated = m_currentResult.calibrationDateTime;
        const _MonitorData data = mainwindow::targetDisplay()->GetMonitorData();
        CPreferences *prefs = mainwindow::settings();
        const QDateTime internal = prefs
            ? prefs->GetLastUpdateInternalCalibratioForDisplay(
                static_cast<unsigned long>(data.vendorProductCode), data.serialNumber)
            : QDateTime();
        // A calibration made before the last internal calibration is out of date: one of 3 March
        // with an internal calibration on 10 March gives true. Without preferences the internal
        // date is invalid and this stays false.
        const bool internalChanged = internal.isValid() && calibrated < internal;
        // Setting the box here only mirrors the stored state. Unblocked, it would run the box's
        // slot, which verifies or restores the monitor's settings and then calls this method
        // again.
        const QSignalBlocker blocker(box);
        if (!m_currentResult.calibrationOn) {
            status->setText(GetStringResource(kStatusCalibrationOff));
            box->setChecked(false);
        } else {
            box->setChecked(true);
            status->setText(GetStringResource(internalChanged ? kStatusAfterInternalCalibration
                                                              : kStatusCalibrated));
        }
        // Passed on even when the calibration is switched off, so the due label can say now while
        // the status says off.
        overdue = internalChanged;
    } else {
        box->setEnabled(false);
        status->setText(GetStringResource(kStatusUncalibrated));
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    SetCalibratedTime(calibrated, overdue);
}

// Fills the two date labels. The last calibration is green until its period has run out, then red.
// The due text follows daysLeft: -3 gives 3 days ago, 0 today, 1 tomorrow and 5 in 5 days.
void LW_Main_Dialog::SetCalibratedTime(const QDateTime &calibrated, bool overdue)
{
    const bool dated = calibrated.isValid() && calibrated.date().year() >= kFirstCalibrationYear;
    // The 0 used without a date never reaches the text for today, because the due texts test for a
    // missing date first.
    const int daysLeft = dated ? GetDaysUntilNextCalibration(calibrated) : 0;
    if (!dated) {
        m_ui->main_Calibration_Last_Text->setText(GetStringResource(kStatusUncalibrated));
    } else {
        const QString when = QLocale::system().toString(calibrated, QLocale::ShortFormat);
        m_ui->main_Calibration_Last_Text->setText((daysLeft < 0
                                                       ? QStringLiteral("<font color=red>")
                                                       : QStringLiteral("<font color=green>"))
                                                  + when + QStringLiteral("</font>"));
    }

    QString due;
    CPreferences *prefs = mainwindow::settings();
    if (!prefs || prefs->RecalibrationPeriod == 0)
        due = GetStringResource(StringResourceId::kNotApplicable);
    else if (!dated)
        due = GetStringResource(kDueNow);
    else if (daysLeft < 0)
        due = QObject::tr("<font COLOR=red>%n day(s) ago</font>",
                          "CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO", -daysLeft);
    else if (daysLeft == 0)
        due = GetStringResource(kDueToday);
    else if (daysLeft == 1)
        due = GetStringResource(kDueTomorrow);
    else
        due = QObject::tr("<font COLOR=green>In %n day(s)</font>",
                          "CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS", daysLeft);
    // Comes after the whole chain so that it replaces any text chosen there, also the one for a
    // recalibration period of 0.
    if (overdue)
        due = GetStringResource(kDueNow);
    m_ui->main_Calibration_Next_Due_Text->setText(due);
}

// Works out what the display and the sensor can do, then enables commands by need: measuring needs
// a connected sensor, loading a calibration or changing monitor settings needs a usable display,
// and calibrating needs both.
void LW_Main_Dialog::updateControlsStatus()
{
    bool displayUsable = false;
    bool internal = false;
    bool sixAxis = false;
    CTargetDisplay *display = mainwindow::targetDisplay();
    // GetMonitorData is asked last, after the display and its monitor object are known to exist.
    // If any condition fails, the internal calibration and six-axis commands stay disabled too.
    if (display && display->GetDisplayType() != 0 && display->pDDCMonitor
        && display->GetMonitorData().communicating) {
        displayUsable = true;
        internal = display->pDDCMonitor->IsUpdateFactoryCalibrationSupported();
        sixAxis = display->pDDCMonitor->IsSixAxisColorSupported();
    }
    CSensor *sensor = mainwindow::currentSensor();
    const bool sensorReady = sensor && sensor->IsDeviceConnected();

    Ui_mainWindow &ui = *m_ui;
    ui.action_Colorimeter_Window->setEnabled(sensorReady);
    ui.action_Generate_ICC_Profile->setEnabled(sensorReady);
    ui.actionValidate_Calibration->setEnabled(sensorReady);
    ui.action_Calibrate->setEnabled(sensorReady && displayUsable);
    ui.main_Calibrate__pushButton->setEnabled(sensorReady && displayUsable);
    ui.main_Calibrate_Open_MCS_pushButton->setEnabled(displayUsable);
    ui.actionOpen_Previous_Calibration->setEnabled(displayUsable);
    ui.actionMonitor_Settings->setEnabled(displayUsable);
    // sensorReady is tested first because it also proves that the sensor pointer is not null.
    ui.action_Ambient_Light_Measurement->setEnabled(
        sensorReady && sensor->DoesSupportAmbientLightMeasurement());
    m_internalCalibrationAction->setEnabled(internal);
    m_sixAxisAction->setEnabled(sixAxis);
}

// Switching on first verifies the monitor's settings and restores them only if they differ;
// switching off just releases the menu lock. The outcome is then stored in the current result and
// in the monitor's record, and the status is redrawn.
void LW_Main_Dialog::on_main_Calibration_On_checkBox_stateChanged(int state)
{
    CTargetDisplay *display = mainwindow::targetDisplay();
    CDDCMonitor *monitor = display ? display->pDDCMonitor : nullptr;
    // With no monitor or a target that is not the calibrated one there is nothing to switch, so
    // this leaves before desktop changes are blocked.
    if (!monitor || !DoesCurrentTargetMatchCalibratedTarget())
        return;
    block_unblock_usb_update(true);
    const QString name = m_ui->main_Display_comboBox->currentText();
    bool calibrationOn = false;
    if (state != 0) {
        int verified = 0;
        {
            LW_restore_monitor_settings_dialog verify(
                this, display, &m_calibratedTarget, &m_currentResult,
                MonitorOperationProgressDialog::VerifySettings, name);
            verified = verify.exec();
        }
        // The two dialogs report success differently: verify gives 1 when the settings hold and 0
        // when a restore is needed, while restore gives 0 when it worked.
        if (verified == 1) {
            calibrationOn = true;
        } else if (verified == 0) {
            int restored = 0;
            {
                LW_restore_monitor_settings_dialog restore(
                    this, display, &m_calibratedTarget, &m_currentResult,
                    MonitorOperationProgressDialog::RestoreSettings, name);
                restored = restore.exec();
            }
            if (restored == 0)
                calibrationOn = true;
            else
                DisplayErrorMessage(this, CalibrationCode::kRestoreFailed, false, 0);
        }
        // A verify that could not read a setting (-1) fails without a message.
        if (calibrationOn) {
            CPreferences *prefs = mainwindow::settings();
            (void)monitor->SetOSDLock(prefs ? prefs->OSDLockLevel : 0);
            // The profile is installed only if the preference asks for it and the result names
            // one; its return value does not affect whether the calibration counts as on.
            if (prefs && prefs->ICCAfterCalibration && !m_currentResult.GetProfileName().isEmpty())
                (void)InstallDisplayProfile(this, display, m_calibratedTarget, m_currentResult);
        } else {
            // Without the blocker, clearing the box would enter this slot again with state 0.
            const QSignalBlocker blocker(m_ui->main_Calibration_On_checkBox);
            m_ui->main_Calibration_On_checkBox->setChecked(false);
            (void)monitor->SetOSDLock(0);
        }
    } else {
        (void)monitor->SetOSDLock(0);
    }

    // Must come before UpdateCalibrationStatus, which sets the box from this flag.
    m_currentResult.SetIsCalibrationOn(calibrationOn);
    _MonitorTrackerRecord record;
    // The stored record is read and only its flag changed, so its target and the rest of its
    // result stay as they were.
    if (mainwindow::recordOfMonitor(monitor, record)) {
        record.result.SetIsCalibrationOn(calibrationOn);
        (void)mainwindow::records()->UpdateMonitorTrackerRecord(record);
    }
    UpdateCalibrationStatus();
    block_unblock_usb_update(false);
}

// Sends the preferred lock level to each supported, communicating display whose stored calibration
// is on. Displays with calibration off are skipped, in line with the box's slot, which gives them
// level 0.
bool LW_Main_Dialog::ChangeAllOSDLockSettings()
{
    block_unblock_usb_update(true);
    CMultiMonitor *monitors = mainwindow::monitors();
    CMonitorTracker *records = mainwindow::records();
    CPreferences *prefs = mainwindow::settings();
    int last = 0;
    for (int i = 0; monitors && records && i < monitors->GetDisplayCount(); ++i) {
        const _MonitorData data = monitors->GetMonitorData(unsigned(i));
        if (!data.supported || !data.communicating
            || !mainwindow::storedCalibrationOn(*records, data))
            continue;
        // A local target display is bound to each monitor in turn, so the shared one stays on the
        // display selected in the window.
        CTargetDisplay display;
        (void)display.SetMonitorData(data);
        if (display.pDDCMonitor)
            last = display.pDDCMonitor->SetOSDLock(prefs ? prefs->OSDLockLevel : 0);
    }
    block_unblock_usb_update(false);
    return last != 0;
}

// Hands the window the current target and result, with the title built as in the display list but
// without its suffixes. Does nothing while no display is selected or the window does not exist.
void LW_Main_Dialog::updateInformationWindow()
{
    const int index = m_ui->main_Display_comboBox->currentIndex();
    CMultiMonitor *monitors = mainwindow::monitors();
    if (index < 0 || !information_window)
        return;
    const QString model =
        monitors ? monitors->GetMonitorData(unsigned(index)).modelName : QString();
    information_window->UpdateData(displayTitle(index, model), &m_currentTarget, &m_currentResult,
                                   mainwindow::monitorObject());
}

void LW_Main_Dialog::show_information_dialog()
{
    if (!information_window)
        return;
    if (information_window->isVisible()) {
        information_window->close();
        return;
    }
    // Refreshed before it is shown, so that it opens with the data of the display selected now.
    updateInformationWindow();
    information_window->show();
    information_window->activateWindow();
}
