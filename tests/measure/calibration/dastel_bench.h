#pragma once

// A bench for the professional series' calibration engine: one simulated
// monitor of that series on a desk in this process, its own colour engine
// making the light the in-process sensor reads, the program's monitor object
// made by the target display, a window stand-in that shows each patch the
// engine asks for, and the virtual clock under both the program and the
// monitor. A job runs on the engine's own thread as in the program; the
// bench collects its signals and the VCP writes the monitor received.

#include "desk_fixture.h"
#include "job_end.h"

#include "colour/preferences.h"
#include "colour/target_value.h"
#include "display/ddc/hid_access.h"
#include "display/ddc/i2c_device_access.h"
#include "display/models/lcd_dastel_series.h"
#include "display/target_display.h"
#include "measure/calibration/calibrate_thread_dastel_series.h"
#include "measure/profile/video_card_ramps.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/sensor/simulated_sensor.h"
#include "test_controller.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMutex>

#include <atomic>
#include <memory>

namespace dastelbench {

using lumenvale::sim::DeskSensor;
using lumenvale::sim::SimulatedMonitor;

// Video-card ramps without an X server: loads are taken and forgotten.
class NoRamps : public lumenvale::VideoCardRamps
{
public:
    int load(const _MonitorData &, const CSpline &, const CSpline &, const CSpline &) override
    {
        return 0;
    }
    int read(const _MonitorData &, CSpline &, CSpline &, CSpline &) override { return 0; }
};

// The in-process sensor with a knob that moves every reading's x, as a white
// that drifts after the loops would.
class BenchSensor : public lumenvale::sim::CSimulatedSensor
{
public:
    using CSimulatedSensor::CSimulatedSensor;
    int GetXYZData(CCIEXYZ &reading) override
    {
        const int rc = CSimulatedSensor::GetXYZData(reading);
        const double shift = shiftX.load();
        if (rc == 0 && shift != 0.0) {
            const CCIEYxy xy = reading.GetCIEYxy();
            reading = CCIEYxy(xy.Y, xy.x + shift, xy.y).GetCIEXYZ();
        }
        return rc;
    }
    std::atomic<double> shiftX {0.0};
};

// A VCP write the monitor received: page * 256 + code, and the value.
struct Write
{
    unsigned int code = 0;
    unsigned int value = 0;
    bool operator==(const Write &) const = default;
};

// What a job did, collected from its signals.
struct Outcome
{
    bool completed = false;
    QList<int> errors;
    int announcedTasks = -1;
    int taskSteps = 0;
    // The first white-point reading after the engine set its target, x and y.
    std::optional<std::pair<double, double>> firstWhite;
    // The engine's interruptible waits, ms, in order.
    QList<int> sleeps;
};

class Bench
{
public:
    // A monitor of the model file (with overrides merged over it) on I2C.
    explicit Bench(const char *file, const QByteArray &overrides = QByteArray(),
                   const DeskSensor &sensorOnDesk = DeskSensor())
        : m_previousRamps(lumenvale::setVideoCardRamps(&m_ramps))
    {
        QString error;
        auto model = lumenvale::sim::MonitorModel::fromFile(
            QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/") + QLatin1String(file), &error,
            QJsonDocument::fromJson(overrides).object());
        if (!model)
            qFatal("model %s: %s", file, qPrintable(error));
        m_desk = std::make_unique<lumenvale::sim::SimulatedDesk>();
        m_monitor = &m_desk->addI2cMonitor(4, *model, QStringLiteral("pro"), QString(),
                                           desktest::freshSerial("PRO"));
        m_desk->setTransferLogger([this](const lumenvale::sim::SimulatedDesk::Transfer &t) {
            const auto request = desktest::requestOf(t);
            if (!request || request->size() != 5 || (*request)[0] != 0xC8)
                return;
            QMutexLocker lock(&m_writesLock);
            m_writes.append({unsigned((*request)[1] << 8 | (*request)[2]),
                             unsigned((*request)[3] << 8 | (*request)[4])});
        });
        lumenvale::setI2cDeviceAccess(m_desk.get());
        lumenvale::setHidAccess(m_desk.get());
        m_scope = std::make_unique<lumenvale::sim::RecordingSleeper::Scope>(clock, m_desk.get());
        if (g_CMONAPI2.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0) != 0)
            qFatal("interface scan");
        pCMonAPIDummy = &m_interfaces;
        controller.preferences = &preferences;
        controller.targetDisplay = &display;
        if (display.SetMonitorData(desktest::recordOf(0, false)) != 0 || dastel() == nullptr)
            qFatal("no monitor object of the series");
        sensor = std::make_unique<BenchSensor>(m_monitor, sensorOnDesk);
        // The window opens on a white patch.
        sensor->setPatchColor(Qt::white);
        clock.clearWaits();
    }
    ~Bench()
    {
        sensor.reset();
        (void)display.SetMonitorData(_MonitorData());
        pCMonAPIDummy = nullptr;
        (void)g_CMONAPI2.usbTransport().Enumerate();
        m_scope.reset();
        lumenvale::setI2cDeviceAccess(nullptr);
        lumenvale::setHidAccess(nullptr);
        lumenvale::setVideoCardRamps(m_previousRamps);
    }
    Bench(const Bench &) = delete;
    Bench &operator=(const Bench &) = delete;

