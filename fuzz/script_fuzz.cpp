// The zomp-script parser on arbitrary text: a script is either read whole, every command
// within its bounds, or refused with a ScriptError naming the line; nothing else happens.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/script/script.h"

namespace {

void stop(const char* what, int line) {
  std::fprintf(stderr, "script: %s (line %d)\n", what, line);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zomp::script;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<Command> commands;
  try {
    commands = parseScript(text);
  } catch (const ScriptError& error) {
    if (std::string(error.what()).rfind("script line ", 0) != 0)
      stop("an error without its line", 0);
    return 0;
  }
  int lastLine = 0;
  for (const Command& c : commands) {
    if (c.line < lastLine || c.line < 1) stop("commands out of the script's order", c.line);
    lastLine = c.line;
    if (c.op == Op::wait && (c.milliseconds < 0 || c.milliseconds > 86'400'000)) {
      stop("a wait outside 0 to 86400 seconds", c.line);
    }
    if (c.op == Op::press && (c.buttons < 0 || c.buttons > 7))
      stop("a button mask beyond 7", c.line);
    if ((c.op == Op::shot || c.op == Op::dump || c.op == Op::state) && c.file.empty()) {
      stop("a file command without its file", c.line);
    }
  }
  return 0;
}
