/*
 * Ends the program by throwing ProgramExit. A forced end first takes out the registered task and
 * runs it, so a forced end raised inside that task finds none.
 */
#include "frame/program_exit.h"

#include <utility>

namespace zomp {
namespace {
std::function<void()> forcedEndTask;
}

void exitProgram(int code) {
  throw ProgramExit{code};
}

void setForcedEndTask(std::function<void()> task) {
  forcedEndTask = std::move(task);
}

void endProgramNow() {
  auto task = std::exchange(forcedEndTask, nullptr);  // never run twice
  if (task) task();
  exitProgram(0);
}

}  // namespace zomp
