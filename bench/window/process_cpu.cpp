/*
 * Both figures are read from text files under /proc at the moment of the call, so the CPU time
 * used over a stretch is the difference between two calls.
 */
#include "process_cpu.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace zomp::bench {

double cpuSeconds(pid_t pid) {
  namespace fs = std::filesystem;
  long long nanoseconds = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream in(task.path() / "schedstat");
    long long running = 0;
    if (in >> running) nanoseconds += running;
  }
  return nanoseconds / 1e9;
}

long peakKilobytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    // stol skips the blanks after the label and stops at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

}  // namespace zomp::bench
