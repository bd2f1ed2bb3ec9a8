// The in-process simulated sensor: it reads the colour the patch window was
// asked to show off an in-process simulated monitor, whose controls the test
// changes over DDC/CI, through the video-card ramps the test sets.

#include "display/ddc/i2c_device_access.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"
#include "measure/sensors/sensor_codes.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/monitor/simulated_desk.h"
#include "sim/sensor/simulated_sensor.h"

#include <QTest>

using namespace lumenvale::sim;

namespace {

constexpr unsigned long kSpeed = 10000;
// The bus number names the desk's node only. Commands address the monitor by its index in the
// interface table, which is 0 because it is the sole one enumerated.
constexpr int kBus = 4;

// Emits the patch colour as the engine does.
class PatchSource : public QObject
{
    Q_OBJECT
signals:
    void SetMeasurementAreaPatchColor(const QColor &color);
};

// A straight 256-entry ramp from 0 to 65535 * factor. With 0.5 the last entry is 32767.5, rounded
// to 32768. The factor must stay within 0 to 1, or the 16-bit entries overflow.
std::vector<std::uint16_t> scaledRamp(double factor)
{
    std::vector<std::uint16_t> ramp(256);
    for (int i = 0; i < 256; ++i)
        ramp[std::size_t(i)] = std::uint16_t(std::lround(65535.0 * i / 255 * factor));
    return ramp;
}

} // namespace

class TestSimulatedSensor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsThePatchItWasShown();
    void gainsOverDdcActLikeTheRamp();
    void carriesItsErrorAndTakesItsTime();
    void selectorAndAmbientLight();

private:
    CCIEXYZ measure(CSimulatedSensor &sensor);
    void setVcp(unsigned int code, unsigned int value);

    std::unique_ptr<SimulatedDesk> m_desk;
    // Borrowed from m_desk and valid only until cleanup() resets it.
    SimulatedMonitor *m_monitor = nullptr;
    RecordingSleeper m_clock;
    // Holds on to both the clock and the desk. Declared last, it is also destroyed first.
    std::unique_ptr<RecordingSleeper::Scope> m_clockScope;
};

