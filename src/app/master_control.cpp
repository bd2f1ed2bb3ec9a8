#include "app/master_control.h"

#include "display/monitor_database.h"

MasterControl::MasterControl(QObject *parent)
    : QObject(parent)
{
    m_configReadFailed = ReadMasterControlData() != 0;
    // A record is stored as soon as it changes, so that a crash loses none.
    m_monitorTracker.SetRecordUpdatedHook([this] { (void)WriteMasterControlData(); });
}

MasterControl::~MasterControl()
{
    m_monitorTracker.SetRecordUpdatedHook(nullptr);
    // Nobody is left to tell when it fails.
    (void)WriteMasterControlData();
}

QString MasterControl::GetMasterControlFileNameAndPath() const
{
    return GetMonitorDatabaseFileNameAndPath();
}

int MasterControl::ReadMasterControlData()
{
    return ReadMonitorDatabase(GetMasterControlFileNameAndPath(), m_multiMonitor, m_monitorTracker);
}

int MasterControl::WriteMasterControlData()
{
    return WriteMonitorDatabase(GetMasterControlFileNameAndPath(), m_multiMonitor,
                                m_monitorTracker);
}
