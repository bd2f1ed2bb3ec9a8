/*
 * Loads the simulated desk and works out the light one of its sensors sees. A program calls
 * loadInstrumentDesk once, then hands the same desk to lightAtSensor for each reading. A reading
 * samples the X output afresh, rereads the monitor's state and averages the modelled light over
 * the disc. Failures come back as a desk without monitors or as nullopt, which callers have to
 * test for.
 */
#include "instrument_desk.h"

#include "sim/sensor/monitor_light.h"
#include "x_screen.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdio>
#include <map>

namespace lumenvale::sim {

namespace {

// With SIMDESK_READINGS_LOG naming a file, every reading appends one line to
// it: the output and each distinct pixel of the disc as rrggbb, so a test can
// tell which patch the sensor saw.
void logReading(const QString &output, const std::map<std::array<std::uint8_t, 3>, int> &counts)
{
    const QString path = qEnvironmentVariable("SIMDESK_READINGS_LOG");
    if (path.isEmpty())
        return;
    QByteArray line = output.toUtf8();
    for (const auto &entry : counts) {
        const auto &pixel = entry.first;
        // The map yields each colour once, in ascending order and without its count: a disc
        // holding only {255, 0, 16} adds " ff0010".
        line += ' ';
        line += QByteArray(reinterpret_cast<const char *>(pixel.data()), 3).toHex();
    }
    line += '\n';
    // Opened anew for each reading, so a log removed between readings starts again; if it cannot
    // be opened, the reading goes on unlogged.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line);
}

} // namespace

InstrumentDesk loadInstrumentDesk(const char *program)
{
    InstrumentDesk desk;
    const QString path = qEnvironmentVariable("SIMDESK_FILE");
    if (path.isEmpty())
        return desk;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", program, qPrintable(path));
        return desk;
    }
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QString error;
    const auto sensors = sensorsOfDesk(object, &error);
    if (!sensors) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
        return desk;
    }
    // The monitors are loaded before the sensors are stored, so a desk that fails here returns
    // with no sensors either.
    desk.monitors =
        SimulatedDesk::fromFile(path, qEnvironmentVariable("SIMDESK_STATE_DIR"), &error);
    if (!desk.monitors) {
        // A desk the stand-in refuses holds no instrument either.
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
        return desk;
    }
    desk.sensors = *sensors;
    desk.stateDir = desk.monitors->stateDir();
    return desk;
}

std::optional<optics::Tristimulus> lightAtSensor(InstrumentDesk &desk, const DeskSensor &sensor,
                                                 const char *program)
{
    if (!desk.monitors)
        return std::nullopt;
    for (const SimulatedDesk::Placement &p : desk.monitors->placements()) {
        if (p.name != sensor.monitor || !p.monitor)
            continue;
        QString error;
        const auto sample = sampleOutput(p.output, sensor.discRadius, &error);
        if (!sample || sample->pixels.empty()) {
            std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
            return std::nullopt;
        }
        // Has to precede monitorLight, which would otherwise work from the state of an earlier
        // reading.
        p.monitor->reloadState();
        optics::MonitorLight light = monitorLight(*p.monitor);
        light.videoCardRamp = sample->ramp;
        // The sensor sums the light of the disc; equal pixels give equal light.
        std::map<std::array<std::uint8_t, 3>, int> counts;
        // The model then runs once per distinct colour: a disc of 300 equal pixels needs one
        // emittedLight call.
        for (const auto &pixel : sample->pixels)
            ++counts[pixel];
        logReading(p.output, counts);
        optics::Tristimulus sum;
        for (const auto &[pixel, count] : counts) {
            const optics::Tristimulus t =
                optics::emittedLight(light, {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0});
            sum.X += t.X * count;
            sum.Y += t.Y * count;
            sum.Z += t.Z * count;
        }
        // Not zero, as an empty sample has returned above. Three pixels with Y 100 and one with Y
        // 20 give 320 / 4 = 80.
        const double n = double(sample->pixels.size());
        return optics::Tristimulus {sum.X / n, sum.Y / n, sum.Z / n};
    }
    std::fprintf(stderr, "%s: the sensor lies on no monitor of the desk\n", program);
    return std::nullopt;
}

} // namespace lumenvale::sim
