#pragma once

// A Vindel-series monitor on a simulated desk whose clock is the recording
// sleeper: the monitor enforces DDC/CI reply times and gaps on the virtual
// time, the waits are recorded in order with the requests, and the progress
// messages are collected. Also the stored results and targets the restores
// and checks take, and the table a restore should leave, computed here.

#include "desk_fixture.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/ddc_monitor.h"
#include "sim/monitor/recording_sleeper.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace vindeltest {

using desktest::Bytes;

class Clock : public lumenvale::sim::RecordingSleeper
{
public:
    explicit Clock(desktest::EventLog *log)
        : m_log(log)
    { }
    void sleepMs(int ms) override
    {
        m_log->events.push_back({true, ms, {}});
        RecordingSleeper::sleepMs(ms);
    }

private:
    desktest::EventLog *m_log;
};

constexpr std::uint8_t kTableWrite = 0x05;
constexpr std::uint8_t kTableRead = 0x04;
constexpr std::uint8_t kTableRefresh = 0x06;
constexpr std::uint8_t kTableSave = 0x07;

// A restore target, built by hand.
enum class Target { Native, Gamma22, SRGB };

inline CTargetValue target(Target kind)
{
    CTargetValue t;
    (void)t.CreateDefault();
    t.gammaType = kind == Target::Native ? CTargetValue::GammaNative : CTargetValue::GammaValue;
    t.gamma = 2.2;
    t.colorGamutType =
        kind == Target::SRGB ? CTargetValue::ColorGamutSRGB : CTargetValue::ColorGamutNative;
    return t;
}

inline CSpline powerCurve(double gamma)
{
    CSpline s;
    s.InitSpline(SplineCatmullRom, 33, 0.0, 1.0);
    s.SetSplineGamma(gamma);
    return s;
}

// A stored calibration: its controls, inverse responses and a different
// correction curve per channel, so a channel written to another's place
// shows.
inline CAdjustValue storedResult()
{
    CAdjustValue r;
    r.colorPresetNumber = 5;
    r.brightness = 64;
    r.contrast = 45;
    r.gainRed = 128; // 128 / 255 * 1023 = 513.5: rounds up
    r.gainGreen = 200;
    r.gainBlue = 180;
    r.SetCalibrationDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    for (int c = 0; c < 3; ++c) {
        r.colorValue.curves[CColorValue::kCurveInverse + c] = powerCurve(1.0 / 2.2);
        r.colorValue.curves[CColorValue::kCurveCorrection + c] = powerCurve(0.8 + 0.15 * c);
    }
    return r;
}

// The table a restore should write: entry i of channel c is the rounded
// product of the channel's scale and its correction curve at i / (n - 1).
inline unsigned expectedEntry(const CAdjustValue &r, int channel, unsigned i, unsigned n,
                              double scale)
{
    const double y = r.colorValue.curves[CColorValue::kCurveCorrection + channel].GetYValX(
        double(i) / double(n - 1));
    return unsigned(std::floor(scale * y + 0.5));
}

// The scale factor of a channel whose stored gain goes into the table while
// the gain control stands at its maximum, rounded in single precision.
inline double gainScale(unsigned gain, unsigned maximum, unsigned fullScale)
{
    return std::floor(float(gain) / float(maximum) * float(fullScale) + 0.5f);
}

// Entries of a channel worth looking at: both ends, the middle, the top 16.
inline std::vector<unsigned> sampleIndexes(unsigned n)
{
    std::vector<unsigned> out = {0, 1, n / 2};
    for (unsigned i = n - 16; i < n; ++i)
        out.push_back(i);
    return out;
}

template<class Monitor>
class Bench
{
public:
    explicit Bench(const char *file, const QString &serial = desktest::freshSerial("VB"),
                   bool withStateFile = false)
    {
        QString statePath;
        if (withStateFile)
            statePath = m_dir.filePath(QStringLiteral("state.json"));
        sim = &fx.addI2c(desktest::loadModel(file), QStringLiteral("m"), serial, statePath);
        fx.scan();
        lumenvale::setSleeper(&clock);
        fx.desk->setClock(&clock);
        freshMonitor();
    }
    // A new monitor object bound to the same monitor, as a later run of the
    // program (or the check-and-restore thread) has.
    void freshMonitor()
    {
        monitor = std::make_unique<Monitor>();
        QObject::connect(monitor.get(), &CDDCMonitor::Broadcast_MessageOut,
                         [this](unsigned message, unsigned value) {
                             if (message == 1)
                                 ++steps;
                             else if (message == 2)
                                 announced.push_back(value);
                         });
        (void)monitor->InitInterface(0);
    }
    ~Bench()
    {
        monitor.reset();
        fx.desk->setClock(nullptr);
        lumenvale::setSleeper(&fx.log);
    }

    // Forgets what happened so far: requests, waits, progress.
    void clear()
    {
        fx.log.clear();
        steps = 0;
        announced.clear();
    }
    std::vector<Bytes> requests() const { return fx.log.requests(); }
    // The waits of the monitor interface: all but the 50 ms after each exchange.
    std::vector<int> settleWaits() const { return fx.log.settleWaits(); }
    // What the monitor noticed and did not carry out (timing, memory).
    QString notes() const
    {
        QStringList lines;
        for (const QString &note : sim->notes())
            lines << note;
        return lines.join(QLatin1Char('\n'));
    }
    unsigned vcp(unsigned code) const { return sim->state().vcp.at(std::uint16_t(code)); }
    lumenvale::sim::LightState light() const { return sim->lightState(); }
    // Whether a request wrote the VCP code, and the value it wrote last.
    std::optional<unsigned> written(unsigned code) const
    {
        std::optional<unsigned> value;
        for (const Bytes &r : requests()) {
            if (r.size() == 5 && r[0] == 0xC8 && r[1] == (code >> 8) && r[2] == (code & 0xFF))
                value = r[3] * 256u + r[4];
        }
        return value;
    }
    int tableWrites() const
    {
        int n = 0;
        for (const Bytes &r : requests())
            n += r.size() >= 4 && r[0] == 0xC2 && r[1] == kTableWrite ? 1 : 0;
        return n;
    }
    // Another program changes a control in the monitor's state file.
    void changeInStateFile(unsigned code, unsigned value)
    {
        // The file appears with the monitor's first change; until then the
        // monitor's state is the model's.
        lumenvale::sim::MonitorState state = sim->state();
        (void)state.load(sim->statePath());
        state.vcp[std::uint16_t(code)] = std::uint16_t(value);
        QString error;
        QVERIFY2(state.save(sim->statePath(), &error), qPrintable(error));
    }

    QTemporaryDir m_dir;
    desktest::DeskFixture fx;
    Clock clock {&fx.log};
    lumenvale::sim::SimulatedMonitor *sim = nullptr;
    std::unique_ptr<Monitor> monitor;
    int steps = 0;
    std::vector<unsigned> announced;
};

} // namespace vindeltest
