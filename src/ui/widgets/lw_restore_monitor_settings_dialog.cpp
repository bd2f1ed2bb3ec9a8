/*
 * Couples the progress window of the base class to a worker thread that runs one monitor
 * operation. Progress messages and the names of found monitors go straight to the base class's
 * slots, and the worker's Finished signal ends the dialog through done(), whose code exec()
 * returns.
 */
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"

#include "display/ddc_monitor.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/check_restore_monitor_settings_thread.h"
#include "services/master_control_services.h"

LW_restore_monitor_settings_dialog::LW_restore_monitor_settings_dialog(
    QWidget *parent, CTargetDisplay *display, CTargetValue *target, CAdjustValue *adjust,
    typeRestoreFunction function, const QString &displayName)
    : MonitorOperationProgressDialog(parent, function, nameToShow(display, displayName))
    , m_target(target)
    , m_adjust(adjust)
    , m_worker(std::make_unique<CheckRestoreMonitorSettingsThread>())
{
    m_worker->SetObjects(display, target, adjust);
    m_monitor = display ? display->pDDCMonitor : nullptr;
    // Both come from the worker thread, so they arrive queued.
    if (m_monitor)
        connect(m_monitor, &CDDCMonitor::Broadcast_MessageOut, this,
                &LW_restore_monitor_settings_dialog::Broadcast_MessageIn);
    connect(m_worker.get(), &CheckRestoreMonitorSettingsThread::Finished, this,
            &LW_restore_monitor_settings_dialog::done);
    if (function == RedetectDisplays && pMasterControl && pMasterControl->GetMultiMonitor())
        connect(pMasterControl->GetMultiMonitor(), &CMultiMonitor::detectedMonitor, this,
                &LW_restore_monitor_settings_dialog::detectedMonitor);
    // Started last, when every receiver is connected, so no early message is lost. A worker that
    // ends before exec() is called still closes the dialog, because its queued signal waits for
    // the event loop.
    m_worker->begin(function);
}

// Defined here because the unique_ptr needs the worker's complete type to delete it.
LW_restore_monitor_settings_dialog::~LW_restore_monitor_settings_dialog() = default;

// Static because it runs while the base class is still being constructed, before this object's
// members exist. Without a given name or a monitor object the result is empty.
QString LW_restore_monitor_settings_dialog::nameToShow(CTargetDisplay *display,
                                                       const QString &displayName)
{
    if (!displayName.isEmpty())
        return displayName;
    if (display && display->pDDCMonitor)
        return display->pDDCMonitor->GetMonitorModelName();
    return displayName;
}
