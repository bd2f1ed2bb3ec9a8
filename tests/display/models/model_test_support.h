#pragma once

// What the monitor-family tests share: one class bound to one simulated
// monitor on a desk whose clock is the fixture's event log (so the monitor
// sees the time the program's waits move on, enforces its DDC/CI timing and
// settles on it), stored results and targets built by hand, the progress a
// class reports, and where the monitor keeps its table entries.

#include "../desk_fixture.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"
#include "display/ddc_monitor.h"
#include "display/models/lcd_dravik_gelvar_series.h"
#include "display/models/lcd_kalvo.h"
#include "display/models/lcd_pemra.h"
#include "display/models/lcd_sefna_series.h"
#include "display/models/lcd_tursk_led.h"
#include "sim/monitor/desk_clock.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace modeltest {

using desktest::Bytes;

// The desk's clock is the fixture's event log.
class LogClock : public lumenvale::sim::DeskClock
{
public:
    explicit LogClock(desktest::EventLog &log)
        : m_log(log)
    { }
    std::int64_t nowUs() override { return m_log.now; }
    void passUs(std::int64_t us) override { m_log.now += us; }

private:
    desktest::EventLog &m_log;
};

inline std::unique_ptr<CDDCMonitor> makeMonitor(const QString &className)
{
    if (className == QLatin1String("Kalvo"))
        return std::make_unique<CDDCMonitor_LCDKalvo>();
    if (className == QLatin1String("Pemra"))
        return std::make_unique<CDDCMonitor_LCDPemra>();
    if (className == QLatin1String("Tursk"))
        return std::make_unique<CDDCMonitor_LCDTursk_LED>();
    if (className == QLatin1String("Sefna"))
        return std::make_unique<CDDCMonitor_LCDSefnaSeries>();
    if (className == QLatin1String("Dravik"))
        return std::make_unique<CDDCMonitor_LCDDravikGelvarSeries>();
    qFatal("no class %s", qPrintable(className));
}

// One monitor of a model on I2C with an object of a class bound to it.
class Bench
{
public:
    Bench(lumenvale::sim::MonitorModel model, const QString &className)
        : m_clock(fx.log)
    {
        fx.desk->setClock(&m_clock);
        sim = &fx.addI2c(std::move(model), QStringLiteral("m"), desktest::freshSerial("MD"));
        fx.scan();
        monitor = bindNew(className);
        steps = std::make_unique<QSignalSpy>(monitor.get(), &CDDCMonitor::Broadcast_MessageOut);
    }
    ~Bench()
    {
        steps.reset();
        monitor.reset();
        fx.desk->setClock(nullptr);
    }
    Bench(const Bench &) = delete;
    Bench &operator=(const Bench &) = delete;

    // Another object of the class on the same monitor, as a later program
    // run (the check at start-up) would make.
    std::unique_ptr<CDDCMonitor> bindNew(const QString &className)
    {
        auto object = makeMonitor(className);
        if (object->InitInterface(fx.port(QStringLiteral("m"))) != 0)
            qFatal("InitInterface");
        return object;
    }

    template<typename T>
    T &as()
    {
        return *static_cast<T *>(monitor.get());
    }

    // Progress since the last clear: the count announced last (message 2)
    // and the steps reported (message 1).
    int announced() const
    {
        int n = -1;
        for (const QList<QVariant> &args : *steps) {
            if (args.at(0).toUInt() == 2)
                n = args.at(1).toInt();
        }
        return n;
    }
    int reported() const
    {
        int n = 0;
        for (const QList<QVariant> &args : *steps)
            n += args.at(0).toUInt() == 1 ? 1 : 0;
        return n;
    }
    void clear()
    {
        steps->clear();
        fx.log.clear();
    }

    unsigned vcp(std::uint16_t code) const { return sim->state().vcp.at(code); }
    std::vector<Bytes> requests() const { return fx.log.requests(); }
    std::vector<int> waits() const { return fx.log.settleWaits(); }
    // What the monitor noticed and did not carry out (timing, refused writes).
    QString notes() const
    {
        QStringList out;
        for (const QString &note : sim->notes())
            out << note;
        return out.join(QLatin1Char('\n'));
    }

