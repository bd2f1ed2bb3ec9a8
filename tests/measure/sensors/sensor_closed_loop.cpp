// The whole measuring loop on a real X server: this program paints a
// full-screen colour with Qt on the output of the desk's monitor, measures it
// through a sensor driver and its simulated instrument, and compares the
// reading with what the optical model says that monitor emits. Changing the
// output's CRTC ramp, or the monitor's gains over DDC/CI, changes the reading
// as the model predicts. LOOP_SENSOR names the desk sensor's type: "i1d3" or
// "i1d2" (instrument programs the preloaded stand-in starts in place of the
// real ones) or "pr655" (the simulated instrument simdesk-run starts on a
// pseudo-terminal, the first serial port the stand-in lists).

#include "colour/preferences.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"
#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "measure/sensors/target_sensor.h"
#include "running_desk.h"
#include "sim/monitor/simulated_desk.h"
#include "sim/sensor/monitor_light.h"
#include "test_controller.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <cmath>

using namespace lumenvale::sim;

namespace {

constexpr unsigned long kBusSpeed = 10000;
constexpr std::uint16_t kRedGain = 0x16;

struct DisplayCloser
{
    void operator()(Display *d) const { XCloseDisplay(d); }
};

// The CRTC of an output and its ramps, read and written straight through
// XRandR, as the video card holds them.
class OutputRamp
{
public:
    explicit OutputRamp(const QString &output)
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XRRScreenResources *resources =
            XRRGetScreenResourcesCurrent(m_display.get(), DefaultRootWindow(m_display.get()));
        for (int i = 0; resources && i < resources->noutput; ++i) {
            XRROutputInfo *info =
                XRRGetOutputInfo(m_display.get(), resources, resources->outputs[i]);
            if (info && QString::fromLatin1(info->name, info->nameLen) == output)
                m_crtc = info->crtc;
            if (info)
                XRRFreeOutputInfo(info);
        }
        if (resources)
            XRRFreeScreenResources(resources);
    }

    bool valid() const { return m_display && m_crtc; }

    std::array<std::vector<std::uint16_t>, 3> read() const
    {
        std::array<std::vector<std::uint16_t>, 3> ramp;
        if (XRRCrtcGamma *g = XRRGetCrtcGamma(m_display.get(), m_crtc)) {
            ramp[0].assign(g->red, g->red + g->size);
            ramp[1].assign(g->green, g->green + g->size);
            ramp[2].assign(g->blue, g->blue + g->size);
            XRRFreeGamma(g);
        }
        return ramp;
    }

    // Each channel's ramp a straight line up to its factor.
    void setSlopes(std::array<double, 3> factors)
    {
        const int size = XRRGetCrtcGammaSize(m_display.get(), m_crtc);
        XRRCrtcGamma *g = XRRAllocGamma(size);
        unsigned short *channels[3] = {g->red, g->green, g->blue};
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < size; ++i)
                channels[c][i] =
                    (unsigned short)std::lround(65535.0 * i / (size - 1) * factors[std::size_t(c)]);
        }
        XRRSetCrtcGamma(m_display.get(), m_crtc, g);
        XRRFreeGamma(g);
        XSync(m_display.get(), False);
    }

    // The pixel at the centre of the output, as the screen holds it.
    QColor centrePixel() const
    {
        XRRScreenResources *resources =
            XRRGetScreenResourcesCurrent(m_display.get(), DefaultRootWindow(m_display.get()));
        XRRCrtcInfo *info = XRRGetCrtcInfo(m_display.get(), resources, m_crtc);
        const int x = info->x + int(info->width / 2);
        const int y = info->y + int(info->height / 2);
        XRRFreeCrtcInfo(info);
        XRRFreeScreenResources(resources);
        XImage *image = XGetImage(m_display.get(), DefaultRootWindow(m_display.get()), x, y, 1, 1,
                                  AllPlanes, ZPixmap);
        const unsigned long p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
    }

private:
    std::unique_ptr<Display, DisplayCloser> m_display;
    RRCrtc m_crtc = 0;
};

} // namespace

class SensorClosedLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readingMatchesTheModel_data();
    void readingMatchesTheModel();
    void crtcRampChangesTheReading();
    void gainsOverDdcChangeTheReading();

private:
    void paint(const QColor &color);
    CCIEXYZ measure();
    // What the sensor should read of a colour: the monitor's light now, with
    // the output's ramps now, through the sensor's error.
    CCIEXYZ expected(const QColor &color);
    void compare(const CCIEXYZ &reading, const CCIEXYZ &model);
    int setRedGain(unsigned int value);

    std::unique_ptr<SimulatedDesk> m_desk; // this program's own view of the state files
    SimulatedMonitor *m_monitor = nullptr;
    DeskSensor m_sensor;
    QString m_output;
    std::unique_ptr<OutputRamp> m_ramp;
    std::unique_ptr<QWidget> m_patch;
    CPreferences m_preferences;
    TestController m_controller;
    CTargetSensor m_owner;
    CSensor *m_driver = nullptr;
};

void SensorClosedLoop::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("runs on the X test server");
    RUNNING_DESK_OR_SKIP(desk);
    const QString type = qEnvironmentVariable("LOOP_SENSOR", QStringLiteral("i1d3"));
    const auto sensor = firstSensorOfType(desk->sensors, type);
    QVERIFY2(sensor, qPrintable(type));
    m_sensor = *sensor;

    QString error;
    m_desk = SimulatedDesk::fromFile(desk->file, desk->stateDir, &error);
    QVERIFY2(m_desk, qPrintable(error));
    m_monitor = m_desk->monitor(m_sensor.monitor);
    QVERIFY(m_monitor);
    for (const auto &p : m_desk->placements()) {
        if (p.name == m_sensor.monitor)
            m_output = p.output;
    }
    m_ramp = std::make_unique<OutputRamp>(m_output);
    QVERIFY(m_ramp->valid());
    m_ramp->setSlopes({1, 1, 1});

    QScreen *screen = nullptr;
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == m_output)
            screen = s;
    }
    QVERIFY2(screen, qPrintable(m_output));
    m_patch = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    m_patch->setAutoFillBackground(true);
    m_patch->setGeometry(screen->geometry());
    m_patch->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_patch.get()));

    QString name;
    if (type == QLatin1String("i1d2")) {
        QCOMPARE(m_owner.SelectType(CTargetSensor::kSensorEyeOneDisplay), 0);
        name = CEyeOneDisplaySensor::modelNameOf(
            CEyeOneDisplaySensor::typeOfSerialNumber(m_sensor.serial));
    } else if (type == QLatin1String("pr655")) {
        m_preferences.SetWritePreferencesOnClose(false);
        m_preferences.SetRS232COMPortIndex(1);
        m_controller.preferences = &m_preferences;
        QCOMPARE(m_owner.SelectType(CTargetSensor::kSensorPhotoResearch), 0);
        name = m_sensor.model;
    } else {
        QCOMPARE(m_owner.SelectType(CTargetSensor::kSensorEyeOneDisplay3), 0);
        name = CEyeOneDisplay3Sensor::modelNameOf(m_sensor.modelNumber);
    }
    m_driver = m_owner.sensor;
    QCOMPARE(m_driver->GetModelName(), name);
    if (m_driver->DoesSupportAmbientLightMeasurement())
        QCOMPARE(m_driver->SetSensorMeasurementMode(CSensor::kModeDisplay), 0);
}

void SensorClosedLoop::cleanupTestCase()
{
    m_driver = nullptr;
    m_owner.SelectType(CTargetSensor::kSensorNone);
    m_patch.reset();
    if (m_ramp && m_ramp->valid())
        m_ramp->setSlopes({1, 1, 1});
}

void SensorClosedLoop::paint(const QColor &color)
{
    QPalette palette = m_patch->palette();
    palette.setColor(QPalette::Window, color);
    m_patch->setPalette(palette);
    m_patch->update();
    // Until the screen holds the colour.
    QTRY_COMPARE_WITH_TIMEOUT(m_ramp->centrePixel(), color, 5000);
}

