#pragma once

// The owner of the process's one current sensor: selects it by type, or by
// trying the types in a fixed order, and announces what it found.

#include "measure/sensors/sensor.h"

#include <QObject>
#include <QString>

class CTargetSensor : public QObject
{
    Q_OBJECT

public:
    enum typeTargetSensor {
        kSensorNone = 0,
        kSensorEyeOneDisplay = 1,
        kSensorEyeOneDisplay3 = 2,
        kSensorPhotoResearch = 3,
    };

    explicit CTargetSensor(QObject *parent = nullptr);
    ~CTargetSensor() override;
    CTargetSensor(const CTargetSensor &) = delete;
    CTargetSensor &operator=(const CTargetSensor &) = delete;

    // Replaces the current sensor by one of the given type: 0 when a device
    // answered, -1000 otherwise. Creating a driver identifies its device and
    // may block for several seconds.
    int SelectType(typeTargetSensor type);
    // Tries the i1Display family, the i1Display 3 family, the PR-655, then
    // none; true when a sensor was found.
    bool AutoSelect();
    // The current sensor's model name, empty when there is none; always true.
    bool GetSensorName(QString &name);
    // The translated name of a type for the sensor list; false outside 0 to 3.
    static bool GetSensorListNames(typeTargetSensor type, QString &name);
    // The last type asked for uses a serial port (the preferences then offer the port).
    bool SensorUsesCOMPort() const { return m_usesSerialPort; }
    typeTargetSensor GetSensorType() const { return m_type; }

    // The current sensor, owned; null when none. Callers read it directly.
    CSensor *sensor = nullptr;

signals:
    // The model name of the sensor just selected, or "-" when none was found.
    void detectedSensor(QString message);
    void sensorDetectionComplete();

private:
    typeTargetSensor m_type = kSensorNone;
    bool m_usesSerialPort = false;
};

// The process-wide sensor owner, created by the application controller
// before any detection runs.
extern CTargetSensor *pTargetSensor;
