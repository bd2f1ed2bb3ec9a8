#pragma once

// What the shell finds at run time, in the test's process: a simulated desk
// behind both transport seams on a virtual clock (SeamDesk) and, with
// ShellDesk, the display-interface table and a controller that hands out the
// settings, the monitor list, the monitor records and the target display.
// Monitors are added from the model files of sim/models/, then detect() runs
// the start-up detection.
//
// Make it after the application object (the monitor list reads the desktop's
// screens). Links lumenvale_display, lumenvale_sim_monitor and
// lumenvale_test_support.

#include "../display/desk_fixture.h"
#include "colour/preferences.h"
#include "display/ddc/hid_access.h"
#include "display/ddc/i2c_device_access.h"
#include "display/ddc/monapi2.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/monitor/simulated_desk.h"
#include "test_controller.h"

#include "display/ddc_monitor.h"

#include <QDateTime>
#include <QString>
#include <QTest>

// A calibration the Vindel-series classes restore and check (vindel*.json):
// gamma 2.2 through the monitor's table, its controls, inverse responses and
// a correction curve per channel; video-card ramps of gamma 0.9, 0.95 and 1;
// and what its last measurement found, an sRGB-like display at 120 cd/m2, so
// that a profile can be made of it.
inline CTargetValue restorableTarget()
{
    CTargetValue target;
    (void)target.CreateDefault();
    target.gammaType = CTargetValue::GammaValue;
    target.gamma = 2.2;
    return target;
}

inline CAdjustValue restorableResult()
{
    const auto power = [](double gamma) {
        CSpline curve;
        curve.InitSpline(SplineCatmullRom, 33, 0.0, 1.0);
        curve.SetSplineGamma(gamma);
        return curve;
    };
    CAdjustValue result;
    result.valid = true;
    result.colorPresetNumber = 5;
    result.brightness = 64;
    result.contrast = 45;
    result.gainRed = 128;
    result.gainGreen = 200;
    result.gainBlue = 180;
    result.SetIsCalibrationOn(true);
    result.SetCalibrationDateTime(QDateTime::currentDateTime());
    for (int c = 0; c < 3; ++c) {
        result.colorValue.curves[CColorValue::kCurveInverse + c] = power(1.0 / 2.2);
        result.colorValue.curves[CColorValue::kCurveCorrection + c] = power(0.8 + 0.15 * c);
        result.colorValue.curves[CColorValue::kCurveVideoCard + c] = power(0.9 + 0.05 * c);
    }
    constexpr double kWhiteLuminance = 120.0;
    CColorValue &measured = result.colorValue;
    measured.correctedRed = kWhiteLuminance * CCIEXYZ(0.4124, 0.2126, 0.0193);
    measured.correctedGreen = kWhiteLuminance * CCIEXYZ(0.3576, 0.7152, 0.1192);
    measured.correctedBlue = kWhiteLuminance * CCIEXYZ(0.1805, 0.0722, 0.9505);
    measured.correctedWhite = kWhiteLuminance * CCIEXYZ(0.9505, 1.0, 1.089);
    return result;
}

// What a simulated monitor holds that a check, a restore or a load could
// change: its VCP values, its table and how often it saved its settings.
struct Held
{
    std::map<std::uint16_t, std::uint16_t> vcp;
    std::vector<std::uint16_t> table;
    int saves = 0;
    bool operator==(const Held &o) const
    {
        return vcp == o.vcp && table == o.table && saves == o.saves;
    }
};

inline Held heldBy(const lumenvale::sim::SimulatedMonitor &monitor)
{
    const auto &state = monitor.state();
    return {state.vcp, state.gammaTable, state.settingsSaves};
}

// The simulated desk alone, behind both transport seams, on a virtual clock.
class SeamDesk
{
public:
    SeamDesk()
        : m_scope(clock, &desk)
    {
        lumenvale::setI2cDeviceAccess(&desk);
        lumenvale::setHidAccess(&desk);
    }
    ~SeamDesk()
    {
        // The USB link drops the desk's handles before the desk goes.
        (void)g_CMONAPI2.EnumerateInterfaces(0, 0);
        lumenvale::setI2cDeviceAccess(nullptr);
        lumenvale::setHidAccess(nullptr);
    }
    SeamDesk(const SeamDesk &) = delete;
    SeamDesk &operator=(const SeamDesk &) = delete;

