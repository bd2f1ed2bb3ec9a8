// Whole calibrations on a simulated Kalvo measured through each sensor driver
// and its simulated instrument (in this process, behind the driver's seam),
// where from the 28th reading on the instrument reports light no instrument
// of its kind can give: the job ends with an error, the restore job brings
// the monitor back to the state it gives an untouched monitor, and nothing
// the sanitizers watch goes wrong. The engine is also given such readings
// directly, with no driver to refuse them.

#include "../sensors/reading_check.h"
#include "answering_instrument.h"
#include "engine_bench.h"

#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/pr655_sensor.h"
#include "sim/sensor/i1d2_program.h"
#include "sim/sensor/i1d3_program.h"
#include "sim/sensor/pr655_device.h"

#include <QTest>

#include <limits>

using namespace enginetest;

namespace {

enum class Driver { None, I1d3, I1d2, Pr655 };

// The reading every instrument gives from the 28th on.
constexpr int kFirstHostileReading = 28;

// What the instrument reports instead of what it sees: X, Y, Z.
struct Hostile
{
    QList<double> xyz;
};

// An i1d3 or i1d2 instrument program: the simulated program's answers, its
// readings of the patch the engine asked for; the measuring command from the
// 28th on answered with the hostile reading instead. A wait for output that
// finds none passes on the bench's clock.
class BenchProgram final : public AnsweringProgram
{
public:
    BenchProgram(std::unique_ptr<lumenvale::sim::LineProgram> program, bool prompt, Hostile hostile,
                 lumenvale::sim::DeskClock &clock, std::atomic<int> &readings)
        : m_program(std::move(program))
        , m_prompt(prompt)
        , m_hostile(hostile)
        , m_clock(clock)
        , m_readings(readings)
    { }

protected:
    AnswerPieces banner() override { return {m_program->banner()}; }
    AnswerPieces answer(const QByteArray &line, bool &quit) override
    {
        QByteArray reply = m_program->answer(line, quit);
        if (line == "m\n" && ++m_readings >= kFirstHostileReading)
            reply = "Status: 0\n" + numbersText(m_hostile.xyz, ' ') + '\n'
                + (m_prompt ? "Command:" : "");
        return {reply};
    }
    void idle(int waitMs) override { m_clock.passUs(std::int64_t(waitMs) * 1000); }

private:
    std::unique_ptr<lumenvale::sim::LineProgram> m_program;
    bool m_prompt;
    Hostile m_hostile;
    lumenvale::sim::DeskClock &m_clock;
    std::atomic<int> &m_readings;
};

// The simulated PR-655 on a serial port, the same way.
class BenchSerialPort final : public AnsweringSerialLink
{
public:
    BenchSerialPort(std::unique_ptr<lumenvale::sim::Pr655Device> device, Hostile hostile,
                    lumenvale::sim::DeskClock &clock, std::atomic<int> &readings)
        : m_device(std::move(device))
        , m_hostile(hostile)
        , m_clock(clock)
        , m_readings(readings)
    { }

protected:
    AnswerPieces receive(char byte) override
    {
        m_command += byte;
        QByteArray reply = m_device->receive(byte);
        if (byte == '\r') {
            if (m_command.endsWith("M2\r") && ++m_readings >= kFirstHostileReading)
                reply = "00000,0," + numbersText(m_hostile.xyz, ',') + "\r\n";
            m_command.clear();
        }
        return {reply};
    }
    void idle(int waitMs) override { m_clock.passUs(std::int64_t(waitMs) * 1000); }

private:
    std::unique_ptr<lumenvale::sim::Pr655Device> m_device;
    Hostile m_hostile;
    lumenvale::sim::DeskClock &m_clock;
    std::atomic<int> &m_readings;
    QByteArray m_command;
};

class BenchSerialAccess final : public lumenvale::SerialPortAccess
{
public:
    explicit BenchSerialAccess(std::function<std::unique_ptr<lumenvale::SerialLink>()> open)
        : m_open(std::move(open))
        , m_previous(lumenvale::setSerialPortAccess(this))
    { }
    ~BenchSerialAccess() override { lumenvale::setSerialPortAccess(m_previous); }
    BenchSerialAccess(const BenchSerialAccess &) = delete;
    BenchSerialAccess &operator=(const BenchSerialAccess &) = delete;

