// Whole calibrations on a simulated Kalvo and a simulated Dastel, measured
// through each sensor driver and its simulated instrument (in this process,
// behind the driver's seam), where from a given reading on the instrument
// reports light no instrument of its kind can give: in a white-point loop,
// or in the luminance loop. The job ends with an error, the restore job
// brings the monitor back to the state it gives an untouched monitor, and
// nothing the sanitizers watch goes wrong (a step worked out from a reading
// of 1e300 must not overflow its integer). The engine is also given such
// readings directly, with no driver to refuse them.

#include "../sensors/reading_check.h"
#include "answering_instrument.h"
#include "dastel_bench.h"
#include "engine_bench.h"

#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/pr655_sensor.h"
#include "sim/sensor/i1d2_program.h"
#include "sim/sensor/i1d3_program.h"
#include "sim/sensor/pr655_device.h"

#include <QTest>

#include <limits>

using lumenvale::sim::CSimulatedSensor;
using lumenvale::sim::DeskClock;
using lumenvale::sim::SimulatedMonitor;
using namespace CalibrationCode;

namespace {

enum class Driver { None, I1d3, I1d2, Pr655 };
enum class Model { Kalvo, Dastel };

// What the instrument reports from a given reading on instead of what it
// sees, and how many readings it was asked for. Every program a driver
// starts shares it; the engine's thread counts and reads it.
struct HostileReadings
{
    QList<double> xyz;
    int first = 0;
    std::atomic<int> taken {0};
    // The engine's task in force, and the one in force at the first hostile
    // reading: proof that the reading reached the loop it was meant for.
    std::atomic<int> task {0};
    std::atomic<int> taskAtFirst {-1};

    // One more reading: whether it is hostile.
    bool next()
    {
        const int n = ++taken;
        if (n == first)
            taskAtFirst = task.load();
        return n >= first;
    }
};

// An i1d3 or i1d2 instrument program: the simulated program's answers, its
// readings of the patch the engine asked for, the hostile ones put in. A wait
// for output that finds none passes on the bench's clock.
class BenchProgram final : public AnsweringProgram
{
public:
    BenchProgram(std::unique_ptr<lumenvale::sim::LineProgram> program, bool prompt,
                 HostileReadings &hostile, DeskClock &clock)
        : m_program(std::move(program))
        , m_prompt(prompt)
        , m_hostile(hostile)
        , m_clock(clock)
    { }

protected:
    AnswerPieces banner() override { return {m_program->banner()}; }
    AnswerPieces answer(const QByteArray &line, bool &quit) override
    {
        QByteArray reply = m_program->answer(line, quit);
        if (line == "m\n" && m_hostile.next())
            reply = "Status: 0\n" + numbersText(m_hostile.xyz, ' ') + '\n'
                + (m_prompt ? "Command:" : "");
        return {reply};
    }
    void idle(int waitMs) override { m_clock.passUs(std::int64_t(waitMs) * 1000); }

private:
    std::unique_ptr<lumenvale::sim::LineProgram> m_program;
    bool m_prompt;
    HostileReadings &m_hostile;
    DeskClock &m_clock;
};

// The simulated PR-655 on a serial port, the same way.
class BenchSerialPort final : public AnsweringSerialLink
{
public:
    BenchSerialPort(std::unique_ptr<lumenvale::sim::Pr655Device> device, HostileReadings &hostile,
                    DeskClock &clock)
        : m_device(std::move(device))
        , m_hostile(hostile)
        , m_clock(clock)
    { }

protected:
    AnswerPieces receive(char byte) override
    {
        m_command += byte;
        QByteArray reply = m_device->receive(byte);
        if (byte == '\r') {
            if (m_command.endsWith("M2\r") && m_hostile.next())
                reply = "00000,0," + numbersText(m_hostile.xyz, ',') + "\r\n";
            m_command.clear();
        }
        return {reply};
    }
    void idle(int waitMs) override { m_clock.passUs(std::int64_t(waitMs) * 1000); }

private:
    std::unique_ptr<lumenvale::sim::Pr655Device> m_device;
    HostileReadings &m_hostile;
    DeskClock &m_clock;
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

// The bench's own sensor as the engine alone sees it: every reading handed
// on, the hostile ones in their place, with no driver's check between.
class EngineAlone final : public CSensor
{
public:
    EngineAlone(CSensor &inner, HostileReadings &hostile)
        : m_inner(inner)
        , m_hostile(hostile)
    {
        connected = inner.connected;
    }

