#pragma once

// A sensor on the test's desk: the controller's sensor owner holds one whose
// measurement returns a set code and hands over a set reading, counting the
// measurements. Gives the owner to the test controller for its lifetime.

#include "../../measure/sensors/stub_sensor.h"
#include "measure/sensors/target_sensor.h"
#include "test_controller.h"

class ReadingSensor : public StubSensor
{
public:
    ReadingSensor()
    {
        connected = true;
        measureResult = 0;
        handOverResult = 0;
    }
    int Measure(unsigned int count) override
    {
        ++measurements;
        lastCount = count;
        return measureResult;
    }
    int GetXYZData(CCIEXYZ &out) override
    {
        if (handOverResult == 0)
            out = reading;
        return handOverResult;
    }

    CCIEXYZ reading;
    int measurements = 0;
    unsigned int lastCount = 0;
};

class SensorOnDesk
{
public:
    explicit SensorOnDesk(TestController &control)
        : m_control(control)
    {
        sensor = new ReadingSensor;
        owner.sensor = sensor;
        m_control.targetSensor = &owner;
    }
    ~SensorOnDesk() { m_control.targetSensor = nullptr; }
    SensorOnDesk(const SensorOnDesk &) = delete;
    SensorOnDesk &operator=(const SensorOnDesk &) = delete;

    CTargetSensor owner; // deletes the sensor
    ReadingSensor *sensor;

private:
    TestController &m_control;
};
