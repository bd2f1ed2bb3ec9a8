// The i1Display 3 driver with the real process, started through the
// preloaded stand-in, which runs the simulated i1d3 program of the desk
// named by SIMDESK_FILE. Runs on desks with and without such a sensor;
// what it expects comes from the desk file. Nothing here needs an X server.

#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "measure/sensors/target_sensor.h"
#include "running_desk.h"

#include <QSignalSpy>
#include <QTest>

using lumenvale::sim::DeskSensor;
using lumenvale::sim::SensorState;

class I1d3DeskCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void autoSelectAnnouncesOnce();
    void ambientLightNeedsTheSelectorTurned();
    void ledShowsMeasurementsAndEnd();
    void screenTypeReachesTheInstrument();

private:
    void turnSelector(int position);
    SensorState sensorState() const;

    std::optional<DeskSensor> m_sensor;
    QString m_statePath;
};

void I1d3DeskCheck::initTestCase()
{
    RUNNING_DESK_OR_SKIP(desk);
    m_sensor = lumenvale::sim::firstSensorOfType(desk->sensors, QStringLiteral("i1d3"));
    if (m_sensor)
        m_statePath = lumenvale::sim::sensorStatePath(desk->stateDir, m_sensor->name);
}

SensorState I1d3DeskCheck::sensorState() const
{
    return SensorState::load(m_statePath).value_or(SensorState());
}

void I1d3DeskCheck::turnSelector(int position)
{
    SensorState state = sensorState();
    state.selector = position;
    QVERIFY(state.save(m_statePath));
}

void I1d3DeskCheck::autoSelectAnnouncesOnce()
{
    CTargetSensor owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    QSignalSpy complete(&owner, &CTargetSensor::sensorDetectionComplete);
    QCOMPARE(owner.AutoSelect(), m_sensor.has_value());

    QCOMPARE(detected.size(), 1);
    QCOMPARE(detected[0][0].toString(),
             m_sensor ? CEyeOneDisplay3Sensor::modelNameOf(m_sensor->modelNumber) : "-");
    QCOMPARE(complete.size(), 1);
    if (!m_sensor) {
        // The simulated program answers that it found no instrument (how
        // long the driver then waits is proven on a virtual clock with a
        // scripted program).
        QVERIFY(!owner.sensor);
    } else {
        QCOMPARE(owner.sensor->GetSerialNumber(), m_sensor->serial);
    }
}

void I1d3DeskCheck::ambientLightNeedsTheSelectorTurned()
{
    if (!m_sensor)
        QSKIP("no i1d3 on this desk");
    turnSelector(0);
    CEyeOneDisplay3Sensor sensor;
    QVERIFY(sensor.connected);
    QCOMPARE(sensor.MeasureAmbientLight(), SensorCode::kSelectorPosition);

    turnSelector(1);
    QCOMPARE(sensor.GetSensorMeasurementSelectorPosition(), CSensor::kSelectorAmbient);
    QCOMPARE(sensor.MeasureAmbientLight(), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(sensor.GetXYZData(reading), SensorCode::kOk);
    const CCIEYxy yxy = reading.GetCIEYxy();
    QVERIFY2(qAbs(yxy.Y - m_sensor->ambientLux) < 1e-3, qPrintable(QString::number(yxy.Y)));
    QVERIFY2(qAbs(yxy.x - m_sensor->ambientX) < 1e-4, qPrintable(QString::number(yxy.x)));
    QVERIFY2(qAbs(yxy.y - m_sensor->ambientY) < 1e-4, qPrintable(QString::number(yxy.y)));

    // Measuring the display with the diffuser over the lens is refused.
    QCOMPARE(sensor.Measure(1), SensorCode::kSelectorPosition);
    turnSelector(0);
}

void I1d3DeskCheck::ledShowsMeasurementsAndEnd()
{
    if (!m_sensor)
        QSKIP("no i1d3 on this desk");
    turnSelector(3);
    {
        CEyeOneDisplay3Sensor sensor;
        QVERIFY(sensor.connected);
        QCOMPARE(sensor.FlashLED(1), SensorCode::kOk);
        QCOMPARE(sensorState().led, -1);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(sensor.MeasureAmbientLight(), SensorCode::kOk);
            QCOMPARE(sensorState().led, 1);
            QCOMPARE(sensor.FlashLED(1), SensorCode::kOk);
        }
    }
    QCOMPARE(sensorState().led, 0);
    turnSelector(0);
}

void I1d3DeskCheck::screenTypeReachesTheInstrument()
{
    if (!m_sensor)
        QSKIP("no i1d3 on this desk");
    CEyeOneDisplay3Sensor sensor;
    QCOMPARE(sensor.SetScreenType(CSensor::kScreenLCD, CTargetDisplay::kGamutWideRGBLED), 0);
    QCOMPARE(sensorState().t, 12);
    QCOMPARE(sensorState().g, 3.0);
    QCOMPARE(sensor.SetScreenType(CSensor::kScreenCRT, CTargetDisplay::kGamutWideRGBLED), 0);
    QCOMPARE(sensorState().t, 1);
    QCOMPARE(sensorState().g, 1.0);
}

QTEST_MAIN(I1d3DeskCheck)
#include "i1d3_desk_check.moc"