    QString GetModelName() override { return m_inner.GetModelName(); }
    QString GetSerialNumber() override { return m_inner.GetSerialNumber(); }
    void Settings() override { m_inner.Settings(); }
    bool IsValidSettings() override { return m_inner.IsValidSettings(); }
    void SetSync(double frequency) override { m_inner.SetSync(frequency); }
    int DetectVerticalScanningFrequency() override
    {
        return m_inner.DetectVerticalScanningFrequency();
    }
    bool DoesSupportAmbientLightMeasurement() override
    {
        return m_inner.DoesSupportAmbientLightMeasurement();
    }
    int MeasureAmbientLight() override { return m_inner.MeasureAmbientLight(); }
    int ZeroCal() override { return m_inner.ZeroCal(); }
    int Measure(unsigned int count) override
    {
        m_hostileNow = m_hostile.next();
        return m_inner.Measure(count);
    }
    int GetXYZData(CCIEXYZ &reading) override
    {
        const int rc = m_inner.GetXYZData(reading);
        if (rc == 0 && m_hostileNow)
            reading = CCIEXYZ(m_hostile.xyz[0], m_hostile.xyz[1], m_hostile.xyz[2]);
        return rc;
    }
    int validate_phopshor_colors(CCIEXYZ reading, int kind) override
    {
        return m_inner.validate_phopshor_colors(reading, kind);
    }
    bool IsSensorAccurateOnWideGamutDisplays() override
    {
        return m_inner.IsSensorAccurateOnWideGamutDisplays();
    }
    int SetScreenType(typeSensorScreen screen,
                      CTargetDisplay::typeMonitorColorGamutType gamut) override
    {
        return m_inner.SetScreenType(screen, gamut);
    }
    int GetSensorPhyscalData(sensor_physical_data &data) override
    {
        return m_inner.GetSensorPhyscalData(data);
    }

private:
    CSensor &m_inner;
    HostileReadings &m_hostile;
    bool m_hostileNow = false;
};

// The driver of a kind on its simulated instrument, measuring the patch the
// bench's sensor looks at; the seams are restored when it goes.
class DriverOnBench
{
public:
    DriverOnBench(Driver driver, CSimulatedSensor &patch, DeskClock &clock,
                  CPreferences &preferences, HostileReadings &hostile, const QString &stateDir)
    {
        using namespace lumenvale::sim;
        DeskSensor spec;
        spec.name = QStringLiteral("bench");
        spec.serial = QStringLiteral("2000123");
        auto light = [&patch]() -> std::optional<optics::Tristimulus> {
            return patch.patchLight();
        };
        const QString state = sensorStatePath(stateDir, spec.name);
        switch (driver) {
        case Driver::None:
            m_sensor = std::make_unique<EngineAlone>(patch, hostile);
            break;
        case Driver::I1d3:
        case Driver::I1d2:
            spec.type = driver == Driver::I1d3 ? QStringLiteral("i1d3") : QStringLiteral("i1d2");
            // A driver may stop its program and start another: each is new.
            m_previousFactory = lumenvale::setInstrumentProcessFactory([=, &hostile, &clock] {
                std::unique_ptr<LineProgram> program;
                if (driver == Driver::I1d3)
                    program = std::make_unique<I1d3Program>(spec, state, light, nullptr);
                else
                    program = std::make_unique<I1d2Program>(spec, state, light, nullptr);
                return std::make_unique<BenchProgram>(std::move(program), driver == Driver::I1d3,
                                                      hostile, clock);
            });
            m_factoryInstalled = true;
            if (driver == Driver::I1d3)
                m_sensor = std::make_unique<CEyeOneDisplay3Sensor>();
            else
                m_sensor = std::make_unique<CEyeOneDisplaySensor>();
            break;
        case Driver::Pr655:
            spec.type = QStringLiteral("pr655");
            m_serial = std::make_unique<BenchSerialAccess>([=, &hostile, &clock] {
                return std::make_unique<BenchSerialPort>(
                    std::make_unique<Pr655Device>(spec, state, light, nullptr), hostile, clock);
            });
            preferences.SetRS232COMPortIndex(1);
            m_sensor = std::make_unique<CPR655>();
            break;
        }
    }
    ~DriverOnBench()
    {
        m_sensor.reset();
        m_serial.reset();
        if (m_factoryInstalled)
            lumenvale::setInstrumentProcessFactory(std::move(m_previousFactory));
    }
    DriverOnBench(const DriverOnBench &) = delete;
    DriverOnBench &operator=(const DriverOnBench &) = delete;

