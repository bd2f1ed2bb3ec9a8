#pragma once

// A sensor for engine tests without an X server: it measures the colour the
// test's patch window was asked to show on an in-process simulated monitor,
// through the output's video-card ramps as the test sets them, the monitor's
// current state and the optical model, plus the sensor's own error. Hand it
// to the engine like any sensor and connect the patch colour to it.

#include "measure/sensors/sensor.h"
#include "sim/monitor/simulated_monitor.h"
#include "sim/optics/optical_model.h"
#include "sim/sensor/desk_sensor.h"

#include <QColor>

#include <array>
#include <memory>
#include <vector>

namespace lumenvale::sim {

class CSimulatedSensor : public CSensor
{
    Q_OBJECT

public:
    // The monitor stays the caller's and must outlive the sensor.
    explicit CSimulatedSensor(SimulatedMonitor *monitor, DeskSensor sensor = DeskSensor(),
                              QObject *parent = nullptr);
    ~CSimulatedSensor() override;

    // What the output's ramps hold (16-bit per channel); empty: identity.
    void setVideoCardRamp(const std::array<std::vector<std::uint16_t>, 3> &ramp);
    void setSelectorPosition(int position) { m_selector = position; }
    QColor patchColor() const { return m_patch; }
    int ledLevel() const { return m_led; }
    // The light the patch gives now, before the sensor's error.
    optics::Tristimulus patchLight() const;

    QString GetModelName() override;
    QString GetSerialNumber() override;
    void Settings() override { }
    bool IsValidSettings() override { return false; }
    void SetSync(double) override { }
    int DetectVerticalScanningFrequency() override { return 0; }
    bool DoesSupportAmbientLightMeasurement() override { return true; }
    [[nodiscard]] int MeasureAmbientLight() override;
    [[nodiscard]] int ZeroCal() override { return 0; }
    bool SupportsZeroCal() override { return false; }
    [[nodiscard]] int Measure(unsigned int count) override;
    [[nodiscard]] int GetXYZData(CCIEXYZ &reading) override;
    int SetScreenType(typeSensorScreen, CTargetDisplay::typeMonitorColorGamutType) override
    {
        return 0;
    }
    int GetSensorPhyscalData(sensor_physical_data &data) override;
    bool DoesSensorSupportMeasurementSelector() override { return true; }
    int GetSensorMeasurementSelectorPosition() override { return m_selector; }
    int FlashLED(int on) override;

public slots:
    // The colour the patch window shows.
    void setPatchColor(const QColor &color) { m_patch = color; }

private:
    optics::Tristimulus sensed(const optics::Tristimulus &light);

    SimulatedMonitor *m_monitor;
    DeskSensor m_sensor;
    std::array<std::vector<std::uint16_t>, 3> m_ramp;
    std::unique_ptr<optics::SeededNoise> m_noise;
    QColor m_patch = Qt::black;
    int m_selector = 0;
    int m_led = 0;
    bool m_fresh = false;
};

} // namespace lumenvale::sim
