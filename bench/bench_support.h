#pragma once

// What the benchmark programs share: a sleeper that sleeps for real and adds
// up the waits the program asks for, and how they give up.

#include "display/ddc/sleeper.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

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

// Says why `program` cannot go on; the exit status for it.
inline int fail(const char *program, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", program, what);
    std::fflush(stderr);
    return 2;
}

} // namespace bench