    CSensor *sensor() const { return m_sensor.get(); }

private:
    std::unique_ptr<CSensor> m_sensor;
    lumenvale::InstrumentProcessFactory m_previousFactory;
    bool m_factoryInstalled = false;
    std::unique_ptr<BenchSerialAccess> m_serial;
};

// Each task the engine starts is noted where the readings are counted.
void followTasks(CalibrateThread &engine, HostileReadings &hostile)
{
    QObject::connect(
        &engine, &CalibrateThread::StartingTask, &engine,
        [&hostile](int task) { hostile.task = task; }, Qt::DirectConnection);
}

using Controls = std::map<std::uint16_t, std::uint16_t>;

// The controls the restore job sets on a model, by code: colour preset,
// brightness, contrast and gamma mode on a Kalvo; luminance target, gamma
// mode and value, white x and y and the calibration mode on a Dastel.
Controls knownStateControls(Model model, const SimulatedMonitor &m)
{
    const std::initializer_list<std::uint16_t> kalvo {0x14, 0x10, 0x12, 0x268};
    const std::initializer_list<std::uint16_t> dastel {0x2B3, 0x268, 0x2E8, 0x1052, 0x1053, 0x1067};
    Controls out;
    for (std::uint16_t code : model == Model::Kalvo ? kalvo : dastel)
        out[code] = m.state().vcp.at(code);
    return out;
}

QString controlsText(const Controls &controls)
{
    QStringList out;
    for (const auto &[code, value] : controls)
        out << QStringLiteral("0x%1=%2").arg(code, 0, 16).arg(value);
    return out.join(QLatin1Char(' '));
}

// A calibration that met hostile readings, then the restore job.
struct Record
{
    QList<int> errors;
    int completions = 0;
    bool resultValid = false;
    Controls afterCalibration;
    QList<int> restoreErrors;
    int restoreCompletions = 0;
    Controls afterRestore;
    QString notes;
};

QList<int> errorCodes(const enginetest::Bench &bench)
{
    QList<int> out;
    for (const QString &line : bench.errors())
        out << line.section(QLatin1Char(' '), 1).toInt();
    return out;
}

QString notesOf(const SimulatedMonitor &monitor)
{
    QStringList out;
    for (const QString &note : monitor.notes())
        out << note;
    return out.join(QLatin1Char('\n'));
}

// The Kalvo: D65, 120 cd/m2, gamma 2.2.
void calibrateKalvo(Driver driver, HostileReadings &hostile, Record &out)
{
    enginetest::Bench bench("kalvo.json");
    QTemporaryDir stateDir;
    QVERIFY(stateDir.isValid());
    DriverOnBench onBench(driver, *bench.sensor, bench.clock, *bench.preferences, hostile,
                          stateDir.path());
    QVERIFY(onBench.sensor()->connected);
    auto engine = bench.engine(enginetest::standardTarget(), false);
    engine->SetSensorObject(onBench.sensor());
    followTasks(*engine, hostile);
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationCalibrate));
    out.errors = errorCodes(bench);
    out.completions = bench.completions();
    out.resultValid = engine->adjustValue.valid;
    out.afterCalibration = knownStateControls(Model::Kalvo, *bench.sim);

