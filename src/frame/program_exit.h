#pragma once
// Ending the program: exitProgram unwinds to the host's main with the exit code, so that
// every resource is released on the way and tests can watch the end.
#include <functional>

namespace zomp {

struct ProgramExit {
  int code;
};

[[noreturn]] void exitProgram(int code);

// A last task before a forced end (window closed, signal): the game registers the save of
// its high-score table while play runs, and clears it when play ends.
void setForcedEndTask(std::function<void()> task);

// Ends the program at once with exit code 0, after the forced-end task if one is set.
[[noreturn]] void endProgramNow();

}  // namespace zomp
