// The PR-655 driver with the system's serial ports on the simulated desk:
// the preloaded stand-in lists the desk's serial instruments (and none of
// the machine's ports) and the simulated PR-655 serves each on a
// pseudo-terminal, noting every byte it reads. Runs under
// simdesk-run, which starts the simulated instrument, on a desk with such
// instruments and on one without; what it expects comes from the desk file.
// Nothing here needs an X server.

#include "colour/preferences.h"
#include "display/ddc/sleeper.h"
#include "measure/sensors/pr655_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "measure/sensors/serial_port_access.h"
#include "running_desk.h"
#include "test_controller.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTest>
#include <QThread>

#include <chrono>
#include <mutex>
#include <thread>

using lumenvale::sim::DeskSensor;

namespace {

// A byte as the instrument noted it.
struct Arrival
{
    double seconds;
    char byte;
};

// A byte as the driver handed it to the port, at the time of the clock below.
struct Sent
{
    long long atMs;
    char byte;
};

// The driver's side of the pacing: every byte it writes to the system's
// port, at the time of a clock that moves on only by the waits the driver
// asks for (the sleeper), so the machine's load cannot shorten or stretch a
// gap. The waits are still slept, so the instrument is paced as well.
class PacingRecorder final : public lumenvale::Sleeper, public lumenvale::SerialPortAccess
{
public:
    PacingRecorder()
        : m_system(lumenvale::serialPortAccess())
    {
        lumenvale::setSleeper(this);
        lumenvale::setSerialPortAccess(this);
    }
    ~PacingRecorder() override
    {
        lumenvale::setSerialPortAccess(nullptr);
        lumenvale::setSleeper(nullptr);
    }
    PacingRecorder(const PacingRecorder &) = delete;
    PacingRecorder &operator=(const PacingRecorder &) = delete;

    void sleepMs(int ms) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_nowMs += std::max(ms, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    QStringList portNames() override { return m_system.portNames(); }
    std::unique_ptr<lumenvale::SerialLink> open(const QString &portName) override
    {
        auto link = m_system.open(portName);
        return link ? std::make_unique<Link>(std::move(link), *this) : nullptr;
    }

    QList<Sent> sent() const
    {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }

private:
    class Link final : public lumenvale::SerialLink
    {
    public:
        Link(std::unique_ptr<lumenvale::SerialLink> port, PacingRecorder &recorder)
            : m_port(std::move(port))
            , m_recorder(recorder)
        { }
        bool isOpen() const override { return m_port->isOpen(); }
        void close() override { m_port->close(); }
        bool writeByte(char byte) override
        {
            {
                std::lock_guard lock(m_recorder.m_mutex);
                m_recorder.m_sent.append({m_recorder.m_nowMs, byte});
            }
            return m_port->writeByte(byte);
        }
        bool readByte(char &byte, int waitMs) override { return m_port->readByte(byte, waitMs); }
        void discardInput() override { m_port->discardInput(); }

    private:
        std::unique_ptr<lumenvale::SerialLink> m_port;
        PacingRecorder &m_recorder;
    };

    lumenvale::SerialPortAccess &m_system;
    mutable std::mutex m_mutex;
    long long m_nowMs = 0;
    QList<Sent> m_sent;
};

} // namespace

class PR655DeskCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void portListIsTheDesksInstruments();
    void portIndexCountsFromOne();
    void openingPacesEveryByte();
    void measureGivesXYZ();
    void portOpenedOnAnEndedThread();
    void silentInstrumentLeavesThePortClosed();
    void refusedMeasurements_data();
    void refusedMeasurements();
    void malformedSerialNumberClosesThePort();

private:
    int portIndexOf(const QString &sensor) const;
    QString nodeOf(const QString &sensor) const;
    // Bytes the instrument noted since the last call for it.
    QList<Arrival> arrivals(const QString &sensor);
    bool nodeIsOpenHere(const QString &sensor) const;
    std::unique_ptr<CPR655> driverOn(const QString &sensor);

    std::vector<DeskSensor> m_sensors;
    QString m_stateDir;
    QMap<QString, qint64> m_logRead;
    CPreferences m_preferences;
    TestController m_controller;
};

