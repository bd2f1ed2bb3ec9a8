// The simulated professional-series monitors compute their picture with
// their own colour engine: the host programs them over DDC/CI, and the
// in-process sensor sees the light that engine makes, a little off the
// target while the firmware's native data differ from the panel, exact once
// they are the panel's. The registers the engine computes, the native data
// it loads, and the backlight's warm-up drift.

#include "display/ddc/i2c_device_access.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"
#include "measure/sensors/sensor_codes.h"
#include "sim/monitor/engine_firmware.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/monitor/simulated_desk.h"
#include "sim/sensor/simulated_sensor.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace lumenvale::sim;

namespace {

constexpr unsigned long kSpeed = 10000;
constexpr int kBus = 4;
constexpr double kTargetX = 0.313;
constexpr double kTargetY = 0.329;

double distance(const CCIEXYZ &reading, double x, double y)
{
    const CCIEYxy xy = reading.GetCIEYxy();
    return std::hypot(xy.x - x, xy.y - y);
}

double distance(const optics::Tristimulus &t, double x, double y)
{
    const optics::Chromaticity c = optics::chromaticityOf(t);
    return std::hypot(c.x - x, c.y - y);
}

// The native colour block of a panel: rows of markers and XYZ * 100.
QByteArray nativeBlockOf(const optics::PanelParameters &p, double luminance)
{
    const auto m = *optics::primariesMatrix({p.red, p.green, p.blue}, p.white);
    const unsigned char markers[3][4] = {
        {0xFF, 0, 0, 0xFF}, {0, 0xFF, 0, 0xFF}, {0, 0, 0xFF, 0xFF}};
    QByteArray block;
    for (std::size_t c = 0; c < 3; ++c) {
        block.append(reinterpret_cast<const char *>(markers[c]), 4);
        for (std::size_t row = 0; row < 3; ++row) {
            const auto v = std::uint32_t(std::lround(m[row * 3 + c] * luminance * 100));
            for (int i = 0; i < 4; ++i)
                block.append(char(v >> (8 * i) & 0xFF));
        }
    }
    return block;
}

} // namespace

class TestMonitorColourEngine : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void whiteIsOffUntilTheNativeDataAreThePanels();
    void presentLuminanceAndDutyAtTheBacklightLimit();
    void blackFollowsItsControl_data();
    void blackFollowsItsControl();
    void nativePanelMode();
    void codesOfTheNativesFollowTheTable();
    void warmUpDrift_data();
    void warmUpDrift();
    void anotherProgramSeesTheLoadedNatives();

private:
    SimulatedMonitor &start(const QString &file, const QByteArray &overrides = QByteArray());
    void setVcp(unsigned int code, unsigned int value);
    unsigned int getVcp(unsigned int code);
    // The target white of 313/329 at 120 cd/m2, gamma 2.2, through the engine.
    void programTarget();
    void writeEeprom(unsigned int address, const QByteArray &bytes);
    QByteArray readEeprom(unsigned int address, unsigned int length);
    optics::Tristimulus light(int r, int g, int b);

    std::unique_ptr<SimulatedDesk> m_desk;
    SimulatedMonitor *m_monitor = nullptr;
    std::unique_ptr<CSimulatedSensor> m_sensor;
    RecordingSleeper m_clock;
    std::unique_ptr<RecordingSleeper::Scope> m_clockScope;
};

SimulatedMonitor &TestMonitorColourEngine::start(const QString &file, const QByteArray &overrides)
{
    QString error;
    auto model = MonitorModel::fromFile(QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/") + file,
                                        &error, QJsonDocument::fromJson(overrides).object());
    if (!model)
        qFatal("%s", qPrintable(error));
    m_desk = std::make_unique<SimulatedDesk>();
    m_monitor = &m_desk->addI2cMonitor(kBus, *model, QStringLiteral("pro"));
    lumenvale::setI2cDeviceAccess(m_desk.get());
    m_clockScope = std::make_unique<RecordingSleeper::Scope>(m_clock, m_desk.get());
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    m_sensor = std::make_unique<CSimulatedSensor>(m_monitor);
    return *m_monitor;
}

