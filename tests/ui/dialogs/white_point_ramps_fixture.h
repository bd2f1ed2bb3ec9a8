#pragma once

// What both ramp tests of the white-point editor share: a target display
// covering the test server's DUMMY0 (1920x1080 at (0, 0), 60 x 34 cm), whose
// CRTC gamma is set to a calibration-like ramp before each case, and a
// sensor, without which the visual match is off.

#include "../../measure/profile/x_test_server.h"
#include "display/target_display.h"
#include "reading_sensor.h"
#include "scripted_dialog_services.h"
#include "test_controller.h"

#include <memory>

constexpr char kOutput[] = "DUMMY0";
constexpr int kRampSize = 256;

class WhitePointRampsFixture
{
public:
    WhitePointRampsFixture()
    {
        _MonitorData monitor;
        monitor.port = -1;
        monitor.desktopRect = QRect(0, 0, 1920, 1080);
        monitor.widthCm = 60;
        monitor.heightCm = 34;
        (void)display.SetMonitorData(monitor);
        control.targetDisplay = &display;
    }

    // Not the server's start ramp (i * 256), so a ramp written back wrongly
    // or an identity ramp shows.
    static XRamps calibrated() { return xtest::pattern(kRampSize, 250, 77); }

    CTargetDisplay display;
    TestController control;
    SensorOnDesk desk {control};
    ScriptedDialogServices services;
};
