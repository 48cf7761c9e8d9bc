#pragma once
// What the benchmarks measure a run by: the wall-clock time of a command, and the time of play
// a recording holds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/replay/recording.h"

namespace zomp::bench {

// Seconds the command takes, start to exit; a failing command is named on the standard error.
inline double secondsOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds of play a recording holds, as its clock answers and pace marks tell them.
inline double playedSeconds(const replay::Recording& r) {
  long long hundredths = 0;
  int known = r.startClock;
  for (const replay::Event& e : r.events) {
    if (e.kind != replay::Kind::clock && e.kind != replay::Kind::pace) continue;
    hundredths += replay::dayStep(known, e.value);
    known = e.value;
  }
  return hundredths / 100.0;
}

}  // namespace zomp::bench
