#pragma once

// The calibration engine on a simulated desk in this process: one monitor of
// a model file behind the transport seams, its model class made by the target
// display, the in-process simulated sensor lying on it, a patch window that
// answers every patch request from the test's thread, the video-card ramps
// handed to the sensor's optical path, and the recording sleeper as the
// clock of the program and of the monitor. What the engine reports is kept
// in order as text, one line a signal.

#include "accuracy.h"
#include "desk_fixture.h"
#include "job_end.h"

#include "colour/color_value.h"
#include "colour/preferences.h"
#include "colour/target_value.h"
#include "display/ddc/monapi2.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "measure/calibration/calibrate_thread.h"
#include "measure/profile/video_card_ramps.h"
#include "services/calibration_codes.h"
#include "sim/monitor/engine_firmware.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/sensor/simulated_sensor.h"
#include "test_controller.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace enginetest {

using lumenvale::sim::CSimulatedSensor;
using lumenvale::sim::DeskSensor;
using lumenvale::sim::SimulatedMonitor;

// The in-process sensor with hooks a test sets before a job: a measurement
// that fails, a reading not handed over, a reading changed on its way out,
// and whether it counts as accurate on a wide-gamut display. The hooks run
// on the engine's thread.
class HookedSensor : public CSimulatedSensor
{
public:
    using CSimulatedSensor::CSimulatedSensor;

    int Measure(unsigned int count) override
    {
        const int call = ++measureCalls;
        {
            std::lock_guard lock(m_mutex);
            counts.push_back(count);
        }
        if (measureFault) {
            if (const int rc = measureFault(call, patchColor()); rc != 0)
                return rc;
        }
        return CSimulatedSensor::Measure(count);
    }
    int GetXYZData(CCIEXYZ &reading) override
    {
        if (handOverFault && handOverFault(measureCalls.load()))
            return -1003;
        const int rc = CSimulatedSensor::GetXYZData(reading);
        if (rc == 0 && alter)
            alter(patchColor(), reading);
        return rc;
    }
    std::vector<unsigned int> measureCounts() const
    {
        std::lock_guard lock(m_mutex);
        return counts;
    }
    bool IsSensorAccurateOnWideGamutDisplays() override { return accurateOnWideGamut; }

    // call number (from 1) and the patch shown: a non-zero code fails it.
    std::function<int(int, QColor)> measureFault;
    // call number of the measurement: true withholds its reading.
    std::function<bool(int)> handOverFault;
    std::function<void(QColor, CCIEXYZ &)> alter;
    std::atomic<int> measureCalls {0};
    // What the sensor says of its readings on a wide-gamut display.
    std::atomic<bool> accurateOnWideGamut {true};

private:
    mutable std::mutex m_mutex;
    std::vector<unsigned int> counts;
};

// The recording sleeper, with a hook that runs after each wait of the
// program (on the thread that waited).
class HookedClock : public lumenvale::sim::RecordingSleeper
{
public:
    void sleepMs(int ms) override
    {
        RecordingSleeper::sleepMs(ms);
        if (onSleep)
            onSleep(ms);
    }
    std::function<void(int)> onSleep;
};

// The ramps the engine loads reach the sensor's optical path, as on a desk
// the X output's CRTC gamma does.
class RampsToSensor : public lumenvale::VideoCardRamps
{
public:
    int load(const _MonitorData &, const CSpline &red, const CSpline &green,
             const CSpline &blue) override
    {
        ++loads;
        std::array<std::vector<std::uint16_t>, 3> ramp;
        const CSpline *curves[3] = {&red, &green, &blue};
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < 256; ++i) {
                const double y = std::clamp(curves[c]->GetYValX(i / 255.0), 0.0, 1.0);
                ramp[c].push_back(std::uint16_t(std::lround(y * 65535.0)));
            }
            current[c] = *curves[c];
        }
        if (sensor != nullptr)
            sensor->setVideoCardRamp(ramp);
        return 0;
    }
    int read(const _MonitorData &, CSpline &red, CSpline &green, CSpline &blue) override
    {
        red = current[0];
        green = current[1];
        blue = current[2];
        return 0;
    }

    CSimulatedSensor *sensor = nullptr;
    int loads = 0;
    CSpline current[3];
};

// The target the tests calibrate to: D65, 120 cd/m2, gamma 2.2, the
// monitor's native gamut.
inline CTargetValue standardTarget()
{
    CTargetValue t;
    (void)t.CreateDefault();
    t.whitePoint = CColorTemperature(_CIExy {0.3127, 0.3290});
    t.intensityType = CTargetValue::IntensityValue;
    t.luminance = 120.0;
    t.gammaType = CTargetValue::GammaValue;
    t.gamma = 2.2;
    t.colorGamutType = CTargetValue::ColorGamutNative;
    return t;
}

