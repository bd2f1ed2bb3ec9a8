/*
 * Creates the driver for a sensor type, keeps it as the current sensor if its device answered, and
 * announces the outcome by signals. AutoSelect works by calling SelectType for one type after
 * another until one succeeds. A driver is owned by a unique_ptr until it is accepted, then by the
 * raw pointer sensor.
 */
#include "measure/sensors/target_sensor.h"

#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/pr655_sensor.h"
#include "measure/sensors/sensor_codes.h"

#include <memory>

CTargetSensor *pTargetSensor = nullptr;

namespace {

// The driver of a type, or null for a type without one.
std::unique_ptr<CSensor> createDriver(CTargetSensor::typeTargetSensor type)
{
    switch (type) {
    case CTargetSensor::kSensorEyeOneDisplay:
        return std::make_unique<CEyeOneDisplaySensor>();
    case CTargetSensor::kSensorEyeOneDisplay3:
        return std::make_unique<CEyeOneDisplay3Sensor>();
    case CTargetSensor::kSensorPhotoResearch:
        return std::make_unique<CPR655>();
    default:
        return nullptr;
    }
}

} // namespace

CTargetSensor::CTargetSensor(QObject *parent)
    : QObject(parent)
{ }

CTargetSensor::~CTargetSensor()
{
    delete sensor;
}

int CTargetSensor::SelectType(typeTargetSensor type)
{
    // The old sensor goes first, so a failed selection leaves none, and pointers to the old one
    // become invalid.
    delete sensor;
    sensor = nullptr;
    m_type = kSensorNone;
    m_usesSerialPort = false;

    // Set before the device is tried, so it stays true when no instrument answers and the port can
    // still be chosen.
    if (type == kSensorPhotoResearch)
        m_usesSerialPort = true;
    if (type != kSensorEyeOneDisplay && type != kSensorEyeOneDisplay3
        && type != kSensorPhotoResearch) {
        emit detectedSensor(QStringLiteral("-"));
        emit sensorDetectionComplete();
        return SensorCode::kNoSensor;
    }

    std::unique_ptr<CSensor> candidate = createDriver(type);
    // Returns without a signal, and the unique_ptr deletes the rejected driver.
    if (!candidate || !candidate->connected)
        return SensorCode::kNoSensor;

    sensor = candidate.release();
    m_type = type;
    QString name;
    GetSensorName(name);
    emit detectedSensor(name);
    emit sensorDetectionComplete();
    return SensorCode::kOk;
}

bool CTargetSensor::AutoSelect()
{
    // kSensorNone comes last because it is the step that announces "-" and completion; the failed
    // types before it are silent. It also returns kNoSensor, so the loop then ends with false.
    for (typeTargetSensor type :
         {kSensorEyeOneDisplay, kSensorEyeOneDisplay3, kSensorPhotoResearch, kSensorNone}) {
        if (SelectType(type) == SensorCode::kOk)
            return true;
    }
    return false;
}

bool CTargetSensor::GetSensorName(QString &name)
{
    name = sensor ? sensor->GetModelName() : QString();
    return true;
}

bool CTargetSensor::GetSensorListNames(typeTargetSensor type, QString &name)
{
    switch (type) {
    case kSensorNone:
        name = tr("None");
        return true;
    case kSensorEyeOneDisplay:
        name = tr("XRite iOne Display (i1D/i1D2)");
        return true;
    case kSensorEyeOneDisplay3:
        name = tr("XRite iOne Display Pro (i1D3)");
        return true;
    case kSensorPhotoResearch:
        name = tr("Photo Research");
        return true;
    }
    return false;
}
