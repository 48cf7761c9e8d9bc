#include "frame/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace zomp {
namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void onStopSignal(int number) {
  requested = number;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked console read returns to look at the flag
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

int stopRequested() {
  return requested;
}

}  // namespace zomp
