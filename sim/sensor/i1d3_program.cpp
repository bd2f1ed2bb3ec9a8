/*
 * Answers one command line at a time with a status, an optional body and the prompt that tells the
 * reader the reply is complete. Measurements come from the base class's readings, while the LED
 * and screen-type commands change the stored sensor state. Without an instrument, commands other
 * than quit get the no-device status.
 */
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

} // namespace

QByteArray I1d3Program::banner() const
{
    QByteArray text = QByteArrayLiteral("Simulated i1d3 instrument program\n");
    if (!sensor())
        text += QByteArrayLiteral("no instrument found\n");
    return text + kPrompt + '\n';
}

// The body must end its own lines, or the prompt would run on from its last one.
QByteArray I1d3Program::reply(int status, const QByteArray &body) const
{
    return QByteArrayLiteral("Status: ") + QByteArray::number(status) + '\n' + body + kPrompt;
}

QByteArray I1d3Program::answer(const QByteArray &rawLine, bool &quit)
{
    const QByteArray line = command(rawLine);
    quit = false;
    if (line == "q") {
        quit = true;
        // Built by hand because reply would add a prompt, and no further command is awaited.
        return QByteArrayLiteral("Status: 0\n");
    }
    if (!sensor())
        return reply(kStatusNoDevice);

    if (line == "i")
        return reply(kStatusOk, "i1Display 3 " + sensor()->serial.toLatin1() + '\n');
    if (line == "n")
        return reply(kStatusOk, QByteArray::number(sensor()->modelNumber) + '\n');
    if (line == "s")
        return reply(kStatusOk, sensor()->serial.toLatin1() + '\n');
    if (line == "p")
        return reply(kStatusOk, QByteArray::number(state().selector) + '\n');
    if (line == "m") {
        const auto t = readDisplay();
        if (!t)
            return reply(kStatusNoLight);
        return reply(kStatusOk, readingLine(t->X, t->Y, t->Z));
    }
    if (line == "a") {
        const AmbientLight light = readAmbient();
        // Luminance first, then y before x.
        return reply(kStatusOk, readingLine(light.lux, light.y, light.x));
    }
    if (line.startsWith('f')) {
        SensorState s = state();
        // Tested before the number, as the second f would fail to parse. Flashing is reached only
        // this way: "f-1" is clamped to 0, and "f250" to 100. A bare "f" has no number and is
        // refused.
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
        // A failed conversion has already put 0 into the local copy, so returning before the store
        // keeps the last good value.
        if (!ok)
            return reply(kStatusBadCommand);
        store(s);
        return reply(kStatusOk);
    }
    return reply(kStatusBadCommand);
}

} // namespace lumenvale::sim
