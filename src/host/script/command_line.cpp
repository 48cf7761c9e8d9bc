#include "host/script/command_line.h"

#include <iostream>
#include <optional>

#include "host/common/clock_text.h"

namespace zomp::script {

std::optional<CommandLine> readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--version" && args.size() == 1) {
      line.version = true;
    } else if (arg == "--clock") {
      if (++i >= args.size()) return std::nullopt;
      const std::optional<long long> clock = common::clockFromText(args[i], false);
      if (!clock) return std::nullopt;
      line.startMs = *clock;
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
