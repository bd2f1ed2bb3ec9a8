// The simulated instrument programs "i1d3" and "i1d2": one program, whose
// personality is the name it is started under. It reads its desk from the
// file named by SIMDESK_FILE, takes the desk's first sensor of its own type,
// and answers the line protocol on its standard input and output. The time
// it spends on an answer, its measuring time aside, goes on the desk's
// meters (sim/monitor/desk_meters.h).

#include "instrument_desk.h"
#include "sim/monitor/desk_meters.h"
#include "sim/sensor/i1d2_program.h"
#include "sim/sensor/i1d3_program.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace lumenvale::sim;

namespace {

void write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

using Clock = std::chrono::steady_clock;

std::int64_t nanosecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

} // namespace

int main(int, char **argv)
{
    const Clock::time_point started = Clock::now();
    const char *slash = std::strrchr(argv[0], '/');
    const bool i1d2 = std::strcmp(slash ? slash + 1 : argv[0], "i1d2") == 0;
    const char *name = i1d2 ? "i1d2" : "i1d3";

    InstrumentDesk desk = loadInstrumentDesk(name);
    const auto sensor = firstSensorOfType(desk.sensors, QString::fromLatin1(name));
    const QString statePath = sensor ? sensorStatePath(desk.stateDir, sensor->name) : QString();
    auto light = [&desk, &sensor, name] {
        return sensor ? lightAtSensor(desk, *sensor, name) : std::nullopt;
    };
    std::int64_t sleptNs = 0;
    auto sleep = [&sleptNs](int ms) {
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        sleptNs += nanosecondsSince(start);
    };
    std::unique_ptr<LineProgram> program;
    if (i1d2)
        program = std::make_unique<I1d2Program>(sensor, statePath, light, sleep);
    else
        program = std::make_unique<I1d3Program>(sensor, statePath, light, sleep);

    DeskMeters meters;
    if (!desk.stateDir.isEmpty())
        meters.open(desk.stateDir);
    write(program->banner());
    meters.addSimulatorNs(nanosecondsSince(started));
    if (program->endsAfterBanner())
        return 1;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        bool quit = false;
        const Clock::time_point asked = Clock::now();
        sleptNs = 0;
        write(program->answer(QByteArray(buffer), quit));
        meters.addSimulatorNs(nanosecondsSince(asked) - sleptNs);
        if (quit)
            break;
    }
    return 0;
}
