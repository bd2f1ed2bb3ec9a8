#pragma once

// What a driver hands over after a measurement: nothing (-1003, the reading
// left as it was) when no reading is expected, else exactly the expected
// X, Y and Z. Call it last in a test function: a failure returns from here.
// And three numbers as an instrument writes them, each read back exactly.

#include "measure/sensors/sensor.h"
#include "measure/sensors/sensor_codes.h"

#include <QByteArray>
#include <QList>
#include <QTest>

inline QByteArray numbersText(const QList<double> &values, char separator)
{
    QByteArray out;
    for (double v : values) {
        if (!out.isEmpty())
            out += separator;
        out += QByteArray::number(v, 'g', 17);
    }
    return out;
}

inline void verifyHandedOver(CSensor &sensor, const QList<double> &xyz)
{
    CCIEXYZ reading(-1, -1, -1);
    if (xyz.isEmpty()) {
        QCOMPARE(sensor.GetXYZData(reading), SensorCode::kFailed);
        QCOMPARE(reading.X, -1.0);
        return;
    }
    QCOMPARE(sensor.GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.X, xyz[0]);
    QCOMPARE(reading.Y, xyz[1]);
    QCOMPARE(reading.Z, xyz[2]);
}
