#pragma once

// The simulated PR-655's side of the serial line, byte by byte. Out of
// remote mode it listens only for "PHOTO"; in remote mode it takes commands
// ended by a carriage return ("D111" model, "D110" serial number, "M2"
// measure and report X, Y, Z) and a "Q" at the start of a command leaves
// remote mode at once. Replies are a five-digit code and fields separated
// by commas, ended by a carriage return and a line feed. An "M2" takes the
// sensor's measuring time and reads the light at its place through its own
// error and noise. The desk entry may replace answers or silence them, and
// may make the instrument send bytes without end after a command.

#include "sim/sensor/simulated_instrument.h"

namespace lumenvale::sim {

class Pr655Device : public SimulatedInstrument
{
public:
    Pr655Device(DeskSensor sensor, QString statePath, DisplayLight displayLight, Sleep sleep);

    // One byte from the line; what the instrument sends back (often nothing).
    QByteArray receive(char byte);
    bool remoteMode() const { return m_remote; }
    // True while the instrument sends bytes without end: until the next byte
    // reaches it.
    bool streaming() const { return m_streaming; }

private:
    QByteArray answer(const QByteArray &command);
    QByteArray reply(const QByteArray &command, const QByteArray &own) const;

    QByteArray m_input;
    bool m_remote = false;
    bool m_streaming = false;
};

} // namespace lumenvale::sim
