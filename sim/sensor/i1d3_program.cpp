#include "sim/sensor/i1d3_program.h"

#include <algorithm>

namespace lumenvale::sim {

namespace {

const QByteArray kPrompt = QByteArrayLiteral("Command:");
constexpr int kStatusOk = 0;
constexpr int kStatusNoDevice = -1;
constexpr int kStatusBadCommand = -2;
constexpr int kStatusNoLight = 3;
constexpr int kLedFlashing = -1;
constexpr int kLedMaximum = 100;

QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 4);
}

} // namespace

I1d3Program::I1d3Program(std::optional<DeskSensor> sensor, QString statePath,
                         DisplayLight displayLight, Sleep sleep)
    : m_sensor(std::move(sensor))
    , m_statePath(std::move(statePath))
    , m_displayLight(std::move(displayLight))
    , m_sleep(std::move(sleep))
{
    if (m_sensor)
        m_noise = std::make_unique<optics::SeededNoise>(m_sensor->noiseSeed, m_sensor->noiseSigma);
}

QByteArray I1d3Program::banner() const
{
    QByteArray text = QByteArrayLiteral("Simulated i1d3 instrument program\n");
    if (!m_sensor)
        text += QByteArrayLiteral("no instrument found\n");
    return text + kPrompt + '\n';
}

QByteArray I1d3Program::reply(int status, const QByteArray &body) const
{
    return QByteArrayLiteral("Status: ") + QByteArray::number(status) + '\n' + body + kPrompt;
}

SensorState I1d3Program::state() const
{
    if (auto stored = SensorState::load(m_statePath))
        return *stored;
    SensorState initial;
    if (m_sensor)
        initial.selector = m_sensor->selector;
    return initial;
}

void I1d3Program::store(const SensorState &state) const
{
    state.save(m_statePath);
}

optics::Tristimulus I1d3Program::sensed(const optics::Tristimulus &light)
{
    return m_noise->apply(throughErrorMatrix(*m_sensor, light));
}

QByteArray I1d3Program::answer(const QByteArray &rawLine, bool &quit)
{
    QByteArray line = rawLine;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    quit = false;
    if (line == "q") {
        quit = true;
        return QByteArrayLiteral("Status: 0\n");
    }
    if (!m_sensor)
        return reply(kStatusNoDevice);

    if (line == "i")
        return reply(kStatusOk, "i1Display 3 " + m_sensor->serial.toLatin1() + '\n');
    if (line == "n")
        return reply(kStatusOk, QByteArray::number(m_sensor->modelNumber) + '\n');
    if (line == "s")
        return reply(kStatusOk, m_sensor->serial.toLatin1() + '\n');
    if (line == "p")
        return reply(kStatusOk, QByteArray::number(state().selector) + '\n');
    if (line == "m") {
        m_sleep(m_sensor->measuringTimeMs);
        const auto light = m_displayLight ? m_displayLight() : std::nullopt;
        if (!light)
            return reply(kStatusNoLight);
        const optics::Tristimulus t = sensed(*light);
        return reply(kStatusOk, number(t.X) + ' ' + number(t.Y) + ' ' + number(t.Z) + '\n');
    }
    if (line == "a") {
        m_sleep(m_sensor->measuringTimeMs);
        const optics::Tristimulus lux = m_noise->apply({0, m_sensor->ambientLux, 0});
        // Luminance first, then y before x.
        return reply(kStatusOk,
                     number(lux.Y) + ' ' + number(m_sensor->ambientY) + ' '
                         + number(m_sensor->ambientX) + '\n');
    }
    if (line.startsWith('f')) {
        SensorState s = state();
        if (line == "ff") {
            s.led = kLedFlashing;
        } else {
            bool ok = false;
            const int level = line.mid(1).toInt(&ok);
            if (!ok)
                return reply(kStatusBadCommand);
            s.led = std::clamp(level, 0, kLedMaximum);
        }
        store(s);
        return reply(kStatusOk);
    }
    if (line.startsWith('t') || line.startsWith('g')) {
        SensorState s = state();
        bool ok = false;
        if (line.startsWith('t'))
            s.t = line.mid(1).toInt(&ok);
        else
            s.g = line.mid(1).toDouble(&ok);
        if (!ok)
            return reply(kStatusBadCommand);
        store(s);
        return reply(kStatusOk);
    }
    return reply(kStatusBadCommand);
}

} // namespace lumenvale::sim
