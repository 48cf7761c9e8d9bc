// zomp: the game in a desktop window. It runs in the current directory.
//   zomp                 play; the last game and the best one are kept as recordings
//   zomp --record FILE   play, and record the whole session in FILE
//   zomp --replay FILE   watch a recording (Space pause, + and - speed, Esc stop)
//   zomp --version       print the game's version and start nothing
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "frame/file_size_signal.h"
#include "frame/stop_signals.h"
#include "frame/version.h"
#include "host/replay/kept_games.h"
#include "host/replay/player.h"
#include "host/replay/recorder.h"
#include "host/replay/replay_start.h"
#include "host/sdl/sdl_host.h"
#include "program/startup.h"

namespace {

int usage() {
  std::cerr << "usage: zomp [--record FILE | --replay FILE]\n"
               "       zomp --version\n";
  return 2;
}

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
  Player player(std::move(*recording), machine, Player::Pace::real, &view);
  zomp::attachHost(player);
  const int code = zomp::runProgram();
  return player.wentAstray() ? 3 : code;
}

int play(zomp::sdl::SdlHost& machine, const std::string& recordFile) {
  using namespace zomp::replay;
  Recorder recorder(machine);
  if (recordFile.empty()) {
    recorder.onGameEnded([folder = std::filesystem::current_path()](
                             const Recording& game, bool lost) { keepGame(game, lost, folder); });
  }
  zomp::attachHost(recorder);
  const auto keep = [&] {
    recorder.finish();
    if (recordFile.empty()) return;
    try {
      recorder.writeSession(recordFile);
    } catch (const std::exception& error) {
      std::cerr << "zomp: the recording was not written: " << error.what() << '\n';
    }
  };
  try {
    const int code = zomp::runProgram();
    keep();
    return code;
  } catch (...) {
    keep();
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  zomp::ignoreFileSizeSignal();
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "zomp " << zomp::gameVersion << '\n';
    return 0;
  }
  std::string recordFile, replayFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--record" || arg == "--replay") && i + 1 < argc && replayFile.empty() &&
        recordFile.empty()) {
      (arg == "--record" ? recordFile : replayFile) = argv[++i];
    } else {
      return usage();
    }
  }
  zomp::catchStopSignals();
  zomp::sdl::SdlHost machine;
  try {
    return replayFile.empty() ? play(machine, recordFile) : replay(machine, replayFile);
  } catch (const std::exception& error) {
    std::cerr << "zomp: " << error.what() << '\n';
    return 1;
  }
}