    SimulatedMonitor &monitor() { return *m_monitor; }
    CDDCMonitor_LCDDastelSeries *dastel()
    {
        return qobject_cast<CDDCMonitor_LCDDastelSeries *>(display.pDDCMonitor);
    }
    unsigned int vcp(unsigned int code)
    {
        return m_monitor->vcpValue(std::uint16_t(code)).value_or(0xFFFF);
    }
    QList<Write> writes()
    {
        QMutexLocker lock(&m_writesLock);
        return m_writes;
    }
    void clearWrites()
    {
        QMutexLocker lock(&m_writesLock);
        m_writes.clear();
    }
    // The light of a full white (or any colour) on the monitor now.
    lumenvale::sim::optics::Tristimulus light(const QColor &color = Qt::white)
    {
        const QColor before = sensor->patchColor();
        sensor->setPatchColor(color);
        const auto t = sensor->patchLight();
        sensor->setPatchColor(before);
        return t;
    }

    // Runs one job of the engine on its thread to its end, measured by the
    // bench's sensor or by another one that looks at the same patch.
    Outcome run(CalibrateThread_DastelSeries &engine, unsigned int operation,
                const CTargetValue &target, CSensor *measuring = nullptr)
    {
        Outcome outcome;
        engine.SetTargetValue(target);
        engine.SetTargetDisplay(&display);
        engine.SetSensorObject(measuring != nullptr ? measuring : sensor.get());
        QObject context;
        bool targetSet = false;
        QObject::connect(&engine, &CalibrateThread::SetMeasurementAreaPatchColor, &context,
                         [&](QColor color) {
                             sensor->setPatchColor(color);
                             engine.patchChanged();
                         });
        QObject::connect(&engine, &CalibrateThread::calibrationError, &context,
                         [&](int code) { outcome.errors.append(code); });
        QObject::connect(&engine, &CalibrateThread::CalibrationComplete, &context,
                         [&] { outcome.completed = true; });
        QObject::connect(&engine, &CalibrateThread::SetNumberOfTasks, &context,
                         [&](int n) { outcome.announcedTasks = n; });
        QObject::connect(&engine, &CalibrateThread::StepTaskCounter, &context,
                         [&] { ++outcome.taskSteps; });
        QObject::connect(&engine, &CalibrateThread::SetWhitePointTargetxy, &context,
                         [&](double, double) { targetSet = true; });
        QObject::connect(&engine, &CalibrateThread::SetWhitePointMeasuredValue, &context,
                         [&](double x, double y, double) {
                             if (targetSet && !outcome.firstWhite)
                                 outcome.firstWhite = {x, y};
                         });
        int lastSleep = 0;
        QObject::connect(&engine, &CalibrateThread::SleepTime, &context, [&](int remaining) {
            // A wait reports what is left before each slice of it.
            if (outcome.sleeps.isEmpty() || remaining != lastSleep - 1000)
                outcome.sleeps.append(remaining);
            lastSleep = remaining;
        });
        engine.begin(operation);
        if (!waitForJobEnd(&engine, 600000))
            qFatal("the job did not end");
        // The job's last queued signals.
        QCoreApplication::processEvents();
        return outcome;
    }

    lumenvale::sim::RecordingSleeper clock;
    CPreferences preferences;
    TestController controller;
    CTargetDisplay display;
    std::unique_ptr<BenchSensor> sensor;

private:
    NoRamps m_ramps;
    CMonAPIDummy m_interfaces;
    lumenvale::VideoCardRamps *m_previousRamps = nullptr;
    std::unique_ptr<lumenvale::sim::SimulatedDesk> m_desk;
    SimulatedMonitor *m_monitor = nullptr;
    std::unique_ptr<lumenvale::sim::RecordingSleeper::Scope> m_scope;
    QMutex m_writesLock;
    QList<Write> m_writes;
};

// A target of the series: a white point (x, y; 0 for native), luminance
// (0 for the most the monitor gives), gamma 2.2 and a contrast ratio.
inline CTargetValue target(double x, double y, double luminance, quint32 contrast = 0)
{
    CTargetValue t;
    t.whitePoint = x > 0 ? CColorTemperature(_CIExy {x, y}) : CColorTemperature(0);
    t.intensityType = luminance > 0 ? CTargetValue::IntensityValue : CTargetValue::IntensityMaximum;
    t.luminance = luminance;
    t.gammaType = CTargetValue::GammaValue;
    t.gamma = 2.2;
    t.contrastRatio = contrast;
    return t;
}

} // namespace dastelbench
