#include "ui/dialogs/monitor_operation.h"

#include "app/services/master_control_services.h"
#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/ddc_monitor.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/check_restore_monitor_settings_thread.h"

int RunMonitorOperation(QWidget *parent, CTargetDisplay *display,
                        MonitorOperationProgressDialog::typeRestoreFunction function)
{
    CDDCMonitor *monitor = display != nullptr ? display->pDDCMonitor : nullptr;
    CTargetValue target;
    CAdjustValue result;
    MonitorOperationProgressDialog progress(
        parent, function, monitor != nullptr ? monitor->GetMonitorModelName() : QString());
    // Declared after the window so that it ends (and waits for its pass)
    // before the window goes.
    CheckRestoreMonitorSettingsThread worker;
    worker.SetObjects(display, &target, &result);
    // Both are sent from the worker's thread, so they arrive queued, inside
    // the window's exec().
    if (monitor != nullptr)
        QObject::connect(monitor, &CDDCMonitor::Broadcast_MessageOut, &progress,
                         &MonitorOperationProgressDialog::Broadcast_MessageIn);
    QObject::connect(&worker, &CheckRestoreMonitorSettingsThread::Finished, &progress,
                     &QDialog::done);
    CMultiMonitor *monitors =
        pMasterControl != nullptr ? pMasterControl->GetMultiMonitor() : nullptr;
    if (function == MonitorOperationProgressDialog::RedetectDisplays && monitors != nullptr)
        QObject::connect(monitors, &CMultiMonitor::detectedMonitor, &progress,
                         &MonitorOperationProgressDialog::detectedMonitor);
    worker.begin(function);
    return progress.exec();
}
