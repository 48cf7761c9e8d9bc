#include "host/sdl/stop_signals.h"

#include <csignal>

namespace zomp::sdl {
namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void onStopSignal(int) {
  requested = 1;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked console read returns to look at the flag
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool stopRequested() {
  return requested != 0;
}

}  // namespace zomp::sdl