void TestMonitorColourEngine::cleanup()
{
    m_sensor.reset();
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    lumenvale::setI2cDeviceAccess(nullptr);
    m_clockScope.reset();
    m_desk.reset();
}

void TestMonitorColourEngine::setVcp(unsigned int code, unsigned int value)
{
    Zov_factory_ddc_control control(0, kSpeed, 0);
    QCOMPARE(control.SetVCP(code, value), 0);
}

unsigned int TestMonitorColourEngine::getVcp(unsigned int code)
{
    Zov_factory_ddc_control control(0, kSpeed, 0);
    unsigned int value = 0;
    unsigned int maximum = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    if (control.GetVCP(code, &value, &maximum, &result, &type) != 0 || result != 0)
        return 0xFFFFFFFF;
    return value;
}

void TestMonitorColourEngine::programTarget()
{
    for (const auto &[code, value] :
         std::initializer_list<std::pair<unsigned, unsigned>> {{0x1067, 1},
                                                               {0x14, 11},
                                                               {0x1052, 313},
                                                               {0x1053, 329},
                                                               {0x2B3, 120},
                                                               {0x1054, 0},
                                                               {0x268, 9},
                                                               {0x2E8, 170}})
        setVcp(code, value);
}

void TestMonitorColourEngine::writeEeprom(unsigned int address, const QByteArray &bytes)
{
    Zov_factory_ddc_control control(0, kSpeed, 0);
    QCOMPARE(control.WriteEEPROM(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                 address, unsigned(bytes.size())),
             0);
}

QByteArray TestMonitorColourEngine::readEeprom(unsigned int address, unsigned int length)
{
    Zov_factory_ddc_control control(0, kSpeed, 0);
    QByteArray bytes(int(length), 0);
    if (control.ReadEEPROM(reinterpret_cast<unsigned char *>(bytes.data()), address, length) != 0)
        return QByteArray();
    return bytes;
}

optics::Tristimulus TestMonitorColourEngine::light(int r, int g, int b)
{
    m_sensor->setPatchColor(QColor(r, g, b));
    return m_sensor->patchLight();
}

void TestMonitorColourEngine::whiteIsOffUntilTheNativeDataAreThePanels()
{
    start(QStringLiteral("dastel.json"));
    programTarget();
    m_sensor->setPatchColor(Qt::white);
    CCIEXYZ before;
    QCOMPARE(m_sensor->Measure(2), SensorCode::kOk);
    QCOMPARE(m_sensor->GetXYZData(before), SensorCode::kOk);
    // The firmware's natives are some 0.004 off the panel: so is the white.
    const double miss = distance(before, kTargetX, kTargetY);
    QVERIFY2(miss > 0.002 && miss < 0.008, qPrintable(QString::number(miss)));
    // Its own sensor reads 3 % low: the light is that much above the setting.
    QVERIFY2(std::abs(before.Y - 120 / 0.97) < 0.01, qPrintable(QString::number(before.Y)));

    // The panel's own data written into the native block count only once
    // the tables are initialised.
    const optics::PanelParameters panel = panelParametersFromJson(m_monitor->model().optical);
    writeEeprom(0x8800, nativeBlockOf(panel, 250));
    QCOMPARE(distance(light(255, 255, 255), kTargetX, kTargetY), miss);
    Zov_factory_ddc_control control(0, kSpeed, 0);
    QCOMPARE(control.InitGammaTable(), 0);
    const double after = distance(light(255, 255, 255), kTargetX, kTargetY);
    QVERIFY2(after < 2e-4, qPrintable(QString::number(after)));

    // The table reset in reference mode brings the factory natives back, and
    // the engine takes them up at once: the miss is back.
    setVcp(0x1067, 3);
    QCOMPARE(control.ResetGammaTable(), 0);
    setVcp(0x1067, 1);
    QCOMPARE(readEeprom(0x8800, 48), readEeprom(0x8A40, 48));
    QCOMPARE(distance(light(255, 255, 255), kTargetX, kTargetY), miss);
}

