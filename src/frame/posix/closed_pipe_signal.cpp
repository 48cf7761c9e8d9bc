/*
 * With SIGPIPE ignored, writing to a closed pipe fails with EPIPE instead of ending the process.
 */
#include "frame/closed_pipe_signal.h"

#include <csignal>

namespace zomp {

void ignoreClosedPipeSignal() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace zomp