    desktest::DeskFixture fx;
    lumenvale::sim::SimulatedMonitor *sim = nullptr;
    std::unique_ptr<CDDCMonitor> monitor;
    std::unique_ptr<QSignalSpy> steps;

private:
    LogClock m_clock;
};

// The gain getter and setter of a channel (0 red, 1 green, 2 blue).
inline int readGain(CDDCMonitor &m, int channel, unsigned *current, unsigned *maximum)
{
    switch (channel) {
    case 0:
        return m.GetRedGain(current, maximum);
    case 1:
        return m.GetGreenGain(current, maximum);
    default:
        return m.GetBlueGain(current, maximum);
    }
}

inline int writeGain(CDDCMonitor &m, int channel, unsigned value)
{
    switch (channel) {
    case 0:
        return m.SetRedGain(&value);
    case 1:
        return m.SetGreenGain(&value);
    default:
        return m.SetBlueGain(&value);
    }
}

// --- requests --------------------------------------------------------------

inline Bytes pagedSet(unsigned code, unsigned value)
{
    return {0xC8, std::uint8_t(code >> 8), std::uint8_t(code), std::uint8_t(value >> 8),
            std::uint8_t(value)};
}

inline bool isPagedSetOf(const Bytes &r, unsigned code)
{
    return r.size() == 5 && r[0] == 0xC8 && r[1] == (code >> 8) && r[2] == (code & 0xFF);
}

inline bool isPagedGetOf(const Bytes &r, unsigned code)
{
    return r.size() == 3 && r[0] == 0xC6 && r[1] == (code >> 8) && r[2] == (code & 0xFF);
}

// The values written to a code, in order.
inline std::vector<unsigned> writesOf(const std::vector<Bytes> &requests, unsigned code)
{
    std::vector<unsigned> out;
    for (const Bytes &r : requests) {
        if (isPagedSetOf(r, code))
            out.push_back(r[3] * 256u + r[4]);
    }
    return out;
}

inline int countReadsOf(const std::vector<Bytes> &requests, unsigned code)
{
    return int(std::count_if(requests.begin(), requests.end(),
                             [code](const Bytes &r) { return isPagedGetOf(r, code); }));
}

inline int indexOf(const std::vector<Bytes> &requests, const Bytes &wanted, int from = 0)
{
    for (int i = from; i < int(requests.size()); ++i) {
        if (requests[std::size_t(i)] == wanted)
            return i;
    }
    return -1;
}

inline constexpr std::uint8_t kTableWrite = 0x05;
inline constexpr std::uint8_t kTableRead = 0x04;

// Start address and number of values of each gamma-table chunk written (or
// read, with kTableRead).
inline std::vector<std::pair<unsigned, unsigned>> tableChunks(const std::vector<Bytes> &requests,
                                                              std::uint8_t sub = kTableWrite)
{
    std::vector<std::pair<unsigned, unsigned>> out;
    for (const Bytes &r : requests) {
        if (r.size() >= 4 && r[0] == 0xC2 && r[1] == sub)
            out.emplace_back(r[2] * 256u + r[3],
                             sub == kTableWrite ? unsigned(r.size() - 4) / 2 : unsigned(r[4]));
    }
    return out;
}

// --- stored results and targets ------------------------------------------------

inline CTargetValue gammaTarget(double gamma = 2.2)
{
    CTargetValue t;
    t.gammaType = CTargetValue::GammaValue;
    t.gamma = gamma;
    return t;
}

inline CTargetValue nativeTarget()
{
    CTargetValue t;
    t.gammaType = CTargetValue::GammaNative;
    return t;
}

inline CTargetValue sRGBTarget()
{
    CTargetValue t = gammaTarget();
    t.colorGamutType = CTargetValue::ColorGamutSRGB;
    return t;
}

enum class TargetKind { Native, Gamma, SRGB };

inline CTargetValue targetOf(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Native:
        return nativeTarget();
    case TargetKind::SRGB:
        return sRGBTarget();
    default:
        return gammaTarget();
    }
}

struct Controls
{
    unsigned preset = 5;
    unsigned brightness = 63;
    unsigned contrast = 41;
    unsigned gains[3] = {210, 220, 230};
};

