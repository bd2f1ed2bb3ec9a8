// The i1Display family driver with the real process, started through the
// preloaded stand-in, which runs the simulated i1d2 program of the desk
// named by SIMDESK_FILE. Runs on desks with and without such a sensor; what
// it expects comes from the desk file. Nothing here needs an X server.

#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "measure/sensors/target_sensor.h"
#include "running_desk.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using lumenvale::sim::DeskSensor;
using lumenvale::sim::SensorState;

class I1d2DeskCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void autoSelectAnnouncesOnce();
    void ambientLightFollowsTheMode();
    void screenTypeReachesTheInstrument();

private:
    SensorState sensorState() const;

    std::optional<DeskSensor> m_sensor;
    QString m_statePath;
    std::unique_ptr<CEyeOneDisplaySensor> m_driver;
};

void I1d2DeskCheck::initTestCase()
{
    RUNNING_DESK_OR_SKIP(desk);
    m_sensor = lumenvale::sim::firstSensorOfType(desk->sensors, QStringLiteral("i1d2"));
    if (!m_sensor)
        return;
    m_statePath = lumenvale::sim::sensorStatePath(desk->stateDir, m_sensor->name);
    m_driver = std::make_unique<CEyeOneDisplaySensor>();
    QVERIFY(m_driver->connected);
}

void I1d2DeskCheck::cleanupTestCase()
{
    m_driver.reset();
}

SensorState I1d2DeskCheck::sensorState() const
{
    return SensorState::load(m_statePath).value_or(SensorState());
}

void I1d2DeskCheck::autoSelectAnnouncesOnce()
{
    CTargetSensor owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    QSignalSpy complete(&owner, &CTargetSensor::sensorDetectionComplete);
    QElapsedTimer timer;
    timer.start();
    const bool found = owner.AutoSelect();
    const qint64 elapsed = timer.elapsed();

    QCOMPARE(detected.size(), 1);
    QCOMPARE(complete.size(), 1);
    if (!m_sensor) {
        // The program says it found no instrument and ends (that the driver
        // then waits no more is proven on a virtual clock with a scripted
        // program).
        QVERIFY(owner.GetSensorType() != CTargetSensor::kSensorEyeOneDisplay);
        return;
    }
    QVERIFY(found);
    QCOMPARE(owner.GetSensorType(), CTargetSensor::kSensorEyeOneDisplay);
    QCOMPARE(detected[0][0].toString(),
             CEyeOneDisplaySensor::modelNameOf(
                 CEyeOneDisplaySensor::typeOfSerialNumber(m_sensor->serial)));
    QCOMPARE(owner.sensor->GetSerialNumber(), m_sensor->serial);
    // A banner in one burst: the second banner read waits its whole time.
    QVERIFY2(elapsed >= 5000, qPrintable(QString::number(elapsed)));
}

void I1d2DeskCheck::ambientLightFollowsTheMode()
{
    if (!m_sensor)
        QSKIP("no i1d2 on this desk");
    QCOMPARE(m_driver->SetSensorMeasurementMode(CSensor::kModeAmbientLight), 0);
    QCOMPARE(sensorState().mode, 2);
    // Asked again, the instrument stays in the ambient mode.
    QCOMPARE(m_driver->SetSensorMeasurementMode(CSensor::kModeAmbientLight), 0);
    QCOMPARE(sensorState().mode, 2);
    QCOMPARE(m_driver->MeasureAmbientLight(), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(m_driver->GetXYZData(reading), SensorCode::kOk);
    const CCIEYxy yxy = reading.GetCIEYxy();
    QVERIFY2(qAbs(yxy.Y - m_sensor->ambientLux) < 1e-3, qPrintable(QString::number(yxy.Y)));
    QVERIFY2(qAbs(yxy.x - m_sensor->ambientX) < 1e-3, qPrintable(QString::number(yxy.x)));
    QVERIFY2(qAbs(yxy.y - m_sensor->ambientY) < 1e-3, qPrintable(QString::number(yxy.y)));

    QCOMPARE(m_driver->SetSensorMeasurementMode(CSensor::kModeDisplay), 0);
    QCOMPARE(sensorState().mode, 1);
}

void I1d2DeskCheck::screenTypeReachesTheInstrument()
{
    if (!m_sensor)
        QSKIP("no i1d2 on this desk");
    // The custom version chooses by the gamut alone.
    QCOMPARE(m_driver->SetScreenType(CSensor::kScreenLCD, CTargetDisplay::kGamutWideCCFL), 0);
    QCOMPARE(sensorState().screen, QStringLiteral("crt"));
    QCOMPARE(m_driver->SetScreenType(CSensor::kScreenCRT, CTargetDisplay::kGamutStandardCCFL), 0);
    QCOMPARE(sensorState().screen, QStringLiteral("lcd"));
}

QTEST_MAIN(I1d2DeskCheck)
#include "i1d2_desk_check.moc"
