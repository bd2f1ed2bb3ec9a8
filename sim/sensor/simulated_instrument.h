#pragma once

// What every simulated instrument shares: the desk sensor it stands for, its
// state file, the light at its place on the screen, its own error and noise,
// and the time a reading takes. The line programs (i1d2, i1d3) answer one
// command line at a time; the serial instrument (PR-655) works byte by byte.

#include "sim/optics/optical_model.h"
#include "sim/sensor/desk_sensor.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumenvale::sim {

// The room's light where the sensor lies: illuminance and chromaticity.
struct AmbientLight
{
    double lux = 0.0;
    double x = 0.0;
    double y = 0.0;
};

class SimulatedInstrument
{
public:
    // The light at the sensor's place; nullopt when it cannot be seen.
    using DisplayLight = std::function<std::optional<optics::Tristimulus>()>;
    using Sleep = std::function<void(int ms)>;

    SimulatedInstrument(std::optional<DeskSensor> sensor, QString statePath,
                        DisplayLight displayLight, Sleep sleep);
    virtual ~SimulatedInstrument();
    SimulatedInstrument(const SimulatedInstrument &) = delete;
    SimulatedInstrument &operator=(const SimulatedInstrument &) = delete;

    // The sensor's state as the state file holds it (the desk's start state
    // when there is none yet).
    SensorState state() const;

protected:
    const std::optional<DeskSensor> &sensor() const { return m_sensor; }
    void store(const SensorState &state) const;
    // The sensor's measuring time passes, then it reads the light at its
    // place through its own error and noise; nullopt when it sees nothing.
    std::optional<optics::Tristimulus> readDisplay();
    // The same for the room's light: the desk's, with noise on the illuminance.
    AmbientLight readAmbient();

private:
    std::optional<DeskSensor> m_sensor;
    QString m_statePath;
    DisplayLight m_displayLight;
    Sleep m_sleep;
    std::unique_ptr<optics::SeededNoise> m_noise;
};

// An instrument program spoken to in lines on its standard input and output.
class LineProgram : public SimulatedInstrument
{
public:
    using SimulatedInstrument::SimulatedInstrument;

    virtual QByteArray banner() const = 0;
    // True when the program found no instrument and ends after its banner.
    virtual bool endsAfterBanner() const { return false; }
    // The reply to one command line; quit is set when the program ends.
    virtual QByteArray answer(const QByteArray &line, bool &quit) = 0;

protected:
    // The line without its line break (and carriage return).
    static QByteArray command(const QByteArray &line);
    // Three numbers with four decimals, separated by single blanks, and a line break.
    static QByteArray readingLine(double a, double b, double c);
};

} // namespace lumenvale::sim
