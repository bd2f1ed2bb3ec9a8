/*
 * Passes positive waits to the sleeper and defines the trace level, initially 3.
 */
#include "services/wait_ms.h"

#include "display/ddc/sleeper.h"

int verbosity = 3;

void WaitMS(int ms)
{
    if (ms > 0)
        lumenvale::sleeper().sleepMs(ms);
}
