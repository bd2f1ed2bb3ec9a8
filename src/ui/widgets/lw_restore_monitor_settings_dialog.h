#pragma once

// The monitor operation progress dialog with its worker: restores the stored
// calibration of one display, checks that the display still holds it,
// detects every display again, or reads the monitor's six-axis colour
// settings. The operation starts as the dialog is made; exec() shows its
// progress and returns its code.

#include "ui/widgets/monitor_operation_progress_dialog.h"

#include <memory>

class CAdjustValue;
class CDDCMonitor;
class CTargetDisplay;
class CTargetValue;
class CheckRestoreMonitorSettingsThread;

class LW_restore_monitor_settings_dialog : public MonitorOperationProgressDialog
{
    Q_OBJECT

public:
    // Starts `function` on `display` (its monitor object as it is now) with
    // the stored `target` and `adjust`; none is owned and all must outlive
    // the dialog. The operation text names `displayName`, or the monitor's
    // model name when it is empty. exec() returns: restore, re-detect and
    // read 0 or the operation's error; verify 1 when the monitor holds the
    // stored settings, 0 when one differs, -1 when one could not be read.
    LW_restore_monitor_settings_dialog(QWidget *parent, CTargetDisplay *display,
                                       CTargetValue *target, CAdjustValue *adjust,
                                       typeRestoreFunction function, const QString &displayName);
    // Waits for the worker to end.
    ~LW_restore_monitor_settings_dialog() override;

private:
    static QString nameToShow(CTargetDisplay *display, const QString &displayName);

    CDDCMonitor *m_monitor = nullptr;
    CTargetValue *m_target = nullptr;
    CAdjustValue *m_adjust = nullptr;
    std::unique_ptr<CheckRestoreMonitorSettingsThread> m_worker;
};