void TestMonitorColourEngine::presentLuminanceAndDutyAtTheBacklightLimit()
{
    start(QStringLiteral("dastel.json"));
    programTarget();
    // Within reach: the sensor reads the setting, the duty stays below full.
    QCOMPARE(getVcp(0x2B4), 120u);
    const unsigned int duty = getVcp(0x10F3);
    QVERIFY2(duty > 0 && duty < 1000, qPrintable(QString::number(duty)));
    setVcp(0x2B3, 200);
    QVERIFY(getVcp(0x10F3) > duty);

    // Beyond the backlight: full duty, and the luminance it reaches is reported.
    setVcp(0x2B3, 400);
    QCOMPARE(getVcp(0x10F3), 1000u);
    const double reached = light(255, 255, 255).Y;
    QVERIFY2(reached < 400 / 0.97 && reached > 200, qPrintable(QString::number(reached)));
    QCOMPARE(getVcp(0x2B4), unsigned(std::lround(reached * 0.97)));
    // A setting at what it reports is reached again.
    setVcp(0x2B3, getVcp(0x2B4) - 1);
    QVERIFY(getVcp(0x10F3) < 1000u);
}

void TestMonitorColourEngine::blackFollowsItsControl_data()
{
    QTest::addColumn<unsigned int>("setting");
    QTest::addColumn<double>("black"); // 0: the panel's own
    QTest::newRow("0: the panel's own") << 0u << 0.0;
    QTest::newRow("1: below the panel's") << 1u << 0.0;
    QTest::newRow("2: above it, 12 % over") << 2u << 0.2 * 1.12;
    QTest::newRow("20") << 20u << 2.0 * 1.12;
}

void TestMonitorColourEngine::blackFollowsItsControl()
{
    QFETCH(unsigned int, setting);
    QFETCH(double, black);
    start(QStringLiteral("dastel.json"));
    programTarget();
    const double own = light(0, 0, 0).Y;
    const double white = light(255, 255, 255).Y;
    // The panel leaks a thousandth of its full native white, a little more
    // than a thousandth of the target white it makes.
    QVERIFY2(own > white / 1000 && own < white / 700, qPrintable(QString::number(own)));
    setVcp(0x1054, setting);
    const double measured = light(0, 0, 0).Y;
    const double expected = black > 0 ? black : own;
    QVERIFY2(std::abs(measured - expected) < 1e-9,
             qPrintable(QStringLiteral("%1, expected %2").arg(measured).arg(expected)));
    // White stays where the engine's sensor holds it.
    QVERIFY(std::abs(light(255, 255, 255).Y - 120 / 0.97) < 0.01);
}

void TestMonitorColourEngine::nativePanelMode()
{
    start(QStringLiteral("dastel.json"));
    programTarget();
    const optics::PanelParameters panel = panelParametersFromJson(m_monitor->model().optical);
    const optics::Tristimulus engineRed = light(255, 0, 0);
    setVcp(0x1067, 3);
    // The panel itself: its native white and red, not the target.
    QVERIFY(distance(light(255, 255, 255), panel.white.x, panel.white.y) < 1e-9);
    const optics::Tristimulus red = light(255, 0, 0);
    const optics::Tristimulus black = light(0, 0, 0);
    QVERIFY(distance(optics::Tristimulus {red.X - black.X, red.Y - black.Y, red.Z - black.Z},
                     panel.red.x, panel.red.y)
            < 1e-9);
    setVcp(0x1067, 1);
    QCOMPARE(light(255, 0, 0).X, engineRed.X);
}

