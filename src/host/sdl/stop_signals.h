#pragma once
// SIGINT and SIGTERM ask the program to end; the handler only raises a flag, which the host
// acts on at its next poll.
namespace zomp::sdl {

void catchStopSignals();
bool stopRequested();

}  // namespace zomp::sdl