    QStringList portNames() override { return {QStringLiteral("ttyBench0")}; }
    std::unique_ptr<lumenvale::SerialLink> open(const QString &) override { return m_open(); }

private:
    std::function<std::unique_ptr<lumenvale::SerialLink>()> m_open;
    lumenvale::SerialPortAccess *m_previous;
};

// The driver of a kind on its simulated instrument, measuring the bench's
// patch; the seams are restored when it goes.
class DriverOnBench
{
public:
    DriverOnBench(Driver driver, Bench &bench, const Hostile &hostile, const QString &stateDir)
    {
        using namespace lumenvale::sim;
        DeskSensor spec;
        spec.name = QStringLiteral("bench");
        spec.serial = QStringLiteral("2000123");
        CSimulatedSensor *patch = bench.sensor.get();
        auto light = [patch]() -> std::optional<optics::Tristimulus> {
            return patch->patchLight();
        };
        const QString state = sensorStatePath(stateDir, spec.name);
        lumenvale::sim::DeskClock &clock = bench.clock;
        switch (driver) {
        case Driver::None:
            return;
        case Driver::I1d3:
        case Driver::I1d2:
            spec.type = driver == Driver::I1d3 ? QStringLiteral("i1d3") : QStringLiteral("i1d2");
            m_previousFactory = lumenvale::setInstrumentProcessFactory([=, this, &clock] {
                std::unique_ptr<LineProgram> program;
                if (driver == Driver::I1d3)
                    program = std::make_unique<I1d3Program>(spec, state, light, nullptr);
                else
                    program = std::make_unique<I1d2Program>(spec, state, light, nullptr);
                return std::make_unique<BenchProgram>(std::move(program), driver == Driver::I1d3,
                                                      hostile, clock, readings);
            });
            m_factoryInstalled = true;
            if (driver == Driver::I1d3)
                sensor = std::make_unique<CEyeOneDisplay3Sensor>();
            else
                sensor = std::make_unique<CEyeOneDisplaySensor>();
            break;
        case Driver::Pr655:
            spec.type = QStringLiteral("pr655");
            m_serial = std::make_unique<BenchSerialAccess>([=, this, &clock] {
                return std::make_unique<BenchSerialPort>(
                    std::make_unique<Pr655Device>(spec, state, light, nullptr), hostile, clock,
                    readings);
            });
            bench.preferences->SetRS232COMPortIndex(1);
            sensor = std::make_unique<CPR655>();
            break;
        }
    }
    ~DriverOnBench()
    {
        sensor.reset();
        m_serial.reset();
        if (m_factoryInstalled)
            lumenvale::setInstrumentProcessFactory(std::move(m_previousFactory));
    }
    DriverOnBench(const DriverOnBench &) = delete;
    DriverOnBench &operator=(const DriverOnBench &) = delete;

    std::unique_ptr<CSensor> sensor;
    // The measuring commands the instrument answered.
    std::atomic<int> readings {0};

private:
    lumenvale::InstrumentProcessFactory m_previousFactory;
    bool m_factoryInstalled = false;
    std::unique_ptr<BenchSerialAccess> m_serial;
};

// The controls the monitor's known state sets (colour preset, brightness,
// contrast, gamma mode), by code.
std::map<std::uint16_t, std::uint16_t> knownStateControls(const lumenvale::sim::SimulatedMonitor &m)
{
    std::map<std::uint16_t, std::uint16_t> out;
    for (std::uint16_t code : {0x14, 0x10, 0x12, 0x268})
        out[code] = m.state().vcp.at(code);
    return out;
}

QString controlsText(const std::map<std::uint16_t, std::uint16_t> &controls)
{
    QStringList out;
    for (const auto &[code, value] : controls)
        out << QStringLiteral("0x%1=%2").arg(code, 0, 16).arg(value);
    return out.join(QLatin1Char(' '));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double highestLuminanceOf(Driver driver)
{
    switch (driver) {
    case Driver::I1d3:
        return CEyeOneDisplay3Sensor::kHighestLuminance;
    case Driver::I1d2:
        return CEyeOneDisplaySensor::kHighestLuminance;
    case Driver::Pr655:
        return CPR655::kHighestLuminance;
    case Driver::None:
        break;
    }
    return CEyeOneDisplay3Sensor::kHighestLuminance;
}

} // namespace

Q_DECLARE_METATYPE(Driver)

class TestHostileReadings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calibrationEndsAndRestores_data();
    void calibrationEndsAndRestores();

private:
    std::map<std::uint16_t, std::uint16_t> m_knownState;
};

