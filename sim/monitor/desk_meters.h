#pragma once

// What the simulated desk costs the programs on it, for benchmarks: counters
// in a small file of the state folder (".meters": two 64-bit numbers of
// nanoseconds) that every program on the desk maps and adds to. The first
// is the time spent in the simulator's own code (the stand-in's answers,
// the simulated instruments' work), the second the time the desk's devices
// kept their callers waiting as real devices do (a USB read waiting for its
// report or its time-out), which a program cannot do without.

#include <QString>

#include <cstdint>
#include <optional>

namespace lumenvale::sim {

class DeskMeters
{
public:
    struct Reading
    {
        std::int64_t simulatorNs = 0;
        std::int64_t deviceWaitNs = 0;
    };

    DeskMeters() = default;
    ~DeskMeters();
    DeskMeters(const DeskMeters &) = delete;
    DeskMeters &operator=(const DeskMeters &) = delete;

    // Maps the counters of the desk whose state folder this is, made (with
    // the folder) when there are none. False when they cannot be.
    bool open(const QString &stateDir);
    bool isOpen() const { return m_counters != nullptr; }

    void addSimulatorNs(std::int64_t ns);
    void addDeviceWaitNs(std::int64_t ns);
    Reading reading() const;

    // The counters of a state folder as they stand; nullopt when there are none.
    static std::optional<Reading> read(const QString &stateDir);

private:
    std::int64_t *m_counters = nullptr;
};

} // namespace lumenvale::sim
