// The PR-655 driver with the system's serial ports on the simulated desk:
// the preloaded stand-in lists the desk's serial instruments (and none of
// the machine's ports) and the simulated PR-655 serves each on a
// pseudo-terminal, noting every byte with its arrival time. Runs under
// simdesk-run, which starts the simulated instrument, on a desk with such
// instruments and on one without; what it expects comes from the desk file.
// Nothing here needs an X server.

#include "colour/preferences.h"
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

using lumenvale::sim::DeskSensor;

namespace {

// A byte as the instrument noted it.
struct Arrival
{
    double seconds;
    char byte;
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
    auto driver = driverOn(QStringLiteral("spectro"));
    QVERIFY(driver->connected);
    const QList<Arrival> opening = arrivals(QStringLiteral("spectro"));
    QByteArray bytes;
    for (const Arrival &a : opening)
        bytes += a.byte;
    QCOMPARE(bytes, QByteArray("Q\rPHOTOD111\r"));
    // The driver pauses 50 ms after each byte; the instrument notes a byte
    // when it reads it, a few milliseconds late at worst.
    for (qsizetype i = 1; i < opening.size(); ++i) {
        const double gapMs = (opening[i].seconds - opening[i - 1].seconds) * 1000.0;
        QVERIFY2(gapMs >= 45.0, qPrintable(QStringLiteral("byte %1: %2 ms").arg(i).arg(gapMs)));
    }
    const double afterQuit = (opening[2].seconds - opening[1].seconds) * 1000.0;
    QVERIFY2(afterQuit >= 145.0, qPrintable(QString::number(afterQuit)));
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
    // A device that sends without end is cut off, not waited for.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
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
