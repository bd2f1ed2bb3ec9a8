// The simulated PR-655's side of the serial line, byte by byte: remote mode
// in and out, the answers to its commands, a measurement through the
// sensor's error, and the answers a desk entry replaces, silences or turns
// into bytes without end.

#include "sim/sensor/pr655_device.h"

#include <QTest>

using namespace lumenvale::sim;

namespace {

DeskSensor spectro()
{
    DeskSensor s;
    s.name = QStringLiteral("spectro");
    s.type = QStringLiteral("pr655");
    s.model = QStringLiteral("PR-670");
    s.serial = QStringLiteral("67012345");
    s.measuringTimeMs = 250;
    s.errorMatrix = {1.1, 0, 0, 0, 1, 0, 0, 0, 0.5};
    return s;
}

// Everything the instrument sends back for the bytes.
QByteArray send(Pr655Device &device, const QByteArray &bytes)
{
    QByteArray out;
    for (char byte : bytes)
        out += device.receive(byte);
    return out;
}

std::optional<optics::Tristimulus> screenLight()
{
    return optics::Tristimulus {10, 20, 30};
}

} // namespace

class TestPr655Device : public QObject
{
    Q_OBJECT

private slots:
    void remoteMode();
    void answers_data();
    void answers();
    void measurementTakesItsTime();
    void replacedAnswers();
    void bytesWithoutEnd();
};

void TestPr655Device::remoteMode()
{
    Pr655Device device(spectro(), QString(), screenLight, [](int) {});
    // Out of remote mode commands go unanswered.
    QCOMPARE(send(device, "D111\r"), QByteArray());
    QCOMPARE(send(device, "Q\rPHOTO"), QByteArray(" REMOTE MODE\r\n"));
    QVERIFY(device.remoteMode());
    QCOMPARE(send(device, "D111\r"), QByteArray("00000,PR-670\r\n"));
    // A "Q" leaves at once, without a carriage return.
    QCOMPARE(send(device, "Q"), QByteArray());
    QVERIFY(!device.remoteMode());
    QCOMPARE(send(device, "D110\r"), QByteArray());
    // Entering again after what a driver sends when it opens the port.
    QCOMPARE(send(device, "Q\rPHOTOD110\r"), QByteArray(" REMOTE MODE\r\n00000,67012345\r\n"));
}

void TestPr655Device::answers_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("model") << QByteArray("D111\r") << QByteArray("00000,PR-670\r\n");
    QTest::newRow("serial") << QByteArray("D110\r") << QByteArray("00000,67012345\r\n");
    QTest::newRow("measure: code, units, X, Y, Z through the sensor's error")
        << QByteArray("M2\r") << QByteArray("00000,0,11.0000,20.0000,15.0000\r\n");
    QTest::newRow("unknown") << QByteArray("M5\r") << QByteArray("00011\r\n");
    QTest::newRow("empty line") << QByteArray("\r") << QByteArray();
}

void TestPr655Device::answers()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);

    Pr655Device device(spectro(), QString(), screenLight, [](int) {});
    send(device, "PHOTO");
    QCOMPARE(send(device, command), reply);
}

void TestPr655Device::measurementTakesItsTime()
{
    int sleptMs = 0;
    Pr655Device blind(
        spectro(), QString(), [] { return std::optional<optics::Tristimulus>(); },
        [&](int ms) { sleptMs += ms; });
    send(blind, "PHOTO");
    QCOMPARE(send(blind, "M2\r"), QByteArray("00010\r\n"));
    QCOMPARE(sleptMs, 250);
}

void TestPr655Device::replacedAnswers()
{
    DeskSensor sensor = spectro();
    sensor.replies[QStringLiteral("D111")] = std::nullopt;
    sensor.replies[QStringLiteral("M2")] = QByteArray("0000,0,1,2,3");
    int sleptMs = 0;
    Pr655Device device(sensor, QString(), screenLight, [&](int ms) { sleptMs += ms; });
    send(device, "PHOTO");
    QCOMPARE(send(device, "D111\r"), QByteArray());
    QCOMPARE(send(device, "M2\r"), QByteArray("0000,0,1,2,3\r\n"));
    QCOMPARE(send(device, "D110\r"), QByteArray("00000,67012345\r\n"));
    QCOMPARE(sleptMs, 0);
}

void TestPr655Device::bytesWithoutEnd()
{
    DeskSensor sensor = spectro();
    sensor.streamsAfter = QStringLiteral("M2");
    sensor.replies[QStringLiteral("M2")] = std::nullopt;
    Pr655Device device(sensor, QString(), screenLight, [](int) {});
    send(device, "PHOTO");
    QCOMPARE(send(device, "D111\r"), QByteArray("00000,PR-670\r\n"));
    QVERIFY(!device.streaming());
    QCOMPARE(send(device, "M2\r"), QByteArray());
    QVERIFY(device.streaming());
    // The next byte stops it.
    send(device, "Q");
    QVERIFY(!device.streaming());
}

QTEST_GUILESS_MAIN(TestPr655Device)
#include "tst_pr655_device.moc"
