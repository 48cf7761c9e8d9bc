#pragma once
// The program's state as at load, in one place: whatever runs the program more than once in
// one process (the unit tests, the fuzz targets, the long-play robots) calls this first, so
// that no module's state carries over from one run to the next.
#include <vector>

namespace zomp {

// Puts back every module's state as it stands when the program is loaded: each entry of
// programStateResets(), in order.
void resetProgramState();

// One module's state put back as at load.
struct StateReset {
  const char* module;  // what it puts back, in words ("the heap")
  void (*reset)();
};

// Every module that keeps state between calls, once: the console streams' error flags, the
// cursor flag, the file check, the file-service status, the picture bank and the heap, the
// drawing settings, the random generator, the forced-end task, the game loop's record, the
// play watcher and the board. A module that gains state gets its line here.
const std::vector<StateReset>& programStateResets();

}  // namespace zomp
