// The simulated i1d3 instrument program. It reads its desk from the file
// named by SIMDESK_FILE (state files where the stand-in keeps them), takes
// the desk's first sensor of type "i1d3", and answers the line protocol on
// its standard input and output. A reading averages the
// light of a small disc at the centre of the X output that shows the
// sensor's monitor: each pixel through the output's CRTC ramps, the
// monitor's current state (from its state file) and the optical model.

#include "sim/monitor/simulated_desk.h"
#include "sim/sensor/i1d3_program.h"
#include "sim/sensor/monitor_light.h"
#include "x_screen.h"

#include <QFile>
#include <QJsonDocument>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

using namespace lumenvale::sim;

namespace {

struct Desk
{
    std::unique_ptr<SimulatedDesk> monitors;
    std::optional<DeskSensor> sensor;
    QString stateDir;
};

Desk loadDesk()
{
    Desk desk;
    const QString path = qEnvironmentVariable("SIMDESK_FILE");
    if (path.isEmpty())
        return desk;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "i1d3: cannot read %s\n", qPrintable(path));
        return desk;
    }
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QString error;
    const auto sensors = sensorsOfDesk(object, &error);
    if (!sensors) {
        std::fprintf(stderr, "i1d3: %s\n", qPrintable(error));
        return desk;
    }
    desk.monitors =
        SimulatedDesk::fromFile(path, qEnvironmentVariable("SIMDESK_STATE_DIR"), &error);
    if (!desk.monitors) {
        // A desk the stand-in refuses holds no instrument either.
        std::fprintf(stderr, "i1d3: %s\n", qPrintable(error));
        return desk;
    }
    desk.sensor = firstSensorOfType(*sensors, QStringLiteral("i1d3"));
    desk.stateDir = desk.monitors->stateDir();
    return desk;
}

// The light at the sensor's place on its monitor.
std::optional<lumenvale::sim::optics::Tristimulus> displayLight(Desk &desk)
{
    if (!desk.monitors || !desk.sensor)
        return std::nullopt;
    for (const SimulatedDesk::Placement &p : desk.monitors->placements()) {
        if (p.name != desk.sensor->monitor || !p.monitor)
            continue;
        QString error;
        const auto sample = sampleOutput(p.output, desk.sensor->discRadius, &error);
        if (!sample || sample->pixels.empty()) {
            std::fprintf(stderr, "i1d3: %s\n", qPrintable(error));
            return std::nullopt;
        }
        p.monitor->reloadState();
        optics::MonitorLight light = monitorLight(*p.monitor);
        light.videoCardRamp = sample->ramp;
        // The sensor sums the light of the disc; equal pixels give equal light.
        std::map<std::array<std::uint8_t, 3>, int> counts;
        for (const auto &pixel : sample->pixels)
            ++counts[pixel];
        optics::Tristimulus sum;
        for (const auto &[pixel, count] : counts) {
            const optics::Tristimulus t =
                optics::emittedLight(light, {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0});
            sum.X += t.X * count;
            sum.Y += t.Y * count;
            sum.Z += t.Z * count;
        }
        const double n = double(sample->pixels.size());
        return optics::Tristimulus {sum.X / n, sum.Y / n, sum.Z / n};
    }
    std::fprintf(stderr, "i1d3: the sensor lies on no monitor of the desk\n");
    return std::nullopt;
}

void write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main()
{
    Desk desk = loadDesk();
    const QString statePath =
        desk.sensor ? sensorStatePath(desk.stateDir, desk.sensor->name) : QString();
    I1d3Program program(
        desk.sensor, statePath, [&desk] { return displayLight(desk); },
        [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });

    write(program.banner());
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        bool quit = false;
        write(program.answer(QByteArray(buffer), quit));
        if (quit)
            break;
    }
    return 0;
}
