#pragma once

// A recording sleeper with a virtual clock, for in-process tests.
//
// It is the program's sleeper (every lumenvale::sleeper().sleepMs() is
// recorded instead of slept, and moves the virtual time on) and the desk's
// clock (the simulated monitors read the same virtual time). So a test proves
// that the program's waits are long enough for the monitor, and a run whose
// waits add up to minutes takes no time.
//
//     lumenvale::sim::RecordingSleeper clock;
//     lumenvale::sim::RecordingSleeper::Scope scope(clock, desk.get());
//     ... run the code under test ...
//     QCOMPARE(clock.waits(), (std::vector<int> {50, 50, 200}));
//     QCOMPARE(clock.totalWaitMs(), 300);
//
// Header only; a test that includes it links lumenvale_ddc (for the sleeper
// seam) and lumenvale_sim_monitor.

#include "display/ddc/sleeper.h"
#include "sim/monitor/desk_clock.h"
#include "sim/monitor/simulated_desk.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <vector>

namespace lumenvale::sim {

class RecordingSleeper : public lumenvale::Sleeper, public DeskClock
{
public:
    // Installs the clock as the process's sleeper and as the desk's clock for
    // the scope's lifetime (desk may be null), then restores the system sleeper.
    class Scope
    {
    public:
        Scope(RecordingSleeper &clock, SimulatedDesk *desk = nullptr)
            : m_desk(desk)
        {
            lumenvale::setSleeper(&clock);
            if (m_desk)
                m_desk->setClock(&clock);
        }
        ~Scope()
        {
            if (m_desk)
                m_desk->setClock(nullptr);
            lumenvale::setSleeper(nullptr);
        }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        SimulatedDesk *m_desk;
    };

    // lumenvale::Sleeper: the program waits.
    void sleepMs(int ms) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_waits.push_back(ms);
        }
        if (ms > 0)
            m_nowUs += std::int64_t(ms) * 1000;
    }
    long long monotonicMicroseconds() override { return m_nowUs; }

    // DeskClock: the monitors read the same time; a device wait moves it on
    // without being recorded as a wait of the program.
    std::int64_t nowUs() override { return m_nowUs; }
    void passUs(std::int64_t us) override
    {
        if (us > 0) {
            m_nowUs += us;
            m_devicePassedUs += us;
        }
    }

    // The test lets time pass (the user waits, the screen warms up).
    void advanceMs(std::int64_t ms) { m_nowUs += ms * 1000; }

    // The waits the program asked for, in order, in milliseconds.
    std::vector<int> waits() const
    {
        std::lock_guard lock(m_mutex);
        return m_waits;
    }
    long long totalWaitMs() const
    {
        std::lock_guard lock(m_mutex);
        return std::accumulate(m_waits.begin(), m_waits.end(), 0LL);
    }
    // Time that passed while a simulated device kept the program waiting.
    std::int64_t devicePassedUs() const { return m_devicePassedUs; }
    void clearWaits()
    {
        std::lock_guard lock(m_mutex);
        m_waits.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_waits;
    std::atomic<std::int64_t> m_nowUs {0};
    std::atomic<std::int64_t> m_devicePassedUs {0};
};

} // namespace lumenvale::sim
