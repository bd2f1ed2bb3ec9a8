#pragma once

// The application controller: owns the model objects for the whole run and
// hands them out; every component reaches them through the global
// pMasterControl (app/services/master_control_services.h).

#include "app/services/master_control_services.h"
#include "colour/preferences.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"

#include <QObject>

class MasterControl : public QObject, public MasterControlServices
{
    Q_OBJECT

public:
    // Builds the settings (which read preferences.dat), the monitor list and
    // the monitor records, then reads config.dat.
    explicit MasterControl(QObject *parent = nullptr);
    // Writes config.dat; the settings write preferences.dat as they are
    // destroyed.
    ~MasterControl() override;

    // The one settings object of the run; never null, never a copy.
    CPreferences *GetPreferences() override { return &m_preferences; }
    CMultiMonitor *GetMultiMonitor() override { return &m_multiMonitor; }
    CMonitorTracker *GetMonitorTracker() override { return &m_monitorTracker; }

    // config.dat in the preferences folder.
    QString GetMasterControlFileNameAndPath() const;
    // 0; -1500 when the file cannot be opened; -1503 when a record is damaged.
    [[nodiscard]] int ReadMasterControlData();
    // 0, or a file error; an unreadable file is kept aside first.
    [[nodiscard]] int WriteMasterControlData();

    // Reading config.dat failed at construction: the first detection maps
    // the monitors to the screens afresh.
    bool GetConfigReadFailed() const { return m_configReadFailed; }

private:
    CPreferences m_preferences;
    CMultiMonitor m_multiMonitor;
    CMonitorTracker m_monitorTracker;
    bool m_configReadFailed = false;
};