inline Controls controlsWithGains(unsigned red, unsigned green, unsigned blue)
{
    Controls c;
    c.gains[0] = red;
    c.gains[1] = green;
    c.gains[2] = blue;
    return c;
}

// A result as a calibration leaves it: the controls, measured responses of
// three different gammas (inverse curves 3 to 5), the target curve and the
// correction curves made from them, white 200 and black 0.1 cd/m2, a date.
inline CAdjustValue storedResult(const Controls &c, CTargetValue target)
{
    CAdjustValue r;
    r.valid = true;
    r.colorPresetNumber = quint16(c.preset);
    r.brightness = quint16(c.brightness);
    r.contrast = quint16(c.contrast);
    r.gainRed = quint16(c.gains[0]);
    r.gainGreen = quint16(c.gains[1]);
    r.gainBlue = quint16(c.gains[2]);
    r.calibrationDateTime = QDateTime(QDate(2024, 3, 5), QTime(10, 30));
    CColorValue &m = r.colorValue;
    m.uncorrectedWhite.Y = 200.0;
    m.uncorrectedBlack.Y = 0.1;
    const double inverseGamma[3] = {1 / 2.0, 1 / 2.2, 1 / 2.4};
    for (int ch = 0; ch < 3; ++ch) {
        CSpline &inverse = m.curves[CColorValue::kCurveInverse + ch];
        inverse.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
        inverse.SetSplineGamma(inverseGamma[ch]);
    }
    CTargetValue curveTarget =
        target.gammaType == CTargetValue::GammaNative ? gammaTarget() : target;
    (void)CreateTargetSpline(&m, &curveTarget, &m.curves[CColorValue::kCurveTarget]);
    (void)m.CreateCorrectionSplines(&curveTarget);
    return r;
}

inline double correctionAt(const CAdjustValue &r, int channel, double x)
{
    return r.colorValue.curves[CColorValue::kCurveCorrection + channel].GetYValX(x);
}

inline unsigned rounded(double v)
{
    return unsigned(v + 0.5);
}

// Table entries a test samples in each channel of n entries: both ends, the
// middle and a few between.
inline std::vector<unsigned> sampleIndexes(unsigned n)
{
    return {0, 1, n / 7, n / 3, n / 2, 2 * n / 3, n - 17, n - 2, n - 1};
}

// Compares the monitor's table at sampled entries with the expected value of
// entry i of channel c, where address(c, i) gives the table index.
inline bool tableMatches(const lumenvale::sim::SimulatedMonitor &sim, unsigned entries,
                         const std::function<unsigned(unsigned, unsigned)> &address,
                         const std::function<unsigned(unsigned, unsigned)> &expected,
                         QString *mismatch)
{
    const auto &table = sim.state().gammaTable;
    for (unsigned c = 0; c < 3; ++c) {
        for (unsigned i : sampleIndexes(entries)) {
            const unsigned a = address(c, i);
            const unsigned want = expected(c, i);
            if (a >= table.size() || table[a] != want) {
                *mismatch = QStringLiteral("channel %1 entry %2 (table %3): %4, expected %5")
                                .arg(c)
                                .arg(i)
                                .arg(a)
                                .arg(a < table.size() ? int(table[a]) : -1)
                                .arg(want);
                return false;
            }
        }
    }
    return true;
}

inline unsigned flatAddress(unsigned entries, unsigned c, unsigned i)
{
    return c * entries + i;
}

// A model file with its capability string changed.
inline lumenvale::sim::MonitorModel withCapability(lumenvale::sim::MonitorModel model,
                                                   const char *from, const char *to)
{
    if (!model.capabilities.contains(from))
        qFatal("capability string has no %s", from);
    model.capabilities.replace(from, to);
    return model;
}

inline lumenvale::sim::FaultRule faultOn(lumenvale::sim::FaultKind kind,
                                         lumenvale::sim::FaultMatch match, int times)
{
    lumenvale::sim::FaultRule rule;
    rule.kind = kind;
    rule.match = match;
    rule.times = times;
    return rule;
}

} // namespace modeltest

Q_DECLARE_METATYPE(modeltest::TargetKind)
