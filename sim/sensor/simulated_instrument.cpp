/*
 * Turns the light at a desk sensor into readings and keeps its settings in a state file. state()
 * reads that file afresh on each call, and store() writes it. Both kinds of reading let the
 * measuring time pass first and share one noise source.
 */
#include "sim/sensor/simulated_instrument.h"

namespace lumenvale::sim {

SimulatedInstrument::SimulatedInstrument(std::optional<DeskSensor> sensor, QString statePath,
                                         DisplayLight displayLight, Sleep sleep)
    : m_sensor(std::move(sensor))
    , m_statePath(std::move(statePath))
    , m_displayLight(std::move(displayLight))
    , m_sleep(std::move(sleep))
{
    // The noise source exists exactly when there is a sensor, so the readers may dereference it
    // after checking m_sensor.
    if (m_sensor)
        m_noise = std::make_unique<optics::SeededNoise>(m_sensor->noiseSeed, m_sensor->noiseSigma);
}

SimulatedInstrument::~SimulatedInstrument() = default;

SensorState SimulatedInstrument::state() const
{
    if (auto stored = SensorState::load(m_statePath))
        return *stored;
    SensorState initial;
    if (m_sensor)
        initial.selector = m_sensor->selector;
    return initial;
}

void SimulatedInstrument::store(const SensorState &state) const
{
    // A program sends the same settings before every reading: a file that
    // holds them already is left as it is.
    if (const auto stored = SensorState::load(m_statePath); stored && *stored == state)
        return;
    state.save(m_statePath);
}

std::optional<optics::Tristimulus> SimulatedInstrument::readDisplay()
{
    if (!m_sensor)
        return std::nullopt;
    if (m_sleep)
        m_sleep(m_sensor->measuringTimeMs);
    // Sampled after the wait, so the reading shows the screen as it stands at the end of the
    // measuring time.
    const auto light = m_displayLight ? m_displayLight() : std::nullopt;
    if (!light)
        return std::nullopt;
    return m_noise->apply(throughErrorMatrix(*m_sensor, *light));
}

AmbientLight SimulatedInstrument::readAmbient()
{
    if (!m_sensor)
        return {};
    if (m_sleep)
        m_sleep(m_sensor->measuringTimeMs);
    // The illuminance goes through the noise as the Y of a tristimulus; the error matrix is not
    // applied.
    const double lux = m_noise->apply({0, m_sensor->ambientLux, 0}).Y;
    return {lux, m_sensor->ambientX, m_sensor->ambientY};
}

QByteArray LineProgram::command(const QByteArray &line)
{
    QByteArray c = line;
    while (c.endsWith('\n') || c.endsWith('\r'))
        c.chop(1);
    return c;
}

QByteArray LineProgram::readingLine(double a, double b, double c)
{
    auto number = [](double v) { return QByteArray::number(v, 'f', 4); };
    return number(a) + ' ' + number(b) + ' ' + number(c) + '\n';
}

} // namespace lumenvale::sim
