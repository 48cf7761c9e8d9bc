#pragma once
// zomp-scores's command line:
//   zomp-scores [--listen HOST:PORT] [--database FILE|postgresql://…] [--site FOLDER]
//               [--pictures FOLDER] [--workers N] [--limit N] [--budget MS]
//               [--timeout S] [--proxied]
//   zomp-scores --worker --pictures FOLDER   (a verifying worker, started by the server)
//   zomp-scores --version
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/scores/limits.h"

namespace zomp::scores {

struct CommandLine {
  bool version = false;
  bool worker = false;
  bool proxied = false;  // behind a proxy on this machine that sets X-Forwarded-For
  std::string host = "127.0.0.1";
  int port = 8080;                     // 0: any free port, said on the standard error
  std::string database = "scores.db";  // an SQLite file, or a postgresql:// address
  std::optional<std::filesystem::path> site;
  // The game's folder whose pictures replay (picture_sets.h); none named: the program's own.
  std::optional<std::filesystem::path> pictures;
  int workers = 4;
  int limit = 30;    // submissions a minute from one address
  int timeout = 10;  // seconds a read or write of a client may wait
  int budgetMs = static_cast<int>(defaultReplayBudget.count());  // a replay's, at most
};

// The arguments after the program's name; nothing when they are not understood.
std::optional<CommandLine> readCommandLine(const std::vector<std::string>& args);
// Says how to call the program, on the standard error, and gives its exit code.
int usage();

}  // namespace zomp::scores
