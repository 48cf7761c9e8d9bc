// zomp-script: runs the game on the scripted machine.
//   zomp-script [--lang ru|en] [--clock HH:MM:SS] [--record FILE] [SCRIPT]
//   zomp-script [--lang ru|en] --replay FILE [SCRIPT]
//   zomp-script --submit URL FILE...
//   zomp-script --version
// The script comes from the file SCRIPT, or from standard input when none is named. A replay
// runs the recording as fast as it goes, checks its footer (exit code 3 when the replay ends
// otherwise) and then hands over to the script, if one is named. --submit sends recordings to
// a score server (submit_files.h).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "frame/closed_pipe_signal.h"
#include "frame/file_names.h"
#include "frame/file_size_signal.h"
#include "frame/output_target.h"
#include "frame/platform.h"
#include "frame/standard_output.h"
#include "frame/stop_signals.h"
#include "frame/version.h"
#include "host/common/clock_text.h"
#include "host/common/language_choice.h"
#include "host/replay/player.h"
#include "host/replay/recorder.h"
#include "host/replay/replay_start.h"
#include "host/script/command_line.h"
#include "host/script/script.h"
#include "host/script/script_host.h"
#include "host/script/submit_files.h"
#include "program/game_folder_claim.h"
#include "program/startup.h"

namespace {

using namespace zomp::script;
using zomp::common::clockText;

// The script, every line of it checked, or nothing when the script cannot be read or the run would
// replace a file it must not (said on the standard error). Nothing the run writes replaces the
// game's own files or the script, and a recording that cannot be written is refused before a
// session is played for it.
std::optional<Script> readScript(const CommandLine& line) {
  const std::string script = line.scriptFile == "-" ? std::string() : line.scriptFile;
  if (line.recordFile) {
    if (const std::string refused = zomp::refusedOutput(*line.recordFile, script);
        !refused.empty()) {
      std::cerr << "zomp-script: " << refused << '\n';
      return std::nullopt;
    }
  }
  try {
    std::string text;
    if (line.replayFile && line.scriptFile.empty()) {
      // A replay alone: nothing to do after it.
    } else if (line.scriptFile.empty() || line.scriptFile == "-") {
      text = readScriptStream(fileno(stdin), "the standard input");
    } else {
      text = readScriptFile(line.scriptFile);
    }
    return checkScript(std::move(text),
                       [&](const std::string& file) { return zomp::refusedOwnFile(file, script); });
  } catch (const ScriptError& error) {
    std::cerr << "zomp-script: " << error.what() << '\n';
    return std::nullopt;
  }
}

// The host the program runs on: the machine itself, or the player or the recorder around it.
struct Session {
  ScriptHost& machine;
  std::optional<std::string> recordFile;
  std::optional<zomp::replay::Player> player;
  std::optional<zomp::replay::Recorder<ScriptHost>> recorder;

  void attach(std::optional<zomp::replay::Recording>& recording) {
    if (recording) {
      player.emplace(std::move(*recording), machine, zomp::replay::Player::Pace::fast);
      zomp::attachHost(*player);
    } else if (recordFile) {
      recorder.emplace(machine);
      zomp::attachHost(*recorder);
    } else {
      zomp::attachHost(machine);
    }
  }

  // The session as recorded, however the program ended; false when it could not be written.
  bool keepRecording() {
    if (!recorder) return true;
    try {
      recorder->writeSession(*recordFile);
      return true;
    } catch (const std::exception& error) {
      std::cerr << "zomp-script: " << error.what() << '\n';
      return false;
    }
  }
};

// Runs the program and says how it ended; gives the exit code.
int runAndReport(Session& session) {
  ScriptHost& machine = session.machine;
  std::optional<zomp::replay::Player>& player = session.player;
  try {
    const int code = zomp::runProgram();
    const bool kept = session.keepRecording();
    if (const int signal = zomp::stopRequested()) {
      if (player && player->handedOver()) {
        std::cerr << "zomp-script: the replay matches its recording\n";
      }
      std::cerr << "zomp-script: stopped by signal " << signal << ", clock "
                << clockText(machine.clockMs) << '\n';
      return 128 + signal;
    }
    if (player && !player->handedOver() && code != 0) {
      // The recorded program ended on its own; this one was stopped by what its folder let it
      // do (a temporary folder without room for the table, say), so the run proves nothing.
      std::cerr << "zomp-script: the replay could not run to its end: the program stopped with "
                   "exit code "
                << code << " in the replay's folder under the temporary folder\n";
      return 2;
    }
    if (player) {
      player->programEnded();
      std::cerr << "zomp-script: the replay matches its recording\n";
    }
    // A replay may end the program before the script's first line is reached.
    std::cerr << "zomp-script: the program ended with exit code " << code;
    if (machine.currentLine() > 0) {
      std::cerr << " at script line " << machine.currentLine();
    } else if (player) {
      std::cerr << " during the replay";
    }
    std::cerr << ", clock " << clockText(machine.clockMs) << '\n';
    return code == 0 && !kept ? 2 : code;
  } catch (const zomp::replay::ReplayMismatch& error) {
    std::cerr << "zomp-script: the replay does not match its recording: " << error.what() << '\n';
    return 3;
  } catch (const ScriptFinished&) {
    const bool kept = session.keepRecording();
    if (player) std::cerr << "zomp-script: the replay matches its recording\n";
    std::cerr << "zomp-script: the script ended at clock " << clockText(machine.clockMs)
              << "; the program was stopped\n";
    return kept ? 0 : 2;
  } catch (const std::exception& error) {
    // A run stopped by a failing command keeps what it recorded: the recording is what a
    // bug report wants most.
    session.keepRecording();
    std::cerr << "zomp-script: " << error.what() << '\n';
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  zomp::ignoreFileSizeSignal();
  zomp::ignoreClosedPipeSignal();
  const std::optional<CommandLine> line =
      readCommandLine(zomp::platform::programArguments(argc, argv));
  if (!line) return usage();
  if (line->version) {
    return zomp::printOnly("zomp-script", "zomp-script " + std::string(zomp::gameVersion) + '\n');
  }
  if (line->server) return submitFiles(*line->server, line->submitFiles);
  std::optional<Script> script = readScript(*line);
  if (!script) return 2;
  zomp::gameLanguage = line->language.value_or(zomp::common::languageOfSystem(
      [](const char* name) { return std::getenv(name); }, zomp::platform::displayLanguages()));
  // From here a signal ends the program at its next question, as closing the window does, so
  // that the replay's folder goes and a recording is kept.
  zomp::catchStopSignals();

  long long start = line->startMs;
  std::optional<zomp::replay::Recording> recording;
  std::optional<zomp::replay::ReplayFolder> replayFolder;
  if (line->replayFile) {
    // The script's files are named from where it was started, not the replay's folder.
    script->nameFilesFrom(std::filesystem::current_path());
    if (!zomp::replay::startReplay(*line->replayFile, "zomp-script", recording, replayFolder)) {
      return 2;
    }
    start = zomp::replay::clockAtEnd(*recording) * 10;
  }

  ScriptHost machine(std::move(*script), start);
  const auto gameFolder = recording ? nullptr : zomp::claimGameFolder();
  if (!recording && !gameFolder) return 1;
  Session session{machine, line->recordFile, std::nullopt, std::nullopt};
  session.attach(recording);
  return runAndReport(session);
}
