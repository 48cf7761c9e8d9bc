/*
 * Makes recordings for the score tests by playing scripted games in a temporary folder holding the
 * game's data. recordedSession runs the script in a separate process and reads the file it
 * records. The kept games are played inside the test process, with a recorder wrapped around the
 * scripted machine. That second way uses the program's global state and the current directory, so
 * its games run one after another.
 */
#include "scores/recorded_games.h"

#include <fstream>
#include <stdexcept>

#include "host/replay/recorder.h"
#include "host/replay/recording.h"
#include "host/script/script.h"
#include "host/script/script_host.h"
#include "program/program_state.h"
#include "program/startup.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp::testing {

std::string namedGameScript(int turns, const std::vector<int>& name, double startWait) {
  std::string text = "wait " + std::to_string(startWait) + "\nclick 1 " + point(startButton) + "\n";
  const char* clicks[] = {"1 240 240", "2 320 240", "1 400 240"};
  // The three places take turns: 4 turns click at x 240, 320, 400 and 240 again. With 0 turns
  // nothing is clicked and the long wait alone loses the game.
  for (int i = 0; i < turns; ++i) text += std::string("click ") + clicks[i % 3] + "\nwait 0.6\n";
  // The columns fill up; the lose screen, then the name for the empty table.
  text += "wait 100\nkey 13\nwait 2\n";
  for (const int code : name) text += "key " + std::to_string(code) + "\n";
  return text + "key 13\nwait 2\n";
}

std::string recordedSession(const std::string& script, const std::string& clock,
                            const std::string& language) {
  const TempDir dir;
  dir.copyGameData();
  const ScriptResult run =
      runScript(script, "--lang " + language + " --clock " + clock + " --record game.zrp");
  if (run.exitCode != 0) throw std::runtime_error("zomp-script --record failed: " + run.err);
  return fileBytes("game.zrp");
}

namespace {

// The games kept of the script, played in the current directory.
std::vector<std::string> keptHere(const std::string& script) {
  // Reset before and after, so neither an earlier game nor this one leaks into the next.
  resetProgramState();
  std::vector<replay::Recording> games;
  {
    script::ScriptHost machine(script::parseScript(script), script::defaultStartMilliseconds);
    machine.echoConsole = false;
    replay::Recorder<script::ScriptHost> recorder(machine);
    // The callback appends through a reference, so the list is declared outside the block and
    // outlives the recorder.
    recorder.onGameEnded([&](const replay::Recording& game, bool, bool) { games.push_back(game); });
    attachHost(recorder);
    // ScriptFinished counts as a normal end here; any other exception goes on to the caller.
    try {
      runProgram();
    } catch (const script::ScriptFinished&) {
    }
    recorder.finish();
  }
  resetProgramState();
  std::vector<std::string> files;
  for (const replay::Recording& game : games) files.push_back(replay::toText(game));
  return files;
}

}  // namespace

std::vector<std::string> keptGames(const std::string& script) {
  const TempDir dir;
  dir.copyGameData();
  return keptHere(script);
}

std::vector<std::string> shortKeptGames(int count) {
  const TempDir dir;
  dir.copyGameData();
  const std::string emptyTable = fileBytes("best.dta");
  std::vector<std::string> games;
  for (int i = 0; i < count; ++i) {
    // Each game starts from the same table bytes; the temporary stream closes at the semicolon,
    // before play begins.
    std::ofstream("best.dta", std::ios::binary) << emptyTable;
    // For i = 27 the name is code 66 and the wait 0.77: names repeat after 26 games, waits do not.
    const std::vector<std::string> kept =
        keptHere(namedGameScript(0, {65 + i % 26}, 0.5 + 0.01 * i));
    if (kept.empty()) throw std::runtime_error("a short game was not kept");
    games.push_back(kept.front());
  }
  return games;
}

std::string textOf(const std::string& recording) {
  return replay::toText(replay::fromBytes(recording));
}

}  // namespace zomp::testing
