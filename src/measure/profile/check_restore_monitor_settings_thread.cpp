/*
 * Runs one monitor operation per started pass on a low-priority thread and sends its code with
 * Finished. SetObjects() and begin() fill the shared job under m_mutex, and run() works on its own
 * copy, so later calls do not change a pass that has taken its job. Only pointers are copied: the
 * display, target and result must outlive the pass.
 */
#include "measure/profile/check_restore_monitor_settings_thread.h"

#include "colour/adjust_value.h"
#include "display/ddc_monitor.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/video_card_gamma.h"
#include "services/master_control_services.h"

#include <QMutexLocker>

namespace {

// Progress message announcing the number of stages of a restore.
constexpr unsigned int kMessageStageCount = 4;

} // namespace

CheckRestoreMonitorSettingsThread::CheckRestoreMonitorSettingsThread(QObject *parent)
    : QThread(parent)
{ }

CheckRestoreMonitorSettingsThread::~CheckRestoreMonitorSettingsThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_abort = true;
        m_condition.wakeOne();
    }
    // Waits with the mutex released, because run() locks it to copy the job and could otherwise
    // never end.
    wait();
}

void CheckRestoreMonitorSettingsThread::SetObjects(CTargetDisplay *display, CTargetValue *target,
                                                   CAdjustValue *result)
{
    QMutexLocker lock(&m_mutex);
    m_job.display = display;
    // Taken once here, so a display that gets another monitor object needs a new SetObjects()
    // call.
    m_job.monitor = display ? display->pDDCMonitor : nullptr;
    m_job.target = target;
    m_job.result = result;
}

void CheckRestoreMonitorSettingsThread::begin(unsigned int operation)
{
    QMutexLocker lock(&m_mutex);
    // Stored before the thread starts. A pass that is running but has not yet copied its job picks
    // up this new number.
    m_job.operation = operation;
    if (isRunning()) {
        m_restart = true;
        m_condition.wakeOne();
    } else {
        start(QThread::LowPriority);
    }
}

void CheckRestoreMonitorSettingsThread::stop()
{
    m_abort = true;
}

void CheckRestoreMonitorSettingsThread::run()
{
    Job job;
    {
        // Held for the copy only, so callers of SetObjects() and begin() do not wait for a slow
        // monitor operation.
        QMutexLocker lock(&m_mutex);
        job = m_job;
    }
    int code = 0;
    switch (job.operation) {
    case kRestore:
        code = restore(job);
        break;
    case kVerify:
        code = verify(job);
        break;
    case kRedetect:
        code = redetect();
        break;
    case kReadSixAxisColor:
        code = readSixAxisColor(job);
        break;
    default:
        break;
    }
    emit Finished(code);
}

void CheckRestoreMonitorSettingsThread::loadStoredRamps(const Job &job)
{
    if (job.display == nullptr || job.result == nullptr)
        return;
    CVideoCardGamma gamma(job.display->GetMonitorData());
    // The three video-card ramps lie one after another from this index.
    const CSpline *ramps = job.result->colorValue.curves + CColorValue::kCurveVideoCard;
    // The pass reports what the monitor says; a screen without a ramp of its
    // own is not an error of the calibration.
    (void)gamma.SetVideoCardGamma(ramps[0], ramps[1], ramps[2]);
}

int CheckRestoreMonitorSettingsThread::restore(const Job &job)
{
    loadStoredRamps(job);
    int code = 0;
    if (job.monitor != nullptr) {
        // Sent before the work starts, so a receiver knows the total before progress arrives.
        job.monitor->Broadcast_Message(kMessageStageCount,
                                       job.monitor->GetTotalRestoreSettingsMainSteps());
        // A failure is kept and not returned at once, so the ramps are still loaded again below.
        code = job.monitor->SetToAdjustValue(job.result, job.target);
    }
    // Once more: whatever the monitor's own work did to the video card's
    // ramps, the screen ends with the stored ones.
    loadStoredRamps(job);
    return code;
}

int CheckRestoreMonitorSettingsThread::verify(const Job &job)
{
    loadStoredRamps(job);
    if (job.monitor == nullptr)
        return 0;
    // Finished then carries an answer, not an error code: 1 is the good result here, unlike in the
    // other operations.
    return job.monitor->IsAdjustedToSettings(job.result, job.target);
}

int CheckRestoreMonitorSettingsThread::redetect()
{
    // Works on the program's whole monitor list, so this operation needs no SetObjects() call.
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    if (monitors != nullptr) {
        (void)monitors->AutoEnumerate();
        (void)monitors->RepopulateWithDDCCIData();
    }
    return 0;
}

int CheckRestoreMonitorSettingsThread::readSixAxisColor(const Job &job)
{
    if (job.monitor == nullptr)
        return 0;
    return job.monitor->ReadSixAxisColorSettings(true);
}