void PR655DeskCheck::initTestCase()
{
    RUNNING_DESK_OR_SKIP(desk);
    for (const DeskSensor &s : desk->sensors) {
        if (s.type == QLatin1String("pr655"))
            m_sensors.push_back(s);
    }
    m_stateDir = desk->stateDir;
    m_preferences.SetWritePreferencesOnClose(false);
    m_controller.preferences = &m_preferences;
}

void PR655DeskCheck::init()
{
    if (m_sensors.empty()
        && QTest::currentTestFunction() != QLatin1String("portListIsTheDesksInstruments"))
        QSKIP("no serial instrument on this desk");
}

QString PR655DeskCheck::nodeOf(const QString &sensor) const
{
    return publishedNode(m_stateDir, sensor);
}

int PR655DeskCheck::portIndexOf(const QString &sensor) const
{
    for (std::size_t i = 0; i < m_sensors.size(); ++i) {
        if (m_sensors[i].name == sensor)
            return int(i) + 1;
    }
    return 0;
}

QList<Arrival> PR655DeskCheck::arrivals(const QString &sensor)
{
    QList<Arrival> result;
    QFile log(m_stateDir + QLatin1Char('/') + sensor + QStringLiteral(".pr655.log"));
    if (!log.open(QIODevice::ReadOnly))
        return result;
    log.seek(m_logRead.value(sensor));
    while (!log.atEnd()) {
        const QList<QByteArray> parts = log.readLine().trimmed().split(' ');
        if (parts.size() == 2)
            result.append({parts[0].toDouble(), char(parts[1].toInt(nullptr, 16))});
    }
    m_logRead[sensor] = log.pos();
    return result;
}

bool PR655DeskCheck::nodeIsOpenHere(const QString &sensor) const
{
    const QString node = nodeOf(sensor);
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == node)
            return true;
    }
    return false;
}

std::unique_ptr<CPR655> PR655DeskCheck::driverOn(const QString &sensor)
{
    m_preferences.SetRS232COMPortIndex((unsigned char)portIndexOf(sensor));
    arrivals(sensor);
    return std::make_unique<CPR655>();
}

void PR655DeskCheck::portListIsTheDesksInstruments()
{
    QStringList expected;
    for (const DeskSensor &s : m_sensors) {
        const QString node = nodeOf(s.name);
        QVERIFY2(node.startsWith(QLatin1String("/dev/")), qPrintable(s.name));
        expected << node.mid(5);
    }
    // The machine's own ports (ttyS0 is this machine's console) are not
    // there, also when the desk has no serial instrument.
    QCOMPARE(lumenvale::serialPortNames(), expected);
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    QCOMPARE(ports.size(), qsizetype(m_sensors.size()));
    for (std::size_t i = 0; i < m_sensors.size(); ++i) {
        QCOMPARE(ports[qsizetype(i)].systemLocation(), nodeOf(m_sensors[i].name));
        QCOMPARE(ports[qsizetype(i)].description(), m_sensors[i].model);
    }
}

void PR655DeskCheck::portIndexCountsFromOne()
{
    const int count = int(m_sensors.size());
    const DeskSensor &last = m_sensors.back();
    m_preferences.SetRS232COMPortIndex((unsigned char)count);
    {
        CPR655 sensor;
        QVERIFY(sensor.connected);
        QCOMPARE(sensor.GetModelName(), last.model);
    }
    m_preferences.SetRS232COMPortIndex((unsigned char)(count + 1));
    for (const DeskSensor &s : m_sensors)
        arrivals(s.name);
    CPR655 beyond;
    QVERIFY(!beyond.connected);
    for (const DeskSensor &s : m_sensors)
        QVERIFY2(arrivals(s.name).isEmpty(), qPrintable(s.name));
}

void PR655DeskCheck::openingPacesEveryByte()
{
    PacingRecorder pacing;
    auto driver = driverOn(QStringLiteral("spectro"));
    QVERIFY(driver->connected);
    const QList<Sent> sent = pacing.sent();
    QByteArray bytes;
    for (const Sent &s : sent)
        bytes += s.byte;
    QCOMPARE(bytes, QByteArray("Q\rPHOTOD111\r"));
    // The driver pauses 50 ms after each byte, and 100 ms more after leaving
    // remote mode; the instrument got the same bytes.
    for (qsizetype i = 1; i < sent.size(); ++i) {
        const long long gapMs = sent[i].atMs - sent[i - 1].atMs;
        const long long wanted = i == 2 ? 150 : 50;
        QVERIFY2(
            gapMs >= wanted,
            qPrintable(QStringLiteral("byte %1: %2 ms, want %3").arg(i).arg(gapMs).arg(wanted)));
    }
    QByteArray arrived;
    for (const Arrival &a : arrivals(QStringLiteral("spectro")))
        arrived += a.byte;
    QCOMPARE(arrived, bytes);
}

