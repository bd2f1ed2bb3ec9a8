// The desk file's sensors and the monitor's light as the optical model gets
// it from the model file and the monitor's state.

#include "sim/sensor/desk_sensor.h"
#include "sim/sensor/monitor_light.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace lumenvale::sim;

// Covers two ways into the simulation: sensorsOfDesk turns the desk's JSON into sensors or an
// error, and monitorLight joins a model with its current state into what the optical model takes.
class TestDeskSensors : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKey();
    void defaults();
    void refuses_data();
    void refuses();
    void monitorLightFollowsTheState();
    void panelParametersFromTheModelFile();
};

void TestDeskSensors::readsEveryKey()
{
    // The first sensor has another type, so the search below must go by type and not by position.
    // The second gives each key a value unlike the defaults checked in the next test, so a key
    // that is not read shows up. The model number is a string in hexadecimal.
    const QJsonObject desk = QJsonDocument::fromJson(R"({"sensors": [
        {"name": "a", "type": "pr655"},
        {"name": "probe", "type": "i1d3", "serial": "J1", "modelNumber": "0x3", "monitor": "left",
         "errorMatrix": [1, 2, 3, 4, 5, 6, 7, 8, 9], "noise": {"sigma": 0.01, "seed": 7},
         "ambient": {"lux": 90, "x": 0.31, "y": 0.32}, "measuringTimeMs": 250,
         "discRadius": 12, "selector": 3}]})")
                                 .object();
    QString error;
    const auto sensors = sensorsOfDesk(desk, &error);
    // The result is empty on failure. QVERIFY2 leaves the test at that point, so the dereferences
    // below are not reached.
    QVERIFY2(sensors, qPrintable(error));
    QCOMPARE(sensors->size(), 2u);
    const auto s = firstSensorOfType(*sensors, QStringLiteral("i1d3"));
    QVERIFY(s);
    QCOMPARE(s->name, QString("probe"));
    QCOMPARE(s->serial, QString("J1"));
    QCOMPARE(s->modelNumber, 3);
    QCOMPARE(s->monitor, QString("left"));
    QCOMPARE(s->errorMatrix, (std::array<double, 9> {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(s->noiseSigma, 0.01);
    QCOMPARE(s->noiseSeed, 7u);
    QCOMPARE(s->ambientLux, 90.0);
    QCOMPARE(s->ambientX, 0.31);
    QCOMPARE(s->ambientY, 0.32);
    QCOMPARE(s->measuringTimeMs, 250);
    QCOMPARE(s->discRadius, 12);
    QCOMPARE(s->selector, 3);
    // A type that is not on the desk gives an empty result.
    QVERIFY(!firstSensorOfType(*sensors, QStringLiteral("i1d2")));
}

// The error matrix defaults to identity and the noise to none, so a sensor with just a name and
// type adds no error. The error pointer may be null, and a desk without a "sensors" key is an
// empty list, not a failure.
void TestDeskSensors::defaults()
{
    const auto sensors = sensorsOfDesk(
        QJsonDocument::fromJson(R"({"sensors": [{"name": "p", "type": "i1d3"}]})").object(),
        nullptr);
    QVERIFY(sensors);
    const DeskSensor &s = sensors->front();
    QCOMPARE(s.errorMatrix, (std::array<double, 9> {1, 0, 0, 0, 1, 0, 0, 0, 1}));
    QCOMPARE(s.noiseSigma, 0.0);
    QCOMPARE(s.selector, 0);
    QVERIFY(sensorsOfDesk(QJsonObject(), nullptr)->empty());
}

void TestDeskSensors::refuses_data()
{
    QTest::addColumn<QByteArray>("desk");
    QTest::newRow("no name") << QByteArray(R"({"sensors": [{"type": "i1d3"}]})");
    QTest::newRow("name with a slash") << QByteArray(R"({"sensors": [{"name": "a/b"}]})");
    QTest::newRow("name twice") << QByteArray(R"({"sensors": [{"name": "a"}, {"name": "a"}]})");
    QTest::newRow("short matrix") << QByteArray(
        R"({"sensors": [{"name": "a", "errorMatrix": [1, 0, 0]}]})");
    QTest::newRow("bad model number")
        << QByteArray(R"({"sensors": [{"name": "a", "modelNumber": "two"}]})");
    QTest::newRow("negative time")
        << QByteArray(R"({"sensors": [{"name": "a", "measuringTimeMs": -1}]})");
}

// A refusal needs both an empty result and a message. A row with broken JSON could not pass by
// accident: it would parse to an empty object, which is accepted as a desk without sensors.
void TestDeskSensors::refuses()
{
    QFETCH(QByteArray, desk);
    QString error;
    QVERIFY(!sensorsOfDesk(QJsonDocument::fromJson(desk).object(), &error));
    QVERIFY(!error.isEmpty());
}

void TestDeskSensors::monitorLightFollowsTheState()
{
    QString error;
    // The source directory comes from the build as a string literal and is joined to the path at
    // compile time. The first values expected below are the start values in that model file.
    const auto model = MonitorModel::fromFile(
        QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/kv-2760.json"), &error);
    QVERIFY2(model, qPrintable(error));
    MonitorState state = MonitorState::fromModel(*model);

    optics::MonitorLight light = monitorLight(*model, state);
    QCOMPARE(light.brightness, 60);
    QCOMPARE(light.brightnessMaximum, 100);
    QCOMPARE(light.contrast, 50);
    QVERIFY(!light.lutInUse);
    // The gamma table holds three channels of equal length in one run, so a third of its size is
    // the entries per channel.
    QCOMPARE(light.lutEntries, int(state.gammaTable.size() / 3));

    // The keys are the monitor's control codes: 0x10 ends up as brightness, 0x16 as the red gain
    // and 0x1A as the blue gain. Once 0x268 is 6 the table is expected to be in use.
    state.vcp[0x10] = 25;
    state.vcp[0x16] = 80;
    state.vcp[0x1A] = 40;
    state.vcp[0x268] = 6;
    // Keeps the size, so the number of entries stays valid, and fills in a value that can be
    // recognised in the light's table.
    state.gammaTable.assign(state.gammaTable.size(), 1234);
    light = monitorLight(*model, state);
    QCOMPARE(light.brightness, 25);
    // Red, green, blue. Green was not touched and keeps 100.
    QCOMPARE(light.gain, (std::array<int, 3> {80, 100, 40}));
    QCOMPARE(light.gainMaximum, (std::array<int, 3> {100, 100, 100}));
    QVERIFY(light.lutInUse);
    QCOMPARE(light.lut.front(), std::uint16_t(1234));
}

void TestDeskSensors::panelParametersFromTheModelFile()
{
    // Compared with a default-constructed object, not with written-out numbers, so this test still
    // holds when a default changes.
    const optics::PanelParameters defaults;
    const optics::PanelParameters p = panelParametersFromJson(
        QJsonDocument::fromJson(R"({"red": [0.64, 0.33], "white": [0.3127, 0.329],
            "peakLuminance": 250, "gamma": [2.0, 2.1, 2.2], "contrastRatio": "high"})")
            .object());
    QCOMPARE(p.red.x, 0.64);
    QCOMPARE(p.white.y, 0.329);
    QCOMPARE(p.peakLuminance, 250.0);
    QCOMPARE(p.gamma, (std::array<double, 3> {2.0, 2.1, 2.2}));
    // What is missing or not a number keeps the default.
    QCOMPARE(p.green.x, defaults.green.x);
    QCOMPARE(p.contrastRatio, defaults.contrastRatio);
}

QTEST_GUILESS_MAIN(TestDeskSensors)
#include "tst_desk_sensors.moc"
