/*
 * Gives the display-control code a replaceable source of delays and time: sleeper() hands out the
 * replacement stored by setSleeper(), or else a system sleeper created on first use.
 */
#include "display/ddc/sleeper.h"

#include <chrono>
#include <thread>

namespace lumenvale {

long long Sleeper::monotonicMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

class SystemSleeper final : public Sleeper
{
public:
    void sleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

// Not owned: nothing here deletes it, so a replacement must stay alive while it is set.
Sleeper *s_replacement = nullptr;

// Never destroyed, so objects destroyed at exit may still wait through it.
Sleeper &systemSleeper()
{
    static Sleeper *const instance = new SystemSleeper;
    return *instance;
}

} // namespace

Sleeper &sleeper()
{
    return s_replacement ? *s_replacement : systemSleeper();
}

Sleeper *setSleeper(Sleeper *replacement)
{
    Sleeper *previous = s_replacement;
    s_replacement = replacement;
    return previous;
}

} // namespace lumenvale