void TestHostileReadings::initTestCase()
{
    // What the restore job makes of a monitor nobody has calibrated.
    Bench bench("kalvo.json");
    auto engine = bench.engine(standardTarget());
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationRestoreMonitor));
    QCOMPARE(bench.errors(), QStringList());
    m_knownState = knownStateControls(*bench.sim);
}

void TestHostileReadings::calibrationEndsAndRestores_data()
{
    QTest::addColumn<Driver>("driver");
    QTest::addColumn<QList<double>>("xyz");
    // The reading is that many times the driver's highest luminance.
    QTest::addColumn<bool>("scaledToRange");

    const struct
    {
        const char *name;
        QList<double> xyz;
        bool scaled;
    } readings[] = {
        {"1e300", {1e300, 1e300, 1e300}, false},
        {"-1e300", {-1e300, -1e300, -1e300}, false},
        {"NaN", {kNaN, kNaN, kNaN}, false},
        {"infinity", {kInfinity, kInfinity, kInfinity}, false},
        // A white twice as bright as the sensor can measure.
        {"Y beyond range", {1.9, 2.0, 2.2}, true},
        {"far below black", {-50.0, -60.0, -70.0}, false},
    };
    const struct
    {
        const char *name;
        Driver driver;
    } drivers[] = {
        {"i1d3", Driver::I1d3},
        {"i1d2", Driver::I1d2},
        {"PR-655", Driver::Pr655},
    };
    for (const auto &d : drivers) {
        for (const auto &r : readings)
            QTest::addRow("%s, %s", d.name, r.name) << d.driver << r.xyz << r.scaled;
    }
    // The engine itself, handed the readings.
    for (const auto &r : readings)
        QTest::addRow("no driver, %s", r.name) << Driver::None << r.xyz << r.scaled;
}

void TestHostileReadings::calibrationEndsAndRestores()
{
    QFETCH(Driver, driver);
    QFETCH(QList<double>, xyz);
    QFETCH(bool, scaledToRange);

    Hostile hostile;
    const double scale = scaledToRange ? highestLuminanceOf(driver) : 1.0;
    for (double v : xyz)
        hostile.xyz << v * scale;

    Bench bench("kalvo.json");
    QTemporaryDir stateDir;
    QVERIFY(stateDir.isValid());
    DriverOnBench onBench(driver, bench, hostile, stateDir.path());
    CSensor *sensor = onBench.sensor.get();
    if (driver == Driver::None) {
        sensor = bench.sensor.get();
        const std::atomic<int> &calls = bench.sensor->measureCalls;
        bench.sensor->alter = [&calls, hostile](QColor, CCIEXYZ &reading) {
            if (calls >= kFirstHostileReading)
                reading = CCIEXYZ(hostile.xyz[0], hostile.xyz[1], hostile.xyz[2]);
        };
    }
    QVERIFY(sensor->connected);

    auto engine = bench.engine(standardTarget(), false);
    engine->SetSensorObject(sensor);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    // The 28th reading falls in the second white-point pass: a driver
    // refuses it, or the engine finds no way to the white with it.
    QCOMPARE(
        bench.errors(),
        QStringList {QStringLiteral("error %1").arg(CalibrationCode::kWhitePointAdjustmentFailed)});
    QCOMPARE(bench.completions(), 0);
    QVERIFY(!engine->adjustValue.valid);
    // A driver hands no reading over: the job ends at the first it refuses.
    if (driver != Driver::None)
        QCOMPARE(onBench.readings.load(), kFirstHostileReading);
    QVERIFY(knownStateControls(*bench.sim) != m_knownState);

    bench.events.clear();
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationRestoreMonitor));
    QCOMPARE(bench.errors(), QStringList());
    QCOMPARE(bench.completions(), 1);
    QCOMPARE(controlsText(knownStateControls(*bench.sim)), controlsText(m_knownState));
    QCOMPARE(bench.notes(), QString());
}

QTEST_GUILESS_MAIN(TestHostileReadings)
#include "tst_hostile_readings.moc"
