// A whole calibration in real time on the simulated desk: the monitor behind
// the stand-in (I2C), the i1Display 3 driver talking to the simulated
// instrument program, the patch painted by a full-screen window on the X
// test server and the video-card ramps set through XRandR. Reports the wall
// time of the job against what it must take at least (the waits the program
// asks for, counted at the sleeper, the waits of the desk's devices, and the
// instrument's measuring time for each reading), what the simulated desk
// cost of that wall time, and the accuracy measured afterwards through the
// same sensor, with ΔE00 from Little CMS.
//
// Run it through bench/calibration-bench.sh, which starts the X server and
// the stand-in.

#include "accuracy.h"
#include "bench_support.h"

#include "colour/preferences.h"
#include "colour/target_value.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/sleeper.h"
#include "display/target_display.h"
#include "measure/calibration/calibrate_thread.h"
#include "measure/sensors/eye_one_display3_sensor.h"
#include "services/master_control_services.h"
#include "sim/monitor/simulated_desk.h"
#include "sim/sensor/desk_sensor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class CountingSensor : public CEyeOneDisplay3Sensor
{
public:
    int Measure(unsigned int count) override
    {
        ++measurements;
        return CEyeOneDisplay3Sensor::Measure(count);
    }
    std::atomic<int> measurements {0};
};

class Controller : public MasterControlServices
{
public:
    CPreferences *GetPreferences() override { return preferences; }
    CTargetDisplay *GetTargetDisplay() override { return display; }
    CPreferences *preferences = nullptr;
    CTargetDisplay *display = nullptr;
};

struct DisplayCloser
{
    void operator()(Display *d) const { XCloseDisplay(d); }
};