void PR655DeskCheck::measureGivesXYZ()
{
    auto driver = driverOn(QStringLiteral("spectro"));
    QVERIFY(driver->connected);
    QCOMPARE(driver->GetSerialNumber(), QStringLiteral("65512345"));
    QCOMPARE(driver->Measure(1), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(driver->GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.X, 12.5);
    QCOMPARE(reading.Y, 40.1);
    QCOMPARE(reading.Z, 8.0);
    QVERIFY(nodeIsOpenHere(QStringLiteral("spectro")));
    driver.reset();
    QVERIFY(!nodeIsOpenHere(QStringLiteral("spectro")));
    // Remote mode is left when the driver goes.
    const QList<Arrival> after = arrivals(QStringLiteral("spectro"));
    QVERIFY(!after.isEmpty());
    QCOMPARE(after.last().byte, 'Q');
}

void PR655DeskCheck::portOpenedOnAnEndedThread()
{
    // As at start-up: the detection thread opens the port and ends; the
    // measuring thread (here this one) uses it afterwards.
    std::unique_ptr<CPR655> driver;
    m_preferences.SetRS232COMPortIndex((unsigned char)portIndexOf(QStringLiteral("spectro")));
    QThread *detection = QThread::create([&driver] { driver = std::make_unique<CPR655>(); });
    detection->start();
    QVERIFY(detection->wait(20000));
    delete detection;
    QVERIFY(driver && driver->connected);
    QCOMPARE(driver->Measure(1), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(driver->GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.Y, 40.1);
    driver.reset();
    QVERIFY(!nodeIsOpenHere(QStringLiteral("spectro")));
}

void PR655DeskCheck::silentInstrumentLeavesThePortClosed()
{
    auto driver = driverOn(QStringLiteral("mute"));
    QVERIFY(!driver->connected);
    QVERIFY(!nodeIsOpenHere(QStringLiteral("mute")));
    QByteArray bytes;
    for (const Arrival &a : arrivals(QStringLiteral("mute")))
        bytes += a.byte;
    QCOMPARE(bytes, QByteArray("Q\rPHOTOD111\r"));
}

void PR655DeskCheck::refusedMeasurements_data()
{
    QTest::addColumn<QString>("sensor");
    QTest::newRow("a code of four characters") << "short-code";
    QTest::newRow("four fields") << "four-fields";
    QTest::newRow("Y not a number") << "bad-y";
    QTest::newRow("bytes without a line feed") << "stream";
}

void PR655DeskCheck::refusedMeasurements()
{
    QFETCH(QString, sensor);
    auto driver = driverOn(sensor);
    QVERIFY(driver->connected);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(driver->Measure(1), SensorCode::kFailed);
    // A device that sends without end is cut off, not waited for: the
    // driver gives a PR-655 17 s to measure, a span no load stretches the
    // reading of a refused reply to.
    QVERIFY2(timer.elapsed() < 17000, qPrintable(QString::number(timer.elapsed())));
    CCIEXYZ reading;
    QCOMPARE(driver->GetXYZData(reading), SensorCode::kFailed);
}

void PR655DeskCheck::malformedSerialNumberClosesThePort()
{
    auto driver = driverOn(QStringLiteral("bad-serial"));
    QVERIFY(driver->connected);
    arrivals(QStringLiteral("bad-serial"));
    QCOMPARE(driver->GetSerialNumber(), QString());
    QVERIFY(!nodeIsOpenHere(QStringLiteral("bad-serial")));
    QCOMPARE(driver->Measure(1), SensorCode::kFailed);
    driver.reset();
    QByteArray bytes;
    for (const Arrival &a : arrivals(QStringLiteral("bad-serial")))
        bytes += a.byte;
    QCOMPARE(bytes, QByteArray("D110\r"));
}

QTEST_GUILESS_MAIN(PR655DeskCheck)
#include "pr655_desk_check.moc"
