/*
 * Runs a line through the shell, reads its output to the end before collecting the exit code, and
 * quotes words for such a line.
 */
#include "command.h"

#include <sys/wait.h>

#include <cstdio>

namespace zomp::testing {

CommandResult runCommand(const std::string& line) {
  CommandResult result;
  FILE* pipe = popen((line + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code, so -1 stays.
  if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::string quoted(const std::string& text) {
  std::string out = "'";
  // A quote closes the string, adds an escaped quote and reopens it.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace zomp::testing
