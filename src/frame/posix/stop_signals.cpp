#include "frame/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace zomp {
namespace {

extern "C" void onStopSignal(int number) {
  stopping::requested.store(number, std::memory_order_relaxed);
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked console read returns to look at the flag
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace zomp