    bench.events.clear();
    QVERIFY(bench.run(engine.get(), CalibrateThread::OperationRestoreMonitor));
    out.restoreErrors = errorCodes(bench);
    out.restoreCompletions = bench.completions();
    out.afterRestore = knownStateControls(Model::Kalvo, *bench.sim);
    out.notes = notesOf(*bench.sim);
}

// The Dastel to the same target.
void calibrateDastel(Driver driver, HostileReadings &hostile, Record &out)
{
    dastelbench::Bench bench("dastel.json");
    QTemporaryDir stateDir;
    QVERIFY(stateDir.isValid());
    DriverOnBench onBench(driver, *bench.sensor, bench.clock, bench.preferences, hostile,
                          stateDir.path());
    QVERIFY(onBench.sensor()->connected);
    CalibrateThread_DastelSeries engine;
    followTasks(engine, hostile);
    const CTargetValue target = dastelbench::target(0.3127, 0.3290, 120.0);
    const dastelbench::Outcome calibration =
        bench.run(engine, CalibrateThread::OperationCalibrate, target, onBench.sensor());
    out.errors = calibration.errors;
    out.completions = calibration.completed ? 1 : 0;
    out.resultValid = engine.adjustValue.valid;
    out.afterCalibration = knownStateControls(Model::Dastel, bench.monitor());

    const dastelbench::Outcome restore =
        bench.run(engine, CalibrateThread::OperationRestoreMonitor, target, onBench.sensor());
    out.restoreErrors = restore.errors;
    out.restoreCompletions = restore.completed ? 1 : 0;
    out.afterRestore = knownStateControls(Model::Dastel, bench.monitor());
    out.notes = notesOf(bench.monitor());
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
Q_DECLARE_METATYPE(Model)

class TestHostileReadings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calibrationEndsAndRestores_data();
    void calibrationEndsAndRestores();

private:
    std::map<Model, Controls> m_knownState;
};

void TestHostileReadings::initTestCase()
{
    // What the restore job makes of a monitor nobody has calibrated.
    {
        enginetest::Bench bench("kalvo.json");
        auto engine = bench.engine(enginetest::standardTarget());
        QVERIFY(bench.run(engine.get(), CalibrateThread::OperationRestoreMonitor));
        QCOMPARE(bench.errors(), QStringList());
        m_knownState[Model::Kalvo] = knownStateControls(Model::Kalvo, *bench.sim);
    }
    dastelbench::Bench bench("dastel.json");
    CalibrateThread_DastelSeries engine;
    const dastelbench::Outcome restore = bench.run(engine, CalibrateThread::OperationRestoreMonitor,
                                                   dastelbench::target(0.3127, 0.3290, 120.0));
    QVERIFY(restore.completed);
    QCOMPARE(restore.errors, QList<int>());
    m_knownState[Model::Dastel] = knownStateControls(Model::Dastel, bench.monitor());
}

