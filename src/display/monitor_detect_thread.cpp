/*
 * Runs a monitor detection pass on a low-priority worker thread. begin() stores the flag under the
 * mutex, and run() copies it, then has the CMultiMonitor of the master control list the desktop
 * screens before their monitors are looked up.
 */
#include "display/monitor_detect_thread.h"

#include "display/ddc/monapi2.h"
#include "display/multi_monitor.h"
#include "services/master_control_services.h"

#include <QMutexLocker>

MonitorDetectThread::MonitorDetectThread(QObject *parent)
    : QThread(parent)
{ }

MonitorDetectThread::~MonitorDetectThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_abort = true;
        m_condition.wakeOne();
    }
    // The lock is released first: run() needs the mutex to copy the flag, so waiting with it held
    // could block both threads.
    wait();
}

void MonitorDetectThread::begin(bool autoEnumerate)
{
    QMutexLocker lock(&m_mutex);
    m_autoEnumerate = autoEnumerate;
    if (isRunning()) {
        m_restart = true;
        m_condition.wakeOne();
    } else {
        start(QThread::LowPriority);
    }
}

void MonitorDetectThread::stop()
{
    m_abort = true;
}

void MonitorDetectThread::run()
{
    bool autoEnumerate = false;
    {
        QMutexLocker lock(&m_mutex);
        autoEnumerate = m_autoEnumerate;
    }
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    if (!pCMonAPIDummy || !monitors)
        return;
    (void)monitors->EnumerateDesktop();
    if (autoEnumerate)
        (void)monitors->AutoEnumerate();
    (void)monitors->RepopulateWithDDCCIData();
}
