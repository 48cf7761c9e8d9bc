/*
 * Runs the whole program under a player robot in a throwaway working directory. PlayDirectory
 * changes the current directory of the whole process, so it has to be alive around the runs.
 * playOnce hooks the checker in twice, at the machine's polls and at the moments of play, and
 * turns the ways a run stops into a RunEnd.
 */
#include "soak/play_session.h"

#include <stdlib.h>

#include <system_error>
#include <utility>

#include "frame/host.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "program/program_state.h"
#include "program/startup.h"

namespace zomp::soak {

namespace fs = std::filesystem;

PlayDirectory::PlayDirectory(const fs::path& gameDirectory) : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "zomp-play-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in the pattern's own buffer, so path_ can be taken
  // from it only afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = pattern;
  for (const auto& entry : fs::directory_iterator(gameDirectory)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".dta" && file.filename() != "best.dta") {
      fs::copy_file(file, path_ / file.filename());
    }
  }
  // Entered only after the copying, so that a relative gameDirectory is still resolved against the
  // old directory.
  fs::current_path(path_);
}

PlayDirectory::~PlayDirectory() {
  // The error_code overloads report failure without throwing, as a destructor must not throw.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

RunEnd playOnce(PlayChecker& checker, Player player, int startMilliseconds, int budgetMilliseconds,
                long long gameLimit) {
  resetProgramState();
  checker.programStarted();
  RobotMachine machine(startMilliseconds, budgetMilliseconds,
                       [&checker, gameLimit, player = std::move(player)](RobotMachine& m) {
                         // The comparison is strict: with a limit of 200 the run goes on at a
                         // count of 200 and stops at 201.
                         if (checker.games() > gameLimit) throw EnoughPlayed{};
                         checker.lookAtQuestion();
                         player(m);
                       });
  attachHost(machine);
  watchPlay([&checker](const GameState& state, PlayMoment moment) { checker.look(state, moment); });
  RunEnd end;
  try {
    // If an exception cuts the program short, neither field is assigned and the result keeps ended
    // == false.
    end.exitCode = runProgram();
    end.ended = true;
  } catch (const EnoughPlayed&) {
  } catch (const script::ScriptFinished&) {
  }
  watchPlay(nullptr);
  return end;
}

int clockAt(int hour, int minute, int second) {
  // For example, 12:59:50 gives (779 * 60 + 50) * 1000 = 46,790,000.
  return ((hour * 60 + minute) * 60 + second) * 1000;
}

}  // namespace zomp::soak
