// The main window's commands that open the program's other dialogs: they
// block desktop changes around a dialog that uses the monitors, prepare the
// sensor where a dialog measures, and refresh the window afterwards; the
// six-axis command also turns the dialog's values into a target and a
// history entry.

#include "app/lw_main_dialog.h"
#include "app/main_window_model.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_about_dialog.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/dialogs/lw_ambient_light_measurement_dialog.h"
#include "ui/dialogs/lw_display_configuration_dialog.h"
#include "ui/dialogs/lw_monitor_settings_dialog.h"
#include "ui/dialogs/lw_six_axis_color_adjust_dialog.h"
#include "ui/dialogs/lw_update_internal_calibration_dialog.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui/reports/lw_diagnostics_dialog.h"
#include "ui/reports/lw_preferences_dialog.h"
#include "ui/widgets/sensor_setup.h"

// Used once the target or its calibration may have changed. The list is rebuilt first because that
// step selects the file equal to m_currentTarget; the labels, the status and the commands are then
// redrawn from the same members. The information window comes last and is handed the current
// target and result.
void LW_Main_Dialog::refreshAfterTargetChange()
{
    onCreateTargetList();
    UpdateTargetUI();
    UpdateCalibrationStatus();
    updateControlsStatus();
    updateInformationWindow();
}

void LW_Main_Dialog::six_axis_color_dlg()
{
    CDDCMonitor *monitor = mainwindow::monitorObject();
    block_unblock_usb_update(true);
    lw_six_axis_color_adjust_dialog dialog(this);
    // An accepted dialog whose values did not change is treated like a cancelled one, so it leads
    // to no save prompt and no new history file.
    if (dialog.exec() == QDialog::Accepted && dialog.have_settings_changed()) {
        // The offsets go into a copy, so m_currentTarget still holds the earlier target, which
        // adoptTarget puts back when the new one is not saved.
        CTargetValue trimmed = m_currentTarget;
        for (unsigned int axis = 0; axis < unsigned(CTargetValue::kSixAxisCount); ++axis) {
            int value = 0;
            (void)dialog.GetSixAxisColorHueOffsetValue(axis, value);
            (void)trimmed.SetSixAxisColorHueOffsetValue(axis, value);
            (void)dialog.GetSixAxisColorSaturationOffsetValue(axis, value);
            (void)trimmed.SetSixAxisColorSaturationOffsetValue(axis, value);
            (void)dialog.GetSixAxisColorOffsetOffsetValue(axis, value);
            (void)trimmed.SetSixAxisColorOffsetOffsetValue(axis, value);
        }
        (void)adoptTarget(trimmed, true);
        // Without a valid result there is no calibration to store, so neither a history file nor a
        // monitor record is written.
        if (m_currentResult.valid) {
            (void)CreateMCSFile(&m_currentTarget, &m_currentResult);
            m_calibratedTarget = m_currentTarget;
            _MonitorTrackerRecord record;
            if (monitor && mainwindow::recordOfMonitor(monitor, record)) {
                record.target = m_currentTarget;
                (void)mainwindow::records()->UpdateMonitorTrackerRecord(record);
            }
        }
        refreshAfterTargetChange();
    }
    block_unblock_usb_update(false);
}

// The inner scope destroys the dialog before desktop changes are let through again. The refresh
// runs whatever the dialog returned, because UpdateCalibrationStatus compares the calibration date
// with that of the last internal calibration.
void LW_Main_Dialog::onUpdateInternalCalibration()
{
    block_unblock_usb_update(true);
    {
        lw_update_internal_calibration_dialog dialog(m_currentTarget, nullptr);
        (void)dialog.exec();
    }
    block_unblock_usb_update(false);
    refreshAfterTargetChange();
}

void LW_Main_Dialog::preferences()
{
    CPreferences *prefs = mainwindow::settings();
    // Read before the dialog opens, so that the lock is sent to the displays again only when the
    // level differs afterwards: a change from 0 to 2 calls ChangeAllOSDLockSettings, while staying
    // at 2 does not.
    const unsigned char lockLevel = prefs ? prefs->OSDLockLevel : 0;
    {
        LW_Preferences_Dialog dialog(nullptr);
        (void)dialog.exec();
    }
    onCreateTargetList();
    updateControlsStatus();
    UpdateCalibrationStatus();
    UpdateTargetUI();
    if (prefs && prefs->OSDLockLevel != lockLevel)
        (void)ChangeAllOSDLockSettings();
}

void LW_Main_Dialog::monitor_settings_dialog()
{
    block_unblock_usb_update(true);
    {
        lw_monitor_settings_dialog dialog(this);
        (void)dialog.exec();
    }
    block_unblock_usb_update(false);
}

void LW_Main_Dialog::show_Ambient_Light_Measurement_dialog()
{
    CSensor *sensor = mainwindow::currentSensor();
    if (!sensor)
        return;
    (void)sensor->SetSensorMeasurementMode(CSensor::kModeAmbientLight);
    // The sensor is already in ambient light mode here, so each way out from this point has to set
    // display mode again. A setup result other than 0 leaves before desktop changes are blocked
    // and so needs no unblocking.
    if (DoSensorSetupDialog(true, false, this) != 0) {
        (void)sensor->SetSensorMeasurementMode(CSensor::kModeDisplay);
        return;
    }
    block_unblock_usb_update(true);
    {
        LW_Ambient_Light_Measurement_Dialog dialog(test_pattern_window);
        (void)dialog.exec();
    }
    (void)sensor->SetSensorMeasurementMode(CSensor::kModeDisplay);
    block_unblock_usb_update(false);
}

void LW_Main_Dialog::show_test_pattern_dialog()
{
    CTestPatternManager *patterns =
        pMasterControl ? pMasterControl->GetTestPatternManager() : nullptr;
    if (!patterns)
        return;
    // The command is a toggle: choosing it again closes a pattern window that is still showing.
    if (patterns->isVisible())
        patterns->close();
    else
        patterns->show_display(-1, true, 0, nullptr);
}

void LW_Main_Dialog::onDisplayConfiguration()
{
    CMultiMonitor *monitors = mainwindow::monitors();
    if (monitors)
        (void)monitors->EnumerateDesktop();
    LW_Display_Configuration_Dialog dialog(this);
    // The result is kept because the displays are read again even after a cancel, while
    // startup_complete runs only after an accepted dialog.
    const int result = dialog.exec();
    {
        WaitCursor waiting;
        if (monitors)
            (void)monitors->RepopulateWithDDCCIData();
    }
    if (result == QDialog::Accepted)
        startup_complete();
}

void LW_Main_Dialog::about()
{
    LW_About_Dialog dialog(this);
    (void)dialog.exec();
}

void LW_Main_Dialog::debug_diagnostics()
{
    lw_diagnostics_dialog dialog;
    (void)dialog.exec();
}
