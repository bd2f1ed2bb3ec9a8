/*
 * Measures a simulated monitor within the test's own process. Measure() or MeasureAmbientLight()
 * checks connection and selector, waits out the measuring time and stores a reading, which
 * GetXYZData() then hands over. The display light is worked out after the wait, from the monitor's
 * state, the ramps and the patch colour at that moment.
 */
#include "sim/sensor/simulated_sensor.h"

#include "display/ddc/sleeper.h"
#include "measure/sensors/sensor_codes.h"
#include "sim/sensor/monitor_light.h"

namespace lumenvale::sim {

CSimulatedSensor::CSimulatedSensor(SimulatedMonitor *monitor, DeskSensor sensor, QObject *parent)
    : CSensor(parent)
    , m_monitor(monitor)
    , m_sensor(std::move(sensor))
    , m_noise(std::make_unique<optics::SeededNoise>(m_sensor.noiseSeed, m_sensor.noiseSigma))
    , m_selector(m_sensor.selector)
{
    // A null monitor is allowed: both measurements then answer kNoSensor.
    connected = m_monitor != nullptr;
}

CSimulatedSensor::~CSimulatedSensor() = default;

void CSimulatedSensor::setVideoCardRamp(const std::array<std::vector<std::uint16_t>, 3> &ramp)
{
    m_ramp = ramp;
}

// Dereferences the monitor, so it needs one; Measure() checks the connection before it calls this.
optics::Tristimulus CSimulatedSensor::patchLight() const
{
    optics::MonitorLight light = monitorLight(*m_monitor);
    light.videoCardRamp = m_ramp;
    return optics::emittedLight(light, {m_patch.redF(), m_patch.greenF(), m_patch.blueF()});
}

optics::Tristimulus CSimulatedSensor::sensed(const optics::Tristimulus &light)
{
    // The error matrix comes first, so the noise acts on the value the sensor has already shifted.
    return m_noise->apply(throughErrorMatrix(m_sensor, light));
}

QString CSimulatedSensor::GetModelName()
{
    return QStringLiteral("Simulated colorimeter");
}

QString CSimulatedSensor::GetSerialNumber()
{
    return m_sensor.serial;
}

int CSimulatedSensor::Measure(unsigned int)
{
    // Cleared before the checks, so a measurement that fails does not leave the previous reading
    // marked as fresh.
    m_fresh = false;
    if (!connected)
        return SensorCode::kNoSensor;
    if (m_selector != kSelectorDisplay)
        return SensorCode::kSelectorPosition;
    // The measuring time passes on the test's clock.
    lumenvale::sleeper().sleepMs(m_sensor.measuringTimeMs);
    const optics::Tristimulus t = sensed(patchLight());
    m_reading = CCIEXYZ(t.X, t.Y, t.Z);
    m_led = 1;
    m_fresh = true;
    return SensorCode::kOk;
}

int CSimulatedSensor::MeasureAmbientLight()
{
    m_fresh = false;
    if (!connected)
        return SensorCode::kNoSensor;
    if (m_selector != kSelectorAmbient)
        return SensorCode::kSelectorPosition;
    lumenvale::sleeper().sleepMs(m_sensor.measuringTimeMs);
    // Only the illuminance gets noise; the chromaticity is the desk entry's own.
    const double lux = m_noise->apply({0, m_sensor.ambientLux, 0}).Y;
    m_reading = CCIEXYZ(CCIEYxy(lux, m_sensor.ambientX, m_sensor.ambientY));
    m_led = 1;
    m_fresh = true;
    return SensorCode::kOk;
}

int CSimulatedSensor::GetXYZData(CCIEXYZ &reading)
{
    return handOverReading(reading, m_fresh);
}

int CSimulatedSensor::GetSensorPhyscalData(sensor_physical_data &data)
{
    data = sensor_physical_data();
    data.placement_picture = QStringLiteral(":/images/Resources/i1d3 on display.png");
    data.sensor_icon = QStringLiteral(":/images/Resources/sensor icon_i1d3.png");
    data.picture_height = 8.0;
    data.picture_anchor = 0.6;
    data.patch_size = 10.0;
    return SensorCode::kOk;
}

int CSimulatedSensor::FlashLED(int on)
{
    // Gives -1 for any nonzero argument and 0 for off; a successful measurement leaves 1, so
    // ledLevel() tells the three apart.
    m_led = on != 0 ? -1 : 0;
    return SensorCode::kOk;
}

} // namespace lumenvale::sim
