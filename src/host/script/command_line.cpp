/*
 * Reads the arguments from left to right into a CommandLine and holds the help text for a line
 * that is refused. --submit is a form of its own, known only as the first argument; the other
 * options may stand in any order around the script's name. An argument that does not fit gives
 * nothing at all, not a half-filled line.
 */
#include "host/script/command_line.h"

#include <iostream>
#include <optional>

#include "host/common/clock_text.h"
#include "host/common/language_choice.h"

namespace zomp::script {

std::optional<CommandLine> readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  if (!args.empty() && args[0] == "--submit") {
    // The option, the server and at least one file make three. What follows the address is taken
    // as a file name, even when it begins with a dash.
    if (args.size() < 3) return std::nullopt;
    line.server = online::serverAddress(args[1]);
    line.submitFiles.assign(args.begin() + 2, args.end());
    if (!line.server) return std::nullopt;
    return line;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Beside other arguments it falls through to the dash case below and is refused.
    if (arg == "--version" && args.size() == 1) {
      line.version = true;
    } else if (arg == "--clock") {
      // The value is the next argument: in --clock 12:00:00 run.txt, i moves on to the time and
      // the loop continues with run.txt.
      if (++i >= args.size()) return std::nullopt;
      const std::optional<long long> clock = common::clockFromText(args[i], false);
      if (!clock) return std::nullopt;
      line.startMs = *clock;
    } else if (arg == "--lang") {
      if (++i >= args.size()) return std::nullopt;
      line.language = common::languageNamed(args[i]);
      if (!line.language) return std::nullopt;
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
  // Checked after the loop, as the two may come in either order.
  if (line.replayFile && line.recordFile) return std::nullopt;
  return line;
}

int usage() {
  std::cerr << "usage: zomp-script [--lang ru|en] [--clock HH:MM:SS] [--record FILE] [SCRIPT]\n"
               "       zomp-script [--lang ru|en] --replay FILE [SCRIPT]\n"
               "       zomp-script --submit URL FILE...\n"
               "       zomp-script --version\n"
               "--lang: the language of the pictures and the console (ru Russian, en English);\n"
               "without it, the locale's (LC_ALL, LC_MESSAGES, LANG): Russian for ru, uk, be\n"
               "and kk, and where none is set or it is C or POSIX; English for every other.\n"
               "On Windows the display languages take the locale's place.\n"
               "A replay speaks the language of the pictures it was recorded with.\n"
               "--submit: sends each recording to the score server at URL (http:// or\n"
               "https://) and prints its answer: the places, or why it was refused. Exit code 0\n"
               "when every one is taken, 3 when one is refused, 2 when one had no answer.\n";
  return 2;
}

}  // namespace zomp::script
