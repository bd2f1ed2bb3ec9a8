#pragma once

// The two plain records that travel between the monitor list, the target
// display, the windows and the per-monitor store: everything known about one
// desktop screen and the monitor on it, and the last calibration kept for
// one monitor. Value types, copied whole.

#include "colour/adjust_value.h"
#include "colour/colour_values.h"
#include "colour/target_value.h"

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

struct _MonitorData
{
    // Display-interface index (I2C or USB) driving this screen's monitor; -1
    // for none. CMultiMonitor::GetMonitorData writes the map entry here.
    int32_t port = 0;
    // Position of the record in the monitor list; GetMonitorData writes it.
    int32_t screenIndex = 0;
    QString modelName;
    QString serialNumber;
    // Empty when reading it failed.
    QString capabilityString;
    // The X screen that shows this desktop screen.
    int32_t screenNumber = 0;
    // A DDC/CI or USB monitor was matched to the screen.
    bool monitorPresent = false;
    // Blocks 0 and 1.
    std::array<uint8_t, 256> edid{};
    // The 32-bit monitor identity (USB ids, or EDID bytes 8-11).
    uint64_t vendorProductCode = 0;
    // Desktop coordinates, inclusive corners; (0, 0, -1, -1) when unknown.
    QRect desktopRect;
    int32_t widthCm = 0;
    int32_t heightCm = 0;
    // EDID chromaticities as XYZ with Y = 1.
    CCIEXYZ edidRed, edidGreen, edidBlue, edidWhite;
    // The display type is not 0: a model this program drives.
    bool supported = false;
    // The capability string was read, or the monitor is on its USB link.
    bool communicating = false;
    // Reached over the monitor's USB link.
    bool usb = false;
};

struct _MonitorTrackerRecord
{
    // Key, with the serial number.
    uint64_t vendorProductCode = 0;
    CTargetValue target;
    CAdjustValue result;
    // Key; compared ignoring case.
    QString serialNumber;
};