void TestHostileReadings::calibrationEndsAndRestores_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<Driver>("driver");
    QTest::addColumn<QList<double>>("xyz");
    // The reading is that many times the driver's highest luminance.
    QTest::addColumn<bool>("scaledToRange");
    QTest::addColumn<int>("firstHostile");
    QTest::addColumn<int>("task");
    QTest::addColumn<QList<int>>("errors");
    // How many readings the job asks for in all (-1: not fixed, the engine
    // takes the readings and its loops run until they give up).
    QTest::addColumn<int>("readings");

    const struct
    {
        const char *name;
        QList<double> xyz;
        bool scaled;
        // The engine refuses it too: not a number.
        bool notANumber;
    } readings[] = {
        {"1e300", {1e300, 1e300, 1e300}, false, false},
        {"-1e300", {-1e300, -1e300, -1e300}, false, false},
        // X and Y cancel out: x and y far beyond any colour.
        {"chromaticity beyond range", {1e300, -1e300, 1.0}, false, false},
        {"NaN", {kNaN, kNaN, kNaN}, false, true},
        {"infinity", {kInfinity, kInfinity, kInfinity}, false, true},
        {"Z alone NaN", {95.0, 100.0, kNaN}, false, true},
        {"Z alone infinity", {95.0, 100.0, kInfinity}, false, true},
        // A white twice as bright as the sensor can measure.
        {"Y beyond range", {1.9, 2.0, 2.2}, true, false},
        {"far below black", {-50.0, -60.0, -70.0}, false, false},
    };
    const struct
    {
        const char *name;
        Driver driver;
    } drivers[] = {
        {"i1d3", Driver::I1d3},
        {"i1d2", Driver::I1d2},
        {"PR-655", Driver::Pr655},
        // The engine itself, handed the readings.
        {"no driver", Driver::None},
    };
    // Where the hostile readings begin, and how the job ends: with a reading
    // refused (by a driver, or by the engine), or with the engine taking it.
    const struct
    {
        const char *name;
        Model model;
        int first;
        int task;
        int refusedError;
        // Readings after the first refused one.
        int refusedFurther;
        int takenError;
    } phases[] = {
        {"Kalvo, second white-point pass", Model::Kalvo, 28, CalibrateThread::TaskAdjustWhitePoint,
         kWhitePointAdjustmentFailed, 0, kWhitePointAdjustmentFailed},
        // A luminance the brightness cannot reach leaves it to the second
        // white-point pass; a luminance loop that loses its sensor fails.
        {"Kalvo, luminance loop", Model::Kalvo, 14, CalibrateThread::TaskAdjustLuminance,
         kLuminanceAdjustmentFailed, 0, kWhitePointAdjustmentFailed},
        {"Dastel, white-point loop", Model::Dastel, 2, CalibrateThread::TaskAdjustWhitePoint,
         kWhitePointAdjustmentFailed, 0, kWhitePointAdjustmentFailed},
        // A luminance that cannot be reached does not fail the calibration:
        // the second white-point loop meets the next reading.
        {"Dastel, luminance loop", Model::Dastel, 6, CalibrateThread::TaskAdjustLuminance,
         kWhitePointAdjustmentFailed, 1, kWhitePointAdjustmentFailed},
    };
    for (const auto &p : phases) {
        for (const auto &d : drivers) {
            for (const auto &r : readings) {
                const bool refused = d.driver != Driver::None || r.notANumber;
                QTest::addRow("%s, %s, %s", p.name, d.name, r.name)
                    << p.model << d.driver << r.xyz << r.scaled << p.first << p.task
                    << QList<int> {refused ? p.refusedError : p.takenError}
                    << (refused ? p.first + p.refusedFurther : -1);
            }
        }
    }
}

void TestHostileReadings::calibrationEndsAndRestores()
{
    QFETCH(Model, model);
    QFETCH(Driver, driver);
    QFETCH(QList<double>, xyz);
    QFETCH(bool, scaledToRange);
    QFETCH(int, firstHostile);
    QFETCH(int, task);
    QFETCH(QList<int>, errors);
    QFETCH(int, readings);

    HostileReadings hostile;
    const double scale = scaledToRange ? highestLuminanceOf(driver) : 1.0;
    for (double v : xyz)
        hostile.xyz << v * scale;
    hostile.first = firstHostile;

    Record record;
    if (model == Model::Kalvo)
        calibrateKalvo(driver, hostile, record);
    else
        calibrateDastel(driver, hostile, record);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(hostile.taskAtFirst.load(), task);
    QCOMPARE(record.errors, errors);
    QCOMPARE(record.completions, 0);
    QVERIFY(!record.resultValid);
    if (readings >= 0)
        QCOMPARE(hostile.taken.load(), readings);
    QVERIFY(record.afterCalibration != m_knownState[model]);

    QCOMPARE(record.restoreErrors, QList<int>());
    QCOMPARE(record.restoreCompletions, 1);
    QCOMPARE(controlsText(record.afterRestore), controlsText(m_knownState[model]));
    QCOMPARE(record.notes, QString());
}

QTEST_GUILESS_MAIN(TestHostileReadings)
#include "tst_hostile_readings.moc"
