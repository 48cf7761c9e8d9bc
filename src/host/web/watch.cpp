#include "host/web/watch.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/replay/player.h"
#include "host/replay/recording.h"
#include "host/replay/replay_folder.h"
#include "host/web/watch_page.h"
#include "program/program_state.h"
#include "program/startup.h"

namespace zomp::web {
namespace {

WebHost* watcher = nullptr;  // the host the controls' keys and an opened file go to

// What the page shows of a replay besides the screen.
class PageView : public replay::ReplayView {
 public:
  void status(const std::string&) override {}
  void pointer(int x, int y) override { zomp_web_watch_pointer(x, y); }
  void state(const replay::ReplayState& state) override {
    zomp_web_watch_state(static_cast<int>(state.phase), state.speed, state.problem.c_str());
  }
};

}  // namespace

void hearWatching(WebHost& machine) {
  watcher = &machine;
}

int watchRecording(WebHost& machine) {
  using namespace zomp::replay;
  std::optional<Recording> recording;
  try {
    recording = readRecording(watchFile);
  } catch (const RecordingError& error) {
    std::remove(watchFile);
    zomp_web_watch_refused(1, error.what());
    return 2;
  }
  std::remove(watchFile);  // read: its memory is the page's again
  std::optional<ReplayFolder> folder;
  try {
    folder.emplace(*recording);
  } catch (const RecordingError& error) {
    zomp_web_watch_refused(2, error.what());
    return 2;
  }
  resetProgramState();  // as the program was at load, whatever ran before
  PageView view;
  Player player(std::move(*recording), machine, Player::Pace::real, &view);
  attachHost(player);
  try {
    const int code = runProgram();
    attachHost(machine);
    return player.wentAstray() ? 3 : code;
  } catch (...) {
    attachHost(machine);
    throw;
  }
}

}  // namespace zomp::web

// The controls' keys, as the window's keys for a replay.
extern "C" EMSCRIPTEN_KEEPALIVE void zomp_web_on_watch_key(int which) {
  static constexpr zomp::web::DomKey keys[] = {{" ", ""}, {"+", ""},      {"-", ""},
                                               {"n", ""}, {"End", "End"}, {"Escape", "Escape"}};
  if (!zomp::web::watcher || which < 0 || which > 5) return;
  zomp::web::watcher->keyPressed(keys[which], false);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zomp_web_on_watch_file() {
  if (zomp::web::watcher) zomp::web::watcher->handOver();
}
