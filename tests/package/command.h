#pragma once
// Runs a shell command line and collects what it prints (standard output and error together).
#include <string>

namespace zomp::testing {

struct CommandResult {
  int status = -1;  // the exit code, or -1 when the command did not end normally
  std::string output;
};

CommandResult runCommand(const std::string& line);

// A path or word quoted for the shell.
std::string quoted(const std::string& text);

}  // namespace zomp::testing
