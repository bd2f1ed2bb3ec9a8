#pragma once

// What the benchmark programs share: a sleeper that sleeps for real and adds
// up the waits the program asks for, what the simulated desk costs over a
// stretch of the run, and how they give up.

#include "display/ddc/sleeper.h"
#include "sim/monitor/desk_meters.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace bench {

// Sleeps for real and adds up what the program asked for.
class CountingSleeper : public lumenvale::Sleeper
{
public:
    void sleepMs(int ms) override
    {
        if (ms <= 0)
            return;
        total += ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    std::atomic<long long> total {0};
};

// The desk's meters (sim/monitor/desk_meters.h) from start() on: the time
// the simulated desk spent in its own code, in every program on it, and the
// time its devices kept the program waiting as real ones would.
class DeskCost
{
public:
    explicit DeskCost(QString stateDir)
        : m_stateDir(std::move(stateDir))
    { }
    void start() { m_start = now(); }
    double simulatorMs() const { return double(now().simulatorNs - m_start.simulatorNs) / 1e6; }
    double deviceWaitMs() const { return double(now().deviceWaitNs - m_start.deviceWaitNs) / 1e6; }

private:
    lumenvale::sim::DeskMeters::Reading now() const
    {
        return lumenvale::sim::DeskMeters::read(m_stateDir)
            .value_or(lumenvale::sim::DeskMeters::Reading {});
    }
    QString m_stateDir;
    lumenvale::sim::DeskMeters::Reading m_start;
};

// Says why `program` cannot go on; the exit status for it.
inline int fail(const char *program, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", program, what);
    std::fflush(stderr);
    return 2;
}

} // namespace bench
