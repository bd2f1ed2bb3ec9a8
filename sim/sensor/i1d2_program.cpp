/*
 * Answers one command line at a time with a status line and an optional body. The mode and
 * screen-type commands load the sensor's state, change one field and store it, and a later
 * measurement reads the mode back from there to choose between screen and room light. Quitting
 * works without an instrument; the other commands then get the no-device status.
 */
#include "sim/sensor/i1d2_program.h"

namespace lumenvale::sim {

namespace {

constexpr int kStatusOk = 0;
constexpr int kStatusNoDevice = -1;
constexpr int kStatusBadCommand = -2;
constexpr int kStatusNoLight = 3;
constexpr int kModeDisplay = 1;
constexpr int kModeAmbient = 2;

} // namespace

QByteArray I1d2Program::banner() const
{
    QByteArray text = QByteArrayLiteral("Simulated i1d2 instrument program\n");
    if (!sensor())
        text += QByteArrayLiteral("no instrument found\n");
    return text;
}

// The body must bring its own line feeds, since nothing is added after it.
QByteArray I1d2Program::reply(int status, const QByteArray &body)
{
    return QByteArrayLiteral("Status: ") + QByteArray::number(status) + '\n' + body;
}

QByteArray I1d2Program::answer(const QByteArray &rawLine, bool &quit)
{
    const QByteArray line = command(rawLine);
    quit = line == "q";
    if (quit)
        return reply(kStatusOk);
    if (!sensor())
        return reply(kStatusNoDevice);

    if (line == "i")
        return reply(kStatusOk, "i1Display 2 " + sensor()->serial.toLatin1() + '\n');
    if (line == "s")
        return reply(kStatusOk, sensor()->serial.toLatin1() + '\n');
    if (line == "e" || line == "a") {
        SensorState s = state();
        s.mode = line == "e" ? kModeDisplay : kModeAmbient;
        store(s);
        return reply(kStatusOk);
    }
    if (line == "c" || line == "l") {
        SensorState s = state();
        s.screen = line == "c" ? QStringLiteral("crt") : QStringLiteral("lcd");
        store(s);
        return reply(kStatusOk);
    }
    if (line == "m") {
        if (state().mode == kModeAmbient) {
            const AmbientLight light = readAmbient();
            const double Y = light.lux;
            // Scales the chromaticity so that Y equals the lux: 250 lux at (0.3457, 0.3585) gives
            // X of about 241.1 and Z of about 206.3. A y of 0 would divide by zero, so X and Z
            // become 0 while Y is kept.
            const double X = light.y > 0 ? light.x * Y / light.y : 0.0;
            const double Z = light.y > 0 ? (1.0 - light.x - light.y) * Y / light.y : 0.0;
            return reply(kStatusOk, readingLine(X, Y, Z));
        }
        const auto t = readDisplay();
        if (!t)
            return reply(kStatusNoLight);
        return reply(kStatusOk, readingLine(t->X, t->Y, t->Z));
    }
    return reply(kStatusBadCommand);
}

} // namespace lumenvale::sim
