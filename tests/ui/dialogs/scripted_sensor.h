#pragma once

// A sensor for the sensor dialogs' tests: its zero calibration, selector and
// LED answer as the test sets them, and it records what the dialog asked of it.
// Each selector position has its own picture, told apart by its width.

#include "../../measure/sensors/stub_sensor.h"

#include <QList>
#include <QPixmap>

class ScriptedSensor : public StubSensor
{
public:
    static int pictureWidth(int position) { return 40 + position; }

    int GetSensorPhyscalData(sensor_physical_data &data) override
    {
        data = physicalData;
        return 0;
    }

    bool SupportsZeroCal() override { return zeroCalSupported; }
    bool IsZeroCalibrated() override { return zeroCalibrated; }
    // The next scripted answer, then 0 once the script has run out.
    int ZeroCal() override
    {
        ++zeroCalCalls;
        const int code = zeroCalResults.isEmpty() ? 0 : zeroCalResults.takeFirst();
        if (code == 0)
            zeroCalibrated = true;
        return code;
    }
    bool DoesSensorSupportMeasurementSelector() override { return selectorSupported; }
    bool DoesSensorSupportMeasurementSelectorNeedPolling() override { return polling; }
    int GetSensorMeasurementSelectorPosition() override
    {
        ++positionReads;
        return position;
    }
    QPixmap GetPixmapForCurrentPosition(int where) override
    {
        return QPixmap(pictureWidth(where), 30);
    }
    int FlashLED(int on) override
    {
        led.append(on);
        return 0;
    }

    void announceSelectorMove() { emit SensorMeasurementSelectorPositionChanged(position); }

    sensor_physical_data physicalData;
    bool zeroCalSupported = false;
    bool zeroCalibrated = false;
    QList<int> zeroCalResults;
    bool selectorSupported = false;
    bool polling = false;
    int position = kSelectorDisplay;
    int zeroCalCalls = 0;
    int positionReads = 0;
    QList<int> led;
};
