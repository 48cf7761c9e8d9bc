// zomp: the game in a desktop window. It runs in the current directory.
//   zomp                 play; the last game and the best one are kept as recordings
//   zomp --record FILE   play, and record the whole session in FILE
//   zomp --replay FILE   watch a recording (Space pause, + - speed, N next game, End, Esc)
//   zomp --lang ru|en    with any of these: play in Russian or English, and remember it
//   zomp --scores URL    with any of these: send each game with a typed name to that score
//                        server, and remember it (off: send none)
//   zomp --version       print the game's version and start nothing
//   zomp --help          print these ways and the game's keys, and start nothing
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "frame/closed_pipe_signal.h"
#include "frame/file_size_signal.h"
#include "frame/output_target.h"
#include "frame/platform.h"
#include "frame/standard_output.h"
#include "frame/stop_signals.h"
#include "frame/version.h"
#include "host/common/language_choice.h"
#include "host/online/game_sender.h"
#include "host/online/server_address.h"
#include "host/replay/kept_games.h"
#include "host/replay/player.h"
#include "host/replay/recorder.h"
#include "host/replay/replay_start.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/window_language.h"
#include "host/sdl/window_scores.h"
#include "host/sdl/window_settings.h"
#include "program/game_folder_claim.h"
#include "program/startup.h"

namespace {

int usage() {
  std::cerr << "usage: zomp [--lang ru|en] [--scores URL|off] [--record FILE | --replay FILE]\n"
               "       zomp --version\n"
               "       zomp --help\n"
               "--lang: the language of the game (ru Russian, en English), kept in window.conf\n"
               "for the next start; without it, the one kept there, else the locale's\n"
               "(LC_ALL, LC_MESSAGES, LANG): Russian for ru, uk, be and kk, and where none is\n"
               "set or it is C or POSIX; English for every other. On Windows the display\n"
               "languages take the locale's place: the first that is Russian, one of those\n"
               "three or English decides. A replay speaks the language of the pictures it was\n"
               "recorded with.\n"
               "--scores: the score server (http:// or https://) that each game with a typed\n"
               "name is sent to, kept in window.conf; off sends none.\n";
  return 2;
}

// The keys by their place on the keyboard, whatever its layout (host/common/pointer_keys.h).
constexpr const char* helpText =
    "usage: zomp [--lang ru|en] [--scores URL|off] [--record FILE | --replay FILE]\n"
    "  --record FILE  record the whole session in FILE\n"
    "  --replay FILE  watch a recording: Space pauses and goes on, + and - double and halve\n"
    "                 the speed (½× to 8×), N passes to the next game, End to the end, Esc stops\n"
    "  --lang ru|en   play in Russian or English, kept in window.conf for the next start\n"
    "  --scores URL   send each game with a typed name to this score server, kept in\n"
    "                 window.conf (off: send none); the title bar shows its answer\n"
    "  --version      print the version\n"
    "\n"
    "The game plays with the mouse, or with keys alone:\n"
    "  title       Enter or Space starts\n"
    "  board       A S D turn the left, middle, right wheel anticlockwise, Q W E clockwise;\n"
    "              Z and C release the left and the right store; Space -25, Esc the menu\n"
    "  menu        1 to 4 choose, or the arrows and Enter\n"
    "  help        any key goes back\n"
    "  lose, top ten  any key goes on; a name is typed and ended with Enter\n"
    "  anywhere    F10 crisp or smooth, F11 or Alt+Enter full screen\n";

// The window's side of a replay: the title and the recorded pointer.
class WindowView : public zomp::replay::ReplayView {
 public:
  explicit WindowView(zomp::sdl::SdlHost& window) : window_(window) {}
  void status(const std::string& text) override { window_.setTitleNote(text); }
  void pointer(int x, int y) override { window_.showPointerAt(x, y); }

