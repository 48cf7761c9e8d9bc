#pragma once
// The Windows programs run under the tests' wine session (wine-session): its prefix, the game
// as unpacked from the zip, and runs of zomp-script.exe, or of the native zomp-script on the
// same script, as child processes.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zomp::windows {

struct WineSession {
  std::string prefix;             // WINEPREFIX
  std::filesystem::path game;     // the unpacked zip's folder
  std::filesystem::path user;     // the Windows user's folder, C:\users\Иван
  std::filesystem::path appData;  // its roaming application data
  std::string locales;            // LOCPATH: the locales wine takes its display language from
};
const WineSession& wineSession();

// What a wine process needs in its environment.
std::map<std::string, std::string> wineEnvironment();

// The zip's files, the programs too, into `folder`.
void copyWindowsGame(const std::filesystem::path& folder);

enum class Program { windows, native };

struct RunOptions {
  std::size_t fileSizeLimit = 0;      // bytes, as `ulimit -f` sets it; 0: none
  std::string signalWhenFileAppears;  // SIGINT once this file is there
};

struct RunEnd {
  int exitCode = -1;  // -1 when ended by a signal
  std::string out;    // the Windows line ends read back as plain ones
  std::string err;
};

// Runs zomp-script.exe under wine, or the native zomp-script, in the current folder on the
// script, with `arguments` before the script's name; a run that outlasts two minutes is killed.
RunEnd runScript(Program program, const std::string& script, const RunOptions& options = {},
                 const std::vector<std::string>& arguments = {});

}  // namespace zomp::windows
