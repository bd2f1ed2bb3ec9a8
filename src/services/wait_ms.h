#pragma once

// Plain waits of the calling thread for the layers above the transport, and the
// process-wide trace level handed to the display-interface scan.

// Suspends the calling thread for ms milliseconds through the sleeper seam
// (lumenvale::sleeper()), so tests can record the wait instead of sleeping.
// Processes no events and tests no abort flag. Zero or less returns at once.
void WaitMS(int ms);

// The trace level of the display-interface scan.
extern int verbosity;
