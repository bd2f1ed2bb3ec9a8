/*
 * Takes one reading per call of process and answers each call with exactly one results signal,
 * whether or not a sensor is there.
 */
#include "measure/sensors/sensor_measure_worker.h"

#include "measure/sensors/sensor_codes.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"

CSensorMeasureWorker::CSensorMeasureWorker(QObject *)
    : QObject(nullptr)
{ }

void CSensorMeasureWorker::process(bool measure_ambient)
{
    CTargetSensor *owner = pMasterControl ? pMasterControl->GetTargetSensor() : nullptr;
    // Looked up again for each request, because CTargetSensor deletes the old sensor when another
    // type is selected and a pointer kept from before would dangle.
    m_sensor = owner ? owner->sensor : nullptr;
    if (!m_sensor) {
        emit results(SensorCode::kNoSensor, 0.0, 0.0, 0.0);
        return;
    }
    const int error = measure_ambient ? m_sensor->MeasureAmbientLight() : m_sensor->Measure(1);
    CCIEXYZ reading(0.0, 0.0, 0.0);
    (void)m_sensor->GetXYZData(reading);
    emit results(error, reading.X, reading.Y, reading.Z);
}
