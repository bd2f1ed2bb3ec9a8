/*
 * Runs one monitor worker function behind the modal progress dialog and hands back its code; the
 * empty target and result live on the stack for as long as exec() runs.
 */
#include "ui/dialogs/monitor_operation.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"

int RunMonitorOperation(QWidget *parent, CTargetDisplay *display,
                        MonitorOperationProgressDialog::typeRestoreFunction function)
{
    CTargetValue target;
    CAdjustValue result;
    // No name given: the window names the monitor's model.
    LW_restore_monitor_settings_dialog progress(parent, display, &target, &result, function,
                                                QString());
    return progress.exec();
}
