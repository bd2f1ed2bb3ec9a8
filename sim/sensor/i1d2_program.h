#pragma once

// The simulated i1d2 instrument program's side of the line protocol. It has
// no prompt: each reply, "Status: N" and its lines, is written in one burst
// and the program then waits for the next command. "e" and "a" choose what
// "m" measures (the screen, or the room's light as X Y Z), "c" and "l" the
// screen type; both are kept in the sensor's state file. On a desk without
// an i1d2 the program says so in its banner and ends.

#include "sim/sensor/simulated_instrument.h"

namespace lumenvale::sim {

class I1d2Program : public LineProgram
{
public:
    using LineProgram::LineProgram;

    QByteArray banner() const override;
    bool endsAfterBanner() const override { return !sensor(); }
    QByteArray answer(const QByteArray &line, bool &quit) override;

private:
    static QByteArray reply(int status, const QByteArray &body = QByteArray());
};

} // namespace lumenvale::sim