    // A monitor of the model file `model` on the next I2C bus (or on its USB
    // link), with a serial number no earlier monitor of this process had, so
    // the process-wide capability cache knows none of them.
    lumenvale::sim::SimulatedMonitor &addI2c(const char *model, const QString &name)
    {
        return desk.addI2cMonitor(m_nextBus++, desktest::loadModel(model), name, QString(),
                                  desktest::freshSerial("SH"));
    }
    lumenvale::sim::SimulatedMonitor &addUsb(const char *model, const QString &name)
    {
        lumenvale::sim::MonitorModel loaded = desktest::loadModel(model);
        const std::uint16_t productId = loaded.usbProductId;
        return desk.addUsbMonitor(productId, std::move(loaded), name, QString(),
                                  desktest::freshSerial("SH"));
    }

    lumenvale::sim::SimulatedDesk desk;
    lumenvale::sim::RecordingSleeper clock;

private:
    lumenvale::sim::RecordingSleeper::Scope m_scope;
    int m_nextBus = 4;
};

// The desk with the display-interface table and a controller of the test's
// own model objects.
class ShellDesk : public SeamDesk
{
public:
    ShellDesk()
    {
        m_previousTable = pCMonAPIDummy;
        pCMonAPIDummy = &table;
        preferences.SetWritePreferencesOnClose(false);
        controller.preferences = &preferences;
        controller.multiMonitor = &monitors;
        controller.monitorTracker = &records;
        controller.targetDisplay = &targetDisplay;
    }
    ~ShellDesk()
    {
        // The monitor object lets go of its interface before the desk goes.
        (void)targetDisplay.SetMonitorData(_MonitorData());
        pCMonAPIDummy = m_previousTable;
    }

    // The start-up detection: the desktop's screens, the automatic map and
    // the monitors' data.
    void detect()
    {
        QCOMPARE(monitors.EnumerateDesktop(), 0);
        (void)monitors.AutoEnumerate();
        (void)monitors.RepopulateWithDDCCIData();
    }
    // The desktop's screens with none mapped to a monitor, as a change of the
    // desktop leaves them.
    void unmappedDesktop()
    {
        QCOMPARE(monitors.EnumerateDesktop(), 0);
        for (int i = 0; i < monitors.GetDisplayCount(); ++i)
            QCOMPARE(monitors.SetMonitorToPortMap(i, -1), 0);
    }

    // Stores the restorable calibration for screen `screen`'s monitor,
    // switched on or off, made `daysAgo` days ago.
    _MonitorTrackerRecord storeCalibration(int screen, bool on, int daysAgo = 0,
                                           const QString &profileName = QString())
    {
        const _MonitorData data = monitors.GetMonitorData(unsigned(screen));
        _MonitorTrackerRecord record;
        record.vendorProductCode = data.vendorProductCode;
        record.serialNumber = data.serialNumber;
        record.target = restorableTarget();
        record.result = restorableResult();
        record.result.SetIsCalibrationOn(on);
        record.result.SetCalibrationDateTime(QDateTime::currentDateTime().addDays(-daysAgo));
        record.result.SetProfileName(profileName);
        (void)records.UpdateMonitorTrackerRecord(record);
        return record;
    }
    // Loads `record`'s calibration into screen `screen`'s monitor through the
    // monitor's own class, as a restore does; 0 or the class's error.
    int restoreOnMonitor(int screen, _MonitorTrackerRecord record)
    {
        CTargetDisplay display;
        if (display.SetMonitorData(monitors.GetMonitorData(unsigned(screen))) != 0
            || !display.pDDCMonitor)
            return -1;
        return display.pDDCMonitor->SetToAdjustValue(&record.result, &record.target);
    }
    // Sets screen `screen`'s monitor's brightness as its own menu would.
    int setBrightness(int screen, unsigned int value)
    {
        CTargetDisplay display;
        if (display.SetMonitorData(monitors.GetMonitorData(unsigned(screen))) != 0
            || !display.pDDCMonitor)
            return -1;
        return display.pDDCMonitor->SetBrightness(&value);
    }
    // The stored record of screen `screen`'s monitor; false when none.
    bool storedRecord(int screen, _MonitorTrackerRecord &record)
    {
        const _MonitorData data = monitors.GetMonitorData(unsigned(screen));
        record.vendorProductCode = data.vendorProductCode;
        record.serialNumber = data.serialNumber;
        return records.GetMonitorTrackerRecord(record) >= 0;
    }

    CMonAPIDummy table;
    CPreferences preferences;
    CMultiMonitor monitors;
    CMonitorTracker records;
    CTargetDisplay targetDisplay;
    TestController controller;

private:
    CMonAPIDummy *m_previousTable = nullptr;
};
