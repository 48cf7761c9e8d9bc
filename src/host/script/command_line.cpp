#include "host/script/command_line.h"

#include <cstdio>
#include <iostream>

namespace zomp::script {
namespace {

bool parseClock(const std::string& text, long long& milliseconds) {
  int h, m, s;
  char tail;
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  milliseconds = ((h * 60 + m) * 60 + s) * 1000;
  return true;
}

}  // namespace

std::optional<CommandLine> readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--version" && args.size() == 1) {
      line.version = true;
    } else if (arg == "--clock") {
      if (++i >= args.size() || !parseClock(args[i], line.startMs)) return std::nullopt;
    } else if (arg == "--record" || arg == "--replay") {
      if (++i >= args.size()) return std::nullopt;
      (arg == "--record" ? line.recordFile : line.replayFile) = args[i];
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return std::nullopt;
    } else if (line.scriptFile.empty()) {
      line.scriptFile = arg;
    } else {
      return std::nullopt;
    }
  }
  if (line.replayFile && line.recordFile) return std::nullopt;
  return line;
}

int usage() {
  std::cerr << "usage: zomp-script [--clock HH:MM:SS] [--record FILE] [SCRIPT]\n"
               "       zomp-script --replay FILE [SCRIPT]\n"
               "       zomp-script --version\n";
  return 2;
}

}  // namespace zomp::script
