/*
 * Turns the program's arguments into a CommandLine, starting from the struct's defaults and
 * overwriting a field for each option met, so the last of a repeated option wins. Reading stops at
 * the first argument not understood and gives nothing instead of a half-filled line; usage() has
 * the text and the exit code for that case.
 */
#include "host/scores/command_line.h"

#include <charconv>
#include <iostream>

namespace zomp::scores {
namespace {

// The whole text must be the number: "8x" stops before `end` and fails, as do an empty text, a
// leading space or plus, and a number too large for an int. `value` may be changed even when the
// answer is false (99 where 64 is the most), so a caller must then drop it.
bool numberIn(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && value >= low && value <= high;
}

bool readListen(const std::string& text, CommandLine& line) {
  // The last colon divides host and port, since an IPv6 host has colons of its own: "[::1]:8080"
  // gives "[::1]" and 8080, and the brackets come off below. An empty host is refused.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  line.host = text.substr(0, colon);
  if (line.host.size() > 2 && line.host.front() == '[' && line.host.back() == ']') {
    line.host = line.host.substr(1, line.host.size() - 2);
  }
  return numberIn(text.substr(colon + 1), 0, 65535, line.port);
}

}  // namespace

std::optional<CommandLine> readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--version") {
      line.version = true;
      continue;
    }
    if (option == "--worker") {
      line.worker = true;
      continue;
    }
    if (option == "--proxied") {
      line.proxied = true;
      continue;
    }
    // The options from here on take a value, so one that stands last is refused. The flags above
    // have already gone on to the next argument.
    if (i + 1 >= args.size()) return std::nullopt;
    const std::string& value = args[++i];
    bool good = true;
    if (option == "--listen") {
      good = readListen(value, line);
    } else if (option == "--database") {
      good = !value.empty();
      line.database = value;
    } else if (option == "--site") {
      good = !value.empty();
      line.site = value;
    } else if (option == "--pictures") {
      good = !value.empty();
      line.pictures = value;
    } else if (option == "--workers") {
      good = numberIn(value, 1, 64, line.workers);
    } else if (option == "--timeout") {
      good = numberIn(value, 1, 3600, line.timeout);
    } else if (option == "--budget") {
      good = numberIn(value, 10, 60000, line.budgetMs);
    } else if (option == "--limit") {
      good = numberIn(value, 1, 100000, line.limit);
    } else {
      good = false;
    }
    // Fields may hold a refused value by now, which does no harm as `line` is dropped.
    if (!good) return std::nullopt;
  }
  return line;
}

// The defaults in the text are written out by hand: a change to those of CommandLine needs one
// here too.
int usage() {
  std::cerr << "usage: zomp-scores [--listen HOST:PORT] [--database FILE|postgresql://…] [--site "
               "FOLDER]\n"
               "                   [--pictures FOLDER] [--workers N] [--limit N]\n"
               "                   [--budget MS] [--timeout S] [--proxied]\n"
               "       zomp-scores --version\n"
               "  --listen    where to take connections (127.0.0.1:8080; port 0: any free one)\n"
               "  --database  the SQLite file of the table (scores.db), or a PostgreSQL\n"
               "              database: postgresql://USER@HOST/NAME\n"
               "  --site      the web build's folder, served at /\n"
               "  --pictures  the game's folder whose pictures replay: its Russian set, and its\n"
               "              English one in en/ where it has it (the program's own folder)\n"
               "  --workers   replaying processes kept ready (4)\n"
               "  --limit     games a minute one address may send (30)\n"
               "  --budget    the milliseconds a replay may take (2000)\n"
               "  --timeout   the seconds a client's read or write may wait (10); a recording\n"
               "              arrives within three times as long\n"
               "  --proxied   behind a proxy on this machine: a game counts for --limit under\n"
               "              the address the proxy names last in X-Forwarded-For\n";
  return 2;
}

}  // namespace zomp::scores
