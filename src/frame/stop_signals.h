#pragma once
// SIGINT, SIGTERM and SIGHUP ask the program to end; the handler only notes the signal, which
// the host acts on at its next question, so that the program ends as it would when closed:
// the table saved during play, a replay's folder removed.
#include <atomic>

namespace zomp {

void catchStopSignals();

namespace stopping {
// Set by the handler: a lock-free atomic, which a signal handler may store to.
inline std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free);
}  // namespace stopping

// The number of the signal that asked the program to end, or 0. Asked at every question.
inline int stopRequested() {
  return stopping::requested.load(std::memory_order_relaxed);
}

}  // namespace zomp
