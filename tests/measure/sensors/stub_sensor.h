#pragma once

// A sensor whose answers a test sets: what measuring and handing over a
// reading return. Everything else keeps the interface's base answers.

#include "measure/sensors/sensor.h"

class StubSensor : public CSensor
{
public:
    QString GetModelName() override { return modelName; }
    QString GetSerialNumber() override { return {}; }
    void Settings() override { }
    bool IsValidSettings() override { return false; }
    void SetSync(double) override { }
    int DetectVerticalScanningFrequency() override { return 0; }
    bool DoesSupportAmbientLightMeasurement() override { return true; }
    int MeasureAmbientLight() override { return ambientResult; }
    int ZeroCal() override { return 0; }
    int Measure(unsigned int) override { return measureResult; }
    int GetXYZData(CCIEXYZ &) override { return handOverResult; }
    int SetScreenType(typeSensorScreen, CTargetDisplay::typeMonitorColorGamutType) override
    {
        return 0;
    }
    int GetSensorPhyscalData(sensor_physical_data &) override { return 0; }

    QString modelName;
    int measureResult = -1;
    int ambientResult = -1;
    int handOverResult = -1;
};
