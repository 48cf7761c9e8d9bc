#pragma once
// zomp-script's command line:
//   zomp-script [--lang ru|en] [--clock HH:MM:SS] [--record FILE] [SCRIPT]
//   zomp-script [--lang ru|en] --replay FILE [SCRIPT]
//   zomp-script --submit URL FILE...
//   zomp-script --version
#include <optional>
#include <string>
#include <vector>

#include "frame/language.h"
#include "host/online/server_address.h"
#include "host/script/script_host.h"

namespace zomp::script {

struct CommandLine {
  bool version = false;
  long long startMs = defaultStartMilliseconds;  // the clock at the start, from --clock
  std::string scriptFile;                        // empty or "-": the standard input
  std::optional<std::string> recordFile, replayFile;
  std::optional<Language> language;  // from --lang; none: the locale's
  // --submit: the score server, and the recordings to send it.
  std::optional<online::ServerAddress> server;
  std::vector<std::string> submitFiles;
};

// The arguments after the program's name; nothing when they are not understood.
std::optional<CommandLine> readCommandLine(const std::vector<std::string>& args);
// Says how to call the program, on the standard error, and gives its exit code.
int usage();

}  // namespace zomp::script
