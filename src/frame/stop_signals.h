#pragma once
// SIGINT, SIGTERM and SIGHUP ask the program to end; the handler only notes the signal, which
// the host acts on at its next question, so that the program ends as it would when closed:
// the table saved during play, a replay's folder removed.
namespace zomp {

void catchStopSignals();
// The number of the signal that asked the program to end, or 0.
int stopRequested();

}  // namespace zomp
