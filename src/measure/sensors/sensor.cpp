/*
 * Supplies the common behaviour of the sensor drivers: default answers for optional features,
 * plausibility tests for readings, and the one-time handover of a stored reading. The selector,
 * the button, the LED and similar extras are answered as absent, so a driver overrides just what
 * its instrument has. handOverReading expects the driver to have stored m_reading and set its own
 * fresh flag beforehand.
 */
#include "measure/sensors/sensor.h"

#include "measure/sensors/sensor_codes.h"

#include <cmath>
#include <limits>

namespace {

// Chromaticity bounds outside which a reading of a primary cannot be that
// primary, and the luminance bounds of black and white (cd/m2).
constexpr double kOpen = std::numeric_limits<double>::infinity();
// The bounds themselves are accepted, and an infinite bound leaves that side open. The common red
// x 0.64, y 0.33 lies inside kRedRange; with x 0.40 it would be refused.
struct PlausibleRange
{
    double minX, maxX, minY, maxY;
};
constexpr PlausibleRange kRedRange {0.45, kOpen, 0.15, 0.45};
constexpr PlausibleRange kGreenRange {0.1, 0.45, 0.45, kOpen};
constexpr PlausibleRange kBlueRange {-kOpen, 0.3, -kOpen, 0.2};
// The two luminance tests overlap on purpose of neither being strict: a reading of 10 cd/m2 passes
// as black and as white.
constexpr double kBlackMaximumLuminance = 15.0;
constexpr double kWhiteMinimumLuminance = 4.0;

bool outside(const CCIEYxy &c, const PlausibleRange &r)
{
    return c.x < r.minX || c.x > r.maxX || c.y < r.minY || c.y > r.maxY;
}

} // namespace

CSensor::CSensor(QObject *parent)
    : QObject(parent)
{ }

CSensor::~CSensor() = default;

bool CSensor::IsZeroCalibrated()
{
    return m_zeroCalibrated;
}

bool CSensor::DoesSensorSupportMeasurementSelector()
{
    return false;
}

int CSensor::GetSensorMeasurementSelectorPosition()
{
    return kSelectorDisplay;
}

bool CSensor::DoesSensorSupportMeasurementSelectorNeedPolling()
{
    return false;
}

bool CSensor::DoesSensorSupportMeasurementButtonStatus()
{
    return false;
}

int CSensor::GetSensorMeasurementButtonStatus()
{
    return 0;
}

int CSensor::SetSensorMeasurementMode(typeSensorMeasurementMode mode)
{
    // Only records the mode; a driver that has to switch its instrument overrides this and must
    // keep m_measurementMode in step, since GetSensorMeasurementMode reads it.
    m_measurementMode = mode;
    return SensorCode::kOk;
}

int CSensor::validate_phopshor_colors(CCIEXYZ reading, int kind)
{
    const CCIEYxy c = reading.GetCIEYxy();
    bool implausible = false;
    switch (kind) {
    case kPatchRed:
        implausible = outside(c, kRedRange);
        break;
    case kPatchGreen:
        implausible = outside(c, kGreenRange);
        break;
    case kPatchBlue:
        implausible = outside(c, kBlueRange);
        break;
    case kPatchBlack:
        implausible = c.Y > kBlackMaximumLuminance;
        break;
    case kPatchWhite:
        implausible = c.Y < kWhiteMinimumLuminance;
        break;
    default:
        return -2;
    }
    return implausible ? -1 : 0;
}

// With highestY 1000, Y may reach 1000 and X and Z 200000. A component of -10 still passes, while
// -10.5 is refused.
bool CSensor::isPossibleReading(const CCIEXYZ &reading, double highestY)
{
    for (double v : {reading.X, reading.Y, reading.Z}) {
        if (!std::isfinite(v) || v < kLowestComponent)
            return false;
    }
    return reading.Y <= highestY && reading.X <= kChromaticFactor * highestY
        && reading.Z <= kChromaticFactor * highestY;
}

bool CSensor::IsSensorAccurateOnWideGamutDisplays()
{
    return true;
}

bool CSensor::SupportsDetectVerticalScanningFrequency()
{
    return false;
}

bool CSensor::SupportsZeroCal()
{
    return true;
}

QPixmap CSensor::GetPixmapForCurrentPosition(int)
{
    return QPixmap();
}

bool CSensor::GetSensorSupportsUserPreparationWarning()
{
    return false;
}

bool CSensor::GetSensorNeedsUserPreparationWarning()
{
    return m_userPreparationNeeded;
}

// The argument is the new state of the need, so false marks the preparation as done. The flag
// starts true for each new sensor object.
void CSensor::SetSensorNeedsUserPreparationWarningCompleted(bool needed)
{
    m_userPreparationNeeded = needed;
}

bool CSensor::GetSensorPnPIDs(unsigned short &vendor, unsigned short &product)
{
    vendor = 0;
    product = 0;
    return false;
}

bool CSensor::GetSensorSupportsCheckSensorPositionStatus()
{
    return false;
}

bool CSensor::GetSensorSupportsDisplayGamutSelection()
{
    return false;
}

int CSensor::FlashLED(int)
{
    return SensorCode::kNotOffered;
}

bool CSensor::GetSensorNeedsPostZeroCalSetupMessage()
{
    return false;
}

bool CSensor::SensorIsNonContactAimType()
{
    return false;
}

int CSensor::handOverReading(CCIEXYZ &reading, bool &fresh) const
{
    // A refusal leaves the caller's reading as it was. After one measurement the first call
    // succeeds and a second one gives kFailed, because the flag, held by the driver and passed by
    // reference, has been cleared.
    if (!connected || !fresh)
        return SensorCode::kFailed;
    reading = m_reading;
    fresh = false;
    return SensorCode::kOk;
}
