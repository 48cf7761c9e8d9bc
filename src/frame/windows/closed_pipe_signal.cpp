#include "frame/closed_pipe_signal.h"

namespace zomp {

// Windows has no such signal: a write to a pipe whose reader has gone simply fails.
void ignoreClosedPipeSignal() {}

}  // namespace zomp
