#pragma once

// The time of a simulated desk. Simulated devices read it to know how long
// ago something happened (a request, a gain change, a reset), so a program
// that does not wait long enough sees what a real device would show it.
// In-process tests give the desk the clock of their recording sleeper
// (sim/monitor/recording_sleeper.h); under the preloaded stand-in the desk
// clock is the system's monotonic clock or, with SIMDESK_CLOCK=virtual, a
// counter shared by every program on the desk.

#include <cstdint>

namespace lumenvale::sim {

class DeskClock
{
public:
    virtual ~DeskClock() = default;

    // Monotonic desk time in microseconds.
    virtual std::int64_t nowUs() = 0;

    // A device keeps its caller waiting (a USB read waiting for its input
    // report): the desk time moves on by this much, in real time or not.
    virtual void passUs(std::int64_t us) = 0;
};

} // namespace lumenvale::sim
