#pragma once

// One long operation of the check-and-restore worker (reading the six-axis
// settings, detecting the displays again) behind the shell's monitor
// operation progress dialog (LW_restore_monitor_settings_dialog), for the
// dialogs that need one without a stored calibration.

#include "ui/widgets/monitor_operation_progress_dialog.h"

class CTargetDisplay;

// Runs `function` on `display` (its monitor object as it is now; may be null)
// with an empty target and result, modal over `parent`. The window names the
// monitor's model name. Returns the operation's code: 0, or the error of the
// monitor operation.
int RunMonitorOperation(QWidget *parent, CTargetDisplay *display,
                        MonitorOperationProgressDialog::typeRestoreFunction function);
