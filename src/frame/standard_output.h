#pragma once
// What the hosts write to standard output: the lines of the game's console, and --version.
// A write there that fails (a pipe whose reader has gone, a full disk) loses them, and that is
// an error of the run: StandardOutputLost, which ends the program as any other error does, its
// replay's folder removed and its recording kept. Where no standard output is open at all (a
// windowed program on Windows, a program started with it closed) nobody asked for the lines,
// and nothing is lost.
#include <stdexcept>
#include <string_view>

namespace zomp {

struct StandardOutputLost : std::runtime_error {
  using std::runtime_error::runtime_error;  // "cannot write the standard output: Broken pipe"
};

// Writes and flushes `text`; throws StandardOutputLost when it did not get out.
void writeStandardOutput(std::string_view text);

// For a program whose whole work is one text (--version): 0 once it is written, otherwise 2
// after "PROGRAM: cannot write the standard output: why" on standard error.
int printOnly(std::string_view program, std::string_view text);

}  // namespace zomp
