#pragma once

// The controller's model objects as the main window's commands reach them;
// each is null when the controller or the object is absent (the login-time
// run, tests that install only some).

#include "colour/preferences.h"
#include "display/ddc_monitor.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"

namespace mainwindow {

inline CPreferences *settings()
{
    return pMasterControl ? pMasterControl->GetPreferences() : nullptr;
}

inline CTargetDisplay *targetDisplay()
{
    return pMasterControl ? pMasterControl->GetTargetDisplay() : nullptr;
}

// The monitor object of the display being worked on.
inline CDDCMonitor *monitorObject()
{
    CTargetDisplay *display = targetDisplay();
    return display ? display->pDDCMonitor : nullptr;
}

inline CMultiMonitor *monitors()
{
    return pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
}

inline CMonitorTracker *records()
{
    return pMasterControl ? pMasterControl->GetMonitorTracker() : nullptr;
}

// The current sensor, null when there is none.
inline CSensor *currentSensor()
{
    CTargetSensor *owner = pMasterControl ? pMasterControl->GetTargetSensor() : nullptr;
    return owner ? owner->sensor : nullptr;
}

// The stored record of `monitor`, keyed by its own serial number and
// vendor/product code; false when there is none (the record then holds the
// key and the tracker's defaults).
inline bool recordOfMonitor(CDDCMonitor *monitor, _MonitorTrackerRecord &record)
{
    unsigned long code = 0;
    (void)monitor->GetMonitorVendorProductID(&code);
    record.vendorProductCode = code;
    record.serialNumber = monitor->GetMonitorSerialNumber();
    const QString serial = record.serialNumber;
    CMonitorTracker *tracker = records();
    const bool found = tracker && tracker->GetMonitorTrackerRecord(record) >= 0;
    if (!found) {
        record.vendorProductCode = code;
        record.serialNumber = serial;
    }
    return found;
}

// Whether the monitor of a display has a stored record whose calibration is
// switched on.
inline bool storedCalibrationOn(CMonitorTracker &tracker, const _MonitorData &display)
{
    _MonitorTrackerRecord record;
    record.vendorProductCode = display.vendorProductCode;
    record.serialNumber = display.serialNumber;
    return tracker.GetMonitorTrackerRecord(record) >= 0 && record.result.calibrationOn;
}

} // namespace mainwindow