class Bench
{
public:
    // A monitor of the model file, on I2C or on its USB link.
    explicit Bench(const char *modelFile, bool usb = false, DeskSensor sensorSpec = DeskSensor())
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        const QString serial = desktest::freshSerial("CE");
        sim = usb ? &fx.addUsb(desktest::loadModel(modelFile), QStringLiteral("m"), serial)
                  : &fx.addI2c(desktest::loadModel(modelFile), QStringLiteral("m"), serial);
        fx.scan();
        m_facade = std::make_unique<CMonAPIDummy>();
        pCMonAPIDummy = m_facade.get();
        lumenvale::setSleeper(&clock);
        fx.desk->setClock(&clock);

        preferences = std::make_unique<CPreferences>();
        preferences->SetWritePreferencesOnClose(false);
        (void)preferences->InitPreferences();
        control.preferences = preferences.get();
        control.targetDisplay = &display;

        if (sensorSpec.serial.isEmpty())
            sensorSpec.serial = QStringLiteral("SIM0001");
        sensor = std::make_unique<HookedSensor>(sim, sensorSpec);
        sensor->setPatchColor(Qt::white);
        ramps.sensor = sensor.get();
        lumenvale::setVideoCardRamps(&ramps);

        QCOMPARE(display.SetMonitorData(desktest::recordOf(0, usb)), 0);
        QVERIFY(display.pDDCMonitor != nullptr);
        fx.log.clear();
    }
    ~Bench()
    {
        lumenvale::setVideoCardRamps(nullptr);
        (void)display.SetMonitorData(_MonitorData());
        fx.desk->setClock(nullptr);
        lumenvale::setSleeper(&fx.log);
        pCMonAPIDummy = nullptr;
    }
    Bench(const Bench &) = delete;
    Bench &operator=(const Bench &) = delete;

    CDDCMonitor *monitor() const { return display.pDDCMonitor; }

    // An engine of the given class, set up as the calibration window does,
    // with its patch requests answered and its reports recorded.
    template<class Engine = CalibrateThread>
    std::unique_ptr<Engine> engine(const CTargetValue &target, bool withSensor = true)
    {
        auto e = std::make_unique<Engine>();
        e->SetTargetValue(target);
        e->SetTargetDisplay(&display);
        if (withSensor)
            e->SetSensorObject(sensor.get());
        attach(e.get());
        return e;
    }

    // The window's side: paint the patch (the sensor sees it), answer.
    void attach(CalibrateThread *e)
    {
        CSimulatedSensor *s = sensor.get();
        QObject::connect(
            e, &CalibrateThread::SetMeasurementAreaPatchColor, &m_window,
            [this, e, s](QColor c) {
                patches << c;
                if (answerPatches) {
                    s->setPatchColor(c);
                    e->patchChanged();
                }
            },
            Qt::QueuedConnection);
        auto note = [this](const QString &line) { events << line; };
        QObject::connect(e, &CalibrateThread::calibrationError, &m_window,
                         [note](int code) { note(QStringLiteral("error %1").arg(code)); });
        QObject::connect(e, &CalibrateThread::CalibrationComplete, &m_window,
                         [note]() { note(QStringLiteral("complete")); });
        QObject::connect(e, &CalibrateThread::StartingTask, &m_window,
                         [note](int t) { note(QStringLiteral("task %1").arg(t)); });
        QObject::connect(e, &CalibrateThread::StepTaskCounter, &m_window,
                         [note]() { note(QStringLiteral("step")); });
        QObject::connect(e, &CalibrateThread::SetNumberOfTasks, &m_window,
                         [note](int n) { note(QStringLiteral("tasks %1").arg(n)); });
        QObject::connect(e, &CalibrateThread::SleepTime, &m_window,
                         [note](int ms) { note(QStringLiteral("sleep %1").arg(ms)); });
        QObject::connect(e, &CalibrateThread::ShowTestPattern, &m_window,
                         [note](int p) { note(QStringLiteral("pattern %1").arg(p)); });
    }

    // Starts a job and waits until the thread has ended and its queued
    // reports have arrived.
    bool run(CalibrateThread *e, unsigned int operation, int timeoutMs = 120000)
    {
        e->begin(operation);
        if (!waitForJobEnd(e, timeoutMs))
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    }

    // The lines of the reports that start with a word.
    QStringList lines(const QString &word) const
    {
        QStringList out;
        for (const QString &e : events) {
            if (e.startsWith(word))
                out << e;
        }
        return out;
    }
    QStringList errors() const { return lines(QStringLiteral("error")); }
    int completions() const { return int(lines(QStringLiteral("complete")).size()); }
    // The task numbers in the order they started.
    QList<int> tasks() const
    {
        QList<int> out;
        for (const QString &e : lines(QStringLiteral("task ")))
            out << e.mid(5).toInt();
        return out;
    }
    int steps() const { return int(lines(QStringLiteral("step")).size()); }

    // What the sensor reads on a patch now, without the engine.
    CCIEXYZ measure(const QColor &patch)
    {
        sensor->setPatchColor(patch);
        if (sensor->Measure(1) != 0)
            return CCIEXYZ();
        CCIEXYZ out;
        (void)sensor->GetXYZData(out);
        return out;
    }

    // What the display gives at its native white and maximum intensity,
    // measured by the bench's sensor apart from any job (before one, with
    // the video-card ramps still plain): the monitor's codes set by hand as
    // a calibration to such a target leaves them, then put back as they
    // were. A monitor with its own colour engine shows its native colour
    // preset at its highest luminance setting. The others have their RGB
    // gains and brightness at the most the monitor's class allows and
    // contrast at half, where the set-up puts them (a class may hold a gain
    // below its code's maximum), and a full white passes their table or
    // panel unchanged.
    CCIEXYZ nativeMaximumWhite()
    {
        namespace code = lumenvale::sim::engine_code;
        constexpr std::uint16_t kNativePreset = 2;
        constexpr std::uint16_t kEngineRunning = 1; // the panel mode after the set-up
        const std::map<std::uint16_t, std::uint16_t> before = sim->state().vcp;
        std::map<std::uint16_t, std::uint16_t> wanted;
        const lumenvale::sim::ControlCodes &controls = sim->model().controls;
        if (sim->model().colourEngine.present) {
            wanted[code::kColourPreset] = kNativePreset;
            wanted[code::kLuminance] = std::uint16_t(sim->model().vcp.at(code::kLuminance).maximum);
            wanted[code::kPanelMode] = kEngineRunning;
        } else {
            using Read = int (CDDCMonitor::*)(unsigned int *, unsigned int *);
            const std::pair<Read, std::uint16_t> reads[] = {
                {&CDDCMonitor::GetRedGain, controls.gains[0]},
                {&CDDCMonitor::GetGreenGain, controls.gains[1]},
                {&CDDCMonitor::GetBlueGain, controls.gains[2]},
                {&CDDCMonitor::GetBrightness, controls.brightness},
                {&CDDCMonitor::GetContrast, controls.contrast},
            };
            for (const auto &[read, vcp] : reads) {
                unsigned int current = 0;
                unsigned int maximum = 0;
                if ((monitor()->*read)(&current, &maximum) != 0)
                    qFatal("the monitor did not report the maximum of VCP 0x%x", vcp);
                wanted[vcp] = std::uint16_t(vcp == controls.contrast ? maximum / 2 : maximum);
            }
        }
        for (const auto &[vcp, value] : wanted)
            sim->mutableState().vcp[vcp] = value;
        const CCIEXYZ white = measure(Qt::white);
        sim->mutableState().vcp = before;
        return white;
    }

    // The model class's answer to "does the monitor hold this calibration".
    int isAdjusted(CAdjustValue result, CTargetValue target)
    {
        return monitor()->IsAdjustedToSettings(&result, &target);
    }

    unsigned vcp(unsigned code) const { return sim->state().vcp.at(std::uint16_t(code)); }
    QString notes() const
    {
        QStringList out;
        for (const QString &note : sim->notes())
            out << note;
        return out.join(QLatin1Char('\n'));
    }

    desktest::DeskFixture fx;
    HookedClock clock;
    SimulatedMonitor *sim = nullptr;
    std::unique_ptr<CPreferences> preferences;
    TestController control;
    CTargetDisplay display;
    std::unique_ptr<HookedSensor> sensor;
    RampsToSensor ramps;
    QList<QColor> patches;
    QStringList events;
    bool answerPatches = true;

private:
    QTemporaryDir m_home;
    std::unique_ptr<CMonAPIDummy> m_facade;
    QObject m_window;
};

// Grey tracking of the bench's display against the target, measured by its
// sensor.
inline Tracking greyTracking(Bench &bench, const CTargetValue &target)
{
    return greyTracking([&bench](const QColor &c) { return bench.measure(c); }, target);
}

} // namespace enginetest
