#pragma once
// The program's state as at load, in one place: whatever runs the program more than once in
// one process (the unit tests, the fuzz targets, the long-play robots) calls this first, so
// that no module's state carries over from one run to the next.
namespace zomp {

// Puts back every module's state as it stands when the program is loaded: the console
// streams' error flags, the cursor flag,
// the file check, the file-service status, the heap and picture bank, the drawing settings,
// the random generator, the forced-end task, the play watcher and the game globals.
void resetProgramState();

}  // namespace zomp