void TestMonitorColourEngine::codesOfTheNativesFollowTheTable()
{
    start(QStringLiteral("dastel-18.json"));
    programTarget();
    const unsigned int factory[6] = {685, 305, 205, 715, 150, 55};
    for (unsigned int i = 0; i < 6; ++i)
        QCOMPARE(getVcp(0x10FA + i), factory[i]);
    const double miss = distance(light(255, 255, 255), kTargetX, kTargetY);
    QVERIFY2(miss > 0.002 && miss < 0.008, qPrintable(QString::number(miss)));

    const optics::PanelParameters panel = panelParametersFromJson(m_monitor->model().optical);
    writeEeprom(0x8800, nativeBlockOf(panel, 250));
    Zov_factory_ddc_control control(0, kSpeed, 0);
    QCOMPARE(control.InitGammaTable(), 0);
    const optics::Chromaticity primaries[3] = {panel.red, panel.green, panel.blue};
    for (unsigned int c = 0; c < 3; ++c) {
        QCOMPARE(getVcp(0x10FA + 2 * c), unsigned(std::lround(primaries[c].x * 1000)));
        QCOMPARE(getVcp(0x10FB + 2 * c), unsigned(std::lround(primaries[c].y * 1000)));
    }
    // The codes report thousandths; the engine works from the block itself.
    QVERIFY(distance(light(255, 255, 255), kTargetX, kTargetY) < 2e-4);
}

void TestMonitorColourEngine::warmUpDrift_data()
{
    QTest::addColumn<QByteArray>("warmUp");
    QTest::addColumn<unsigned int>("panelMode");
    // The light over its value when the clock is 4 s, 8 s and long after the change.
    QTest::addColumn<double>("at4");
    QTest::addColumn<double>("at8");
    QTest::addColumn<double>("later");
    QTest::newRow("native panel settles") << QByteArray(R"({"excess": 0.1, "halfLifeMs": 4000})")
                                          << 3u << 1.05 / 1.1 << 1.025 / 1.1 << 1 / 1.1;
    QTest::newRow("native panel never settles")
        << QByteArray(R"({"never": true, "halfLifeMs": 4000})") << 3u << 0.5 << 0.25 << 0.0;
    QTest::newRow("the engine's sensor holds it")
        << QByteArray(R"({"excess": 0.1, "halfLifeMs": 4000})") << 1u << 1.0 << 1.0 << 1.0;
}

void TestMonitorColourEngine::warmUpDrift()
{
    QFETCH(QByteArray, warmUp);
    QFETCH(unsigned int, panelMode);
    QFETCH(double, at4);
    QFETCH(double, at8);
    QFETCH(double, later);
    start(QStringLiteral("dastel.json"),
          QByteArray(R"({"colourEngine": {"warmUp": )") + warmUp + "}}");
    programTarget();
    if (panelMode == 1)
        setVcp(0x1067, 3);
    // The change of the panel mode disturbs the backlight.
    setVcp(0x1067, panelMode);
    const double first = light(255, 255, 255).Y;
    const std::int64_t changedAt = m_clock.nowUs() - 50000; // the request of the set
    auto after = [&](int ms) {
        m_clock.advanceMs(ms - int((m_clock.nowUs() - changedAt) / 1000));
        return light(255, 255, 255).Y / first;
    };
    // The first reading was 50 ms after the change: allow for that.
    const double tolerance = 0.01;
    QVERIFY2(std::abs(after(4000) - at4) < tolerance, qPrintable(QString::number(after(4000))));
    QVERIFY2(std::abs(after(8000) - at8) < tolerance, qPrintable(QString::number(after(8000))));
    QVERIFY2(std::abs(after(600000) - later) < tolerance,
             qPrintable(QString::number(after(600000))));
}

void TestMonitorColourEngine::anotherProgramSeesTheLoadedNatives()
{
    // The simulated instrument program loads the desk's state file: what the
    // engine loaded travels with it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pro.json"));
    QString error;
    const auto model = MonitorModel::fromFile(
        QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/dastel.json"), &error);
    QVERIFY2(model, qPrintable(error));
    SimulatedMonitor first(*model, path);
    const QByteArray factory = first.state().believedNatives;
    QCOMPARE(factory.size(), 48);
    first.mutableState().eeprom.replace(0x8800, 48, QByteArray(48, char(0x22)));
    loadBelievedNatives(*model, first.mutableState());
    QVERIFY(first.saveState());
    SimulatedMonitor second(*model, path);
    QCOMPARE(second.state().believedNatives, QByteArray(48, char(0x22)));
    QCOMPARE(second.lightState().engine->believedNatives[1].Y, double(0x22222222));
}

QTEST_GUILESS_MAIN(TestMonitorColourEngine)
#include "tst_monitor_colour_engine.moc"