 private:
  zomp::sdl::SdlHost& window_;
};

int replay(zomp::sdl::SdlHost& machine, const std::string& file) {
  using namespace zomp::replay;
  std::optional<Recording> recording;
  std::optional<ReplayFolder> folder;
  if (!startReplay(file, "zomp", recording, folder)) return 2;
  WindowView view(machine);
  machine.setTitleNote("replay");
  machine.keysStayKeys();
  Player player(std::move(*recording), machine, Player::Pace::real, &view);
  zomp::attachHost(player);
  const int code = zomp::runProgram();
  return player.wentAstray() ? 3 : code;
}

// A session recorded in a file that cannot be written ends with code 2. With a score server,
// each kept game with a typed name goes to it, off the game's thread; the title tells the answer.
int play(zomp::sdl::SdlHost& machine, const std::optional<std::string>& recordFile,
         const std::optional<zomp::online::ServerAddress>& scores) {
  using namespace zomp::replay;
  zomp::attachHost(machine);
  const auto gameFolder = zomp::claimGameFolder();
  if (!gameFolder) return 1;
  const std::filesystem::path folder = std::filesystem::current_path();
  std::optional<zomp::online::GameSender> sender;
  if (scores && !recordFile) {
    sender.emplace(*scores, folder / "unsent",
                   [&machine](const std::string& words) { machine.postTitleNote(words); });
  }
  Recorder recorder(machine);
  if (!recordFile) {
    recorder.onGameEnded([&folder, &sender](const Recording& game, bool lost, bool named) {
      keepGame(game, lost, folder);
      if (named && sender && worthKeeping(game, lost)) sender->send(packedRecording(game));
    });
  }
  zomp::attachHost(recorder);
  const auto keep = [&] {
    recorder.finish();
    if (!recordFile) return true;
    try {
      recorder.writeSession(*recordFile);
      return true;
    } catch (const std::exception& error) {
      std::cerr << "zomp: the recording was not written: " << error.what() << '\n';
      return false;
    }
  };
  try {
    const int code = zomp::runProgram();
    return keep() || code != 0 ? code : 2;
  } catch (...) {
    keep();
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  zomp::ignoreFileSizeSignal();
  zomp::ignoreClosedPipeSignal();
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    return zomp::printOnly("zomp", "zomp " + std::string(zomp::gameVersion) + '\n');
  }
  if (argc == 2 && std::string_view(argv[1]) == "--help") return zomp::printOnly("zomp", helpText);
  std::optional<std::string> recordFile, replayFile;
  std::optional<zomp::Language> language;
  std::optional<std::string> scoresNamed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--record" || arg == "--replay") && i + 1 < argc && !replayFile && !recordFile) {
      (arg == "--record" ? recordFile : replayFile) = argv[++i];
    } else if (arg == "--lang" && i + 1 < argc && !language &&
               zomp::common::languageNamed(argv[i + 1])) {
      language = zomp::common::languageNamed(argv[++i]);
    } else if (arg == "--scores" && i + 1 < argc && !scoresNamed &&
               (argv[i + 1] == std::string_view(zomp::sdl::noScores) ||
                zomp::online::serverAddress(argv[i + 1]))) {
      scoresNamed = argv[++i];
    } else {
      return usage();
    }
  }
  // Before the window opens: nobody plays a session for a recording that cannot be kept.
  if (recordFile) {
    if (const std::string refused = zomp::refusedOutput(*recordFile); !refused.empty()) {
      std::cerr << "zomp: " << refused << '\n';
      return 2;
    }
  }
  const zomp::sdl::ChosenLanguage chosen = zomp::sdl::windowLanguage(
      language, zomp::sdl::settingsFile(),
      zomp::common::languageOfSystem([](const char* name) { return std::getenv(name); },
                                     zomp::platform::displayLanguages()));
  if (!chosen.notKept.empty())
    std::cerr << "zomp: the language is not kept: " << chosen.notKept << '\n';
  zomp::gameLanguage = chosen.language;
  const zomp::sdl::ChosenScores scores =
      zomp::sdl::windowScores(scoresNamed, zomp::sdl::settingsFile());
  if (!scores.notKept.empty())
    std::cerr << "zomp: the score server is not kept: " << scores.notKept << '\n';
  zomp::catchStopSignals();
  zomp::sdl::SdlHost machine;
  try {
    return replayFile ? replay(machine, *replayFile)
                      : play(machine, recordFile,
                             scores.url ? zomp::online::serverAddress(*scores.url) : std::nullopt);
  } catch (const zomp::StandardOutputLost& error) {
    std::cerr << "zomp: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "zomp: " << error.what() << '\n';
    return 1;
  }
}