// The full-screen patch on the measured output. It answers a patch request
// only once the X server shows the colour at the centre, where the
// instrument reads.
class PatchWindow : public QWidget
{
public:
    explicit PatchWindow(QScreen *screen)
        : QWidget(nullptr, Qt::FramelessWindowHint)
        , m_display(XOpenDisplay(nullptr))
        , m_centre(screen->geometry().center())
    {
        setAutoFillBackground(true);
        setGeometry(screen->geometry());
        show();
    }
    bool paint(const QColor &color)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
        repaint();
        for (int i = 0; i < 2000; ++i) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (centrePixel() == color)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    QColor centrePixel() const
    {
        XImage *image = XGetImage(m_display.get(), DefaultRootWindow(m_display.get()), m_centre.x(),
                                  m_centre.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return QColor();
        const unsigned long p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
    }

    std::unique_ptr<Display, DisplayCloser> m_display;
    QPoint m_centre;
};

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);

    const QString deskPath = qEnvironmentVariable("SIMDESK_FILE");
    if (deskPath.isEmpty())
        return bench::fail("calibration_bench", "run under the stand-in (simdesk-run)");
    QFile deskFile(deskPath);
    if (!deskFile.open(QIODevice::ReadOnly))
        return bench::fail("calibration_bench", "desk file unreadable");
    const QJsonObject desk = QJsonDocument::fromJson(deskFile.readAll()).object();
    QString error;
    const auto sensors = lumenvale::sim::sensorsOfDesk(desk, &error);
    const auto deskSensor = sensors
        ? lumenvale::sim::firstSensorOfType(*sensors, QStringLiteral("i1d3"))
        : std::nullopt;
    if (!deskSensor)
        return bench::fail("calibration_bench", "no i1d3 on the desk");
    auto simDesk = lumenvale::sim::SimulatedDesk::fromFile(
        deskPath, qEnvironmentVariable("SIMDESK_STATE_DIR"), &error);
    if (!simDesk)
        return bench::fail("calibration_bench", qPrintable(error));
    QString output;
    for (const auto &p : simDesk->placements()) {
        if (p.name == deskSensor->monitor)
            output = p.output;
    }
    QScreen *screen = nullptr;
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == output)
            screen = s;
    }
    if (!screen)
        return bench::fail("calibration_bench", "the sensor's output is not on the X server");

    CPreferences preferences;
    preferences.SetWritePreferencesOnClose(false);
    (void)preferences.InitPreferences();
    CTargetDisplay display;
    Controller controller;
    controller.preferences = &preferences;
    controller.display = &display;
    pMasterControl = &controller;

    bench::CountingSleeper sleeper;
    lumenvale::setSleeper(&sleeper);

    // The monitor as detection finds it: the first interface, the screen's
    // rectangle.
    if (g_CMONAPI2.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0) != 0)
        return bench::fail("calibration_bench", "no interfaces");
    CMonAPIDummy facade;
    pCMonAPIDummy = &facade;
    INTERFACE_INFO info {};
    info.size = sizeof info;
    if (g_CMONAPI2.GetDisplayInterfaceInfo(0, &info) != 0)
        return bench::fail("calibration_bench", "no monitor on interface 0");
    _MonitorData record;
    record.port = 0;
    record.monitorPresent = true;
    std::copy(std::begin(info.edid), std::end(info.edid), record.edid.begin());
    record.modelName = QString::fromLatin1(info.modelName);
    record.serialNumber = QString::fromLatin1(info.serialNumber);
    record.vendorProductCode = info.vendorProductCode;
    record.desktopRect = screen->geometry();
    record.supported = true;
    record.communicating = true;
    if (display.SetMonitorData(record) != 0 || display.pDDCMonitor == nullptr)
        return bench::fail("calibration_bench", "no monitor object");

    // As sensor detection does: the driver is made on a thread of its own
    // that ends, and measures from whichever thread asks.
    std::unique_ptr<CountingSensor> sensorOwner;
    QThread *detection =
        QThread::create([&sensorOwner]() { sensorOwner = std::make_unique<CountingSensor>(); });
    detection->start();
    detection->wait();
    delete detection;
    CountingSensor &sensor = *sensorOwner;
    if (!sensor.connected)
        return bench::fail("calibration_bench", "no instrument");
    PatchWindow window(screen);
    window.paint(Qt::white);

    CTargetValue target;
    (void)target.CreateDefault();
    target.whitePoint = CColorTemperature(_CIExy {0.3127, 0.3290});
    target.intensityType = CTargetValue::IntensityValue;
    target.luminance = 120.0;
    target.gammaType = CTargetValue::GammaValue;
    target.gamma = 2.2;

    CalibrateThread engine;
    engine.SetTargetValue(target);
    engine.SetTargetDisplay(&display);
    engine.SetSensorObject(&sensor);
    bool painted = true;
    QObject::connect(&engine, &CalibrateThread::SetMeasurementAreaPatchColor, &window,
                     [&](QColor c) {
                         painted = window.paint(c) && painted;
                         engine.patchChanged();
                     });
    int errorCode = 0;
    QObject::connect(&engine, &CalibrateThread::calibrationError, &window,
                     [&](int code) { errorCode = code; });
    QEventLoop loop;
    QObject::connect(&engine, &QThread::finished, &loop, &QEventLoop::quit);

    bench::DeskCost deskCost(simDesk->stateDir());
    sleeper.total = 0;
    deskCost.start();
    QElapsedTimer wall;
    wall.start();
    engine.begin(CalibrateThread::OperationCalibrate);
    loop.exec();
    const double wallMs = double(wall.elapsed());
    QCoreApplication::processEvents();

    const long long waitsMs = sleeper.total;
    const double deviceMs = deskCost.deviceWaitMs();
    const int measurements = sensor.measurements;
    const double measuringMs = double(measurements) * deskSensor->measuringTimeMs;
    const double neededMs = double(waitsMs) + deviceMs + measuringMs;
    const double deskMs = deskCost.simulatorMs();
    std::printf("job: %s (code %d), %d measurements, %s\n",
                engine.adjustValue.valid ? "calibrated" : "failed", errorCode, measurements,
                painted ? "every patch shown" : "a patch not shown in time");
    std::printf("wall %.0f ms; waits %lld ms + device waits %.0f ms + measuring %.0f ms = %.0f ms; "
                "ratio %.3f\n",
                wallMs, waitsMs, deviceMs, measuringMs, neededMs, wallMs / neededMs);
    std::printf("simulated desk: %.0f ms of the wall time (%.1f %%)\n", deskMs,
                100.0 * deskMs / wallMs);
    if (!engine.adjustValue.valid)
        return 1;

    auto measure = [&](const QColor &c) {
        window.paint(c);
        CCIEXYZ reading;
        if (sensor.Measure(1) != 0 || sensor.GetXYZData(reading) != 0)
            return CCIEXYZ();
        return reading;
    };
    std::printf(
        "%s",
        qPrintable(enginetest::accuracyText(target, enginetest::measureAccuracy(measure, target))));
    pMasterControl = nullptr;
    pCMonAPIDummy = nullptr;
    lumenvale::setSleeper(nullptr);
    return 0;
}
