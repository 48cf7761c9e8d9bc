#pragma once
// The exit code with which a piece of the program stops (exitProgram, a run-time error), or
// noExit when it returns normally.
#include <functional>

#include "frame/program_exit.h"

namespace zomp::testing {

inline constexpr int noExit = -1;

inline int exitCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramExit& end) {
    return end.code;
  }
  return noExit;
}

}  // namespace zomp::testing
