#pragma once
// SIGINT and SIGTERM ask the program to end; the handler only raises a flag, which the host
// acts on at its next poll.
namespace zomp::sdl {

void catchStopSignals();
bool stopRequested();

// While on, a stop signal ends the process at once with exit code 0: for waits that the
// program cannot interrupt and where nothing needs saving.
void endAtOnceOnStop(bool on);

}  // namespace zomp::sdl