// Qt Test runs this before each test function, so no control value carries over from one test to
// the next. The desk has to be installed as the I2C access before the enumeration, which otherwise
// would not look at it.
void TestSimulatedSensor::init()
{
    QString error;
    auto model = MonitorModel::fromFile(
        QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/kv-2420.json"), &error);
    QVERIFY2(model, qPrintable(error));
    m_desk = std::make_unique<SimulatedDesk>();
    m_monitor = &m_desk->addI2cMonitor(kBus, *model, QStringLiteral("left"));
    lumenvale::setI2cDeviceAccess(m_desk.get());
    m_clockScope = std::make_unique<RecordingSleeper::Scope>(m_clock, m_desk.get());
    g_CMONAPI2.EnumerateInterfaces(0, 0);
}

// Takes things down in dependency order: the clock scope was given the desk's pointer, so it goes
// before the desk.
void TestSimulatedSensor::cleanup()
{
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    lumenvale::setI2cDeviceAccess(nullptr);
    m_clockScope.reset();
    m_desk.reset();
}

// QCOMPARE cannot be used here because it returns without a value on failure. A reading of -1 in
// all three components marks a failed measurement instead.
CCIEXYZ TestSimulatedSensor::measure(CSimulatedSensor &sensor)
{
    CCIEXYZ reading(-1, -1, -1);
    if (sensor.Measure(1) != SensorCode::kOk || sensor.GetXYZData(reading) != SensorCode::kOk)
        return CCIEXYZ(-1, -1, -1);
    return reading;
}

// A failed comparison leaves only this helper: the test is marked as failed, but the caller runs
// on.
void TestSimulatedSensor::setVcp(unsigned int code, unsigned int value)
{
    Zov_factory_ddc_control control(0, kSpeed, 0);
    QCOMPARE(control.SetVCP(code, value), 0);
}

void TestSimulatedSensor::readsThePatchItWasShown()
{
    CSimulatedSensor sensor(m_monitor);
    QVERIFY(sensor.connected);
    PatchSource engine;
    // Both objects live in one thread, so the connection is direct and the patch is set before
    // emit returns.
    connect(&engine, &PatchSource::SetMeasurementAreaPatchColor, &sensor,
            &CSimulatedSensor::setPatchColor);

    emit engine.SetMeasurementAreaPatchColor(QColor(255, 255, 255));
    const CCIEXYZ white = measure(sensor);
    // The model's white at the factory brightness of 60.
    QVERIFY2(qAbs(white.Y - (40 + 310 * 0.6)) < 1e-9, qPrintable(QString::number(white.Y)));
    emit engine.SetMeasurementAreaPatchColor(QColor(255, 0, 0));
    const CCIEXYZ red = measure(sensor);
    QVERIFY(red.X > red.Y && red.Y < white.Y / 3);
    QCOMPARE(sensor.patchColor(), QColor(255, 0, 0));
    // One reading, handed over once.
    CCIEXYZ again;
    QCOMPARE(sensor.GetXYZData(again), SensorCode::kFailed);
}

// Halving the red gain over DDC/CI gives the light of halving the red ramp.
void TestSimulatedSensor::gainsOverDdcActLikeTheRamp()
{
    CSimulatedSensor sensor(m_monitor);
    sensor.setPatchColor(QColor(255, 200, 120));
    const CCIEXYZ before = measure(sensor);

    setVcp(0x16, 50);
    const CCIEXYZ lowGain = measure(sensor);
    QVERIFY(lowGain.X < before.X);

    // The gain goes back to full first, so that the halved ramp acts alone and not on top of the
    // halved gain.
    setVcp(0x16, 100);
    sensor.setVideoCardRamp({scaledRamp(0.5), scaledRamp(1.0), scaledRamp(1.0)});
    const CCIEXYZ lowRamp = measure(sensor);
    QVERIFY2(qAbs(lowRamp.X - lowGain.X) < 1e-3 * lowGain.X,
             qPrintable(QStringLiteral("%1 %2").arg(lowRamp.X).arg(lowGain.X)));
    QVERIFY(qAbs(lowRamp.Y - lowGain.Y) < 1e-3 * lowGain.Y);

    // Brightness moves the backlight: every channel scales alike.
    sensor.setVideoCardRamp({});
    // With the gain at 100 and no ramp set, brightness is all that differs from the first reading.
    // The expected ratio is 133 / 226, about 0.588.
    setVcp(0x10, 30);
    const CCIEXYZ dimmer = measure(sensor);
    QVERIFY(qAbs(dimmer.Y / before.Y - (40 + 310 * 0.3) / (40 + 310 * 0.6)) < 0.01);
}

void TestSimulatedSensor::carriesItsErrorAndTakesItsTime()
{
    DeskSensor desk;
    // Rows give the measured X, Y and Z. The single off-diagonal 0.01 adds some X to Z, which
    // would show up in X instead if the matrix were applied transposed.
    desk.errorMatrix = {1.05, 0, 0, 0, 0.98, 0, 0.01, 0, 1.1};
    desk.measuringTimeMs = 350;
    CSimulatedSensor sensor(m_monitor, desk);
    sensor.setPatchColor(QColor(128, 128, 128));
    const lumenvale::sim::optics::Tristimulus light = sensor.patchLight();
    // Forgets earlier waits, so the list below holds just those of this one measurement.
    m_clock.clearWaits();
    const CCIEXYZ reading = measure(sensor);
    QCOMPARE(m_clock.waits(), std::vector<int> {350});
    QCOMPARE(reading.X, 1.05 * light.X);
    QCOMPARE(reading.Y, 0.98 * light.Y);
    QCOMPARE(reading.Z, 0.01 * light.X + 1.1 * light.Z);
    QCOMPARE(sensor.ledLevel(), 1);
}

void TestSimulatedSensor::selectorAndAmbientLight()
{
    DeskSensor desk;
    desk.ambientLux = 80;
    CSimulatedSensor sensor(m_monitor, desk);
    // The selector does not start in the ambient position. Each kind of measurement is refused
    // while the selector is set for the other.
    QCOMPARE(sensor.MeasureAmbientLight(), SensorCode::kSelectorPosition);
    sensor.setSelectorPosition(CSensor::kSelectorAmbient);
    QCOMPARE(sensor.Measure(1), SensorCode::kSelectorPosition);
    QCOMPARE(sensor.MeasureAmbientLight(), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(sensor.GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.Y, 80.0);
    QVERIFY(qAbs(reading.GetCIEYxy().x - desk.ambientX) < 1e-12);

    // Without a monitor the sensor counts as not connected, and measuring reports that rather than
    // a dark reading.
    CSimulatedSensor nowhere(nullptr);
    QVERIFY(!nowhere.connected);
    QCOMPARE(nowhere.Measure(1), SensorCode::kNoSensor);
}

QTEST_GUILESS_MAIN(TestSimulatedSensor)
#include "tst_simulated_sensor.moc"