CCIEXYZ SensorClosedLoop::measure()
{
    CCIEXYZ reading(-1, -1, -1);
    const int result = m_driver->Measure(1);
    if (result != SensorCode::kOk) {
        qWarning("Measure: %d", result);
        return reading;
    }
    if (m_driver->GetXYZData(reading) != SensorCode::kOk)
        return CCIEXYZ(-1, -1, -1);
    return reading;
}

CCIEXYZ SensorClosedLoop::expected(const QColor &color)
{
    m_monitor->reloadState();
    optics::MonitorLight light = monitorLight(*m_monitor);
    light.videoCardRamp = m_ramp->read();
    const optics::Tristimulus t = optics::emittedLight(
        light, {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0});
    const optics::Tristimulus sensed = throughErrorMatrix(m_sensor, t);
    return CCIEXYZ(sensed.X, sensed.Y, sensed.Z);
}

void SensorClosedLoop::compare(const CCIEXYZ &reading, const CCIEXYZ &model)
{
    // The sensor's noise (five sigmas) and the four decimals of the reply.
    auto close = [&](double r, double m) {
        return std::abs(r - m) <= 5 * m_sensor.noiseSigma * std::abs(m) + 1e-4;
    };
    QVERIFY2(close(reading.X, model.X) && close(reading.Y, model.Y) && close(reading.Z, model.Z),
             qPrintable(QStringLiteral("read %1 %2 %3, model %4 %5 %6")
                            .arg(reading.X)
                            .arg(reading.Y)
                            .arg(reading.Z)
                            .arg(model.X)
                            .arg(model.Y)
                            .arg(model.Z)));
}

int SensorClosedLoop::setRedGain(unsigned int value)
{
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    Zov_factory_ddc_control control(0, kBusSpeed, 0);
    return control.SetVCP(kRedGain, value);
}

void SensorClosedLoop::readingMatchesTheModel_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("red") << QColor(255, 0, 0);
    QTest::newRow("green") << QColor(0, 255, 0);
    QTest::newRow("blue") << QColor(0, 0, 255);
    QTest::newRow("grey 50%") << QColor(128, 128, 128);
    QTest::newRow("dark grey") << QColor(32, 32, 32);
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("orange") << QColor(255, 160, 40);
}

void SensorClosedLoop::readingMatchesTheModel()
{
    QFETCH(QColor, color);
    paint(color);
    const CCIEXYZ reading = measure();
    QVERIFY(reading.Y >= 0);
    compare(reading, expected(color));
}

void SensorClosedLoop::crtcRampChangesTheReading()
{
    const QColor grey(200, 200, 200);
    paint(grey);
    const CCIEXYZ before = measure();

    m_ramp->setSlopes({1.0, 0.6, 1.0});
    const CCIEXYZ after = measure();
    m_ramp->setSlopes({1, 1, 1});
    // Green gives most of the luminance: it falls clearly; the screen's
    // pixels stayed what they were.
    QVERIFY2(after.Y < 0.8 * before.Y,
             qPrintable(QStringLiteral("%1 %2").arg(after.Y).arg(before.Y)));
    QCOMPARE(m_ramp->centrePixel(), grey);
    m_ramp->setSlopes({1.0, 0.6, 1.0});
    compare(after, expected(grey));
    m_ramp->setSlopes({1, 1, 1});
}

void SensorClosedLoop::gainsOverDdcChangeTheReading()
{
    const QColor white(255, 255, 255);
    paint(white);
    QCOMPARE(setRedGain(100), 0);
    const CCIEXYZ before = measure();
    QCOMPARE(setRedGain(40), 0);
    const CCIEXYZ after = measure();
    const CCIEXYZ model = expected(white);
    QCOMPARE(setRedGain(100), 0);
    QVERIFY(after.X < 0.8 * before.X);
    compare(after, model);
}

QTEST_MAIN(SensorClosedLoop)
#include "sensor_closed_loop.moc"
