#pragma once

// The one clock through which the display-control stack waits. Every fixed
// delay of the transport and command layers goes through here, so tests can
// substitute a clock that records the waits instead of sleeping; the bus
// clock measurement reads the time through it as well.

namespace lumenvale {

class Sleeper
{
public:
    virtual ~Sleeper() = default;
    virtual void sleepMs(int ms) = 0;
    // A monotonic clock in microseconds for the few places that time the bus;
    // negative when it cannot be read. The default reads the system clock.
    virtual long long monotonicMicroseconds();
};

// The sleeper in use; by default the system one (a plain sleep of the
// calling thread).
Sleeper &sleeper();

// Replaces the sleeper; nullptr restores the system one. Returns the previous
// one (nullptr when it was the system sleeper).
Sleeper *setSleeper(Sleeper *replacement);

} // namespace lumenvale
