#pragma once

// What every layer below the shell may ask of the application controller: the
// model objects it owns for the whole run. The shell's MasterControl
// implements it; tests install a controller of their own. Lower layers see
// only forward declarations, so this library links none of them.

class CPreferences;
class CTargetDisplay;
class CMultiMonitor;
class CMonitorTracker;
class CTargetSensor;
class CTestPatternManager;

class MasterControlServices
{
public:
    virtual ~MasterControlServices() = default;

    // The one settings object of the run; never a copy.
    virtual CPreferences *GetPreferences() { return nullptr; }
    // The display being calibrated; never null after start-up.
    virtual CTargetDisplay *GetTargetDisplay() { return nullptr; }
    // The desktop-to-port map; null until the controller has made it.
    virtual CMultiMonitor *GetMultiMonitor() { return nullptr; }
    // The per-monitor records.
    virtual CMonitorTracker *GetMonitorTracker() { return nullptr; }
    // The owner of the current sensor (pTargetSensor).
    virtual CTargetSensor *GetTargetSensor() { return nullptr; }
    // Full-screen test patterns on one display or on all of them.
    virtual CTestPatternManager *GetTestPatternManager() { return nullptr; }
};

// Set by main (or a test) before any monitor, sensor or calibration work
// starts; null while the program starts up.
extern MasterControlServices *pMasterControl;
