#pragma once

// The simulated i1d3 instrument program's side of the line protocol: the
// banner, and the answer to each command line, every one ending with the
// prompt "Command:" (after the banner on a line of its own, after a reply
// without a line break, as a program waiting for input writes it). A reading
// is the light at the sensor's place through the sensor's own error. With no
// i1d3 on the desk the program still answers, with a negative status.

#include "sim/sensor/simulated_instrument.h"

namespace lumenvale::sim {

class I1d3Program : public LineProgram
{
public:
    using LineProgram::LineProgram;

    QByteArray banner() const override;
    QByteArray answer(const QByteArray &line, bool &quit) override;

private:
    QByteArray reply(int status, const QByteArray &body = QByteArray()) const;
};

} // namespace lumenvale::sim
