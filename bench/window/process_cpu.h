#pragma once
// CPU time of a running process, all its threads, in seconds (from the scheduler's own
// nanosecond counts), and its peak resident memory.
#include <sys/types.h>

namespace zomp::bench {

double cpuSeconds(pid_t pid);
long peakKilobytes(pid_t pid);  // VmHWM; 0 when unknown

}  // namespace zomp::bench
