#pragma once

// The simulated i1d3 instrument program's side of the line protocol: the
// banner, and the answer to each command line, every one ending with the
// prompt "Command:" (after the banner on a line of its own, after a reply
// without a line break, as a program waiting for input writes it). A reading
// is the light at the sensor's place through the sensor's own error. With no
// i1d3 on the desk the program still answers, with a negative status.

#include "sim/optics/optical_model.h"
#include "sim/sensor/desk_sensor.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumenvale::sim {

class I1d3Program
{
public:
    // The light at the sensor's place; nullopt when it cannot be seen.
    using DisplayLight = std::function<std::optional<optics::Tristimulus>()>;
    using Sleep = std::function<void(int ms)>;

    I1d3Program(std::optional<DeskSensor> sensor, QString statePath, DisplayLight displayLight,
                Sleep sleep);

    QByteArray banner() const;
    // The reply to one command line, prompt included; quit is set on "q".
    QByteArray answer(const QByteArray &line, bool &quit);

    // The sensor's state as the state file holds it (the desk's start state
    // when there is none yet).
    SensorState state() const;

private:
    QByteArray reply(int status, const QByteArray &body = QByteArray()) const;
    void store(const SensorState &state) const;
    optics::Tristimulus sensed(const optics::Tristimulus &light);

    std::optional<DeskSensor> m_sensor;
    QString m_statePath;
    DisplayLight m_displayLight;
    Sleep m_sleep;
    std::unique_ptr<optics::SeededNoise> m_noise;
};

} // namespace lumenvale::sim
