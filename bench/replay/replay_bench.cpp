// Benchmark, by hand (make bench): how fast the scripted machine replays a recording, in
// seconds of play per second of the wall clock, and how large recordings are per minute, made
// on the scripted machine and (under a virtual X server) in the window.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_measures.h"
#include "host/replay/recording.h"
#include "replay/plain_pictures.h"
#include "replay/play_script.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"
#ifdef ZOMP_PROGRAM
#include <signal.h>

#include "support/game_process.h"
#include "support/virtual_display.h"
#endif

namespace {

namespace fs = std::filesystem;
using namespace zomp::replay;
using zomp::bench::playedSeconds;
using zomp::bench::secondsOf;
using zomp::testing::startButton;

// The second table's rows, one a recording.
std::string rateRows;

void row(const char* name, const fs::path& file, double replaySeconds) {
  const Recording r = readRecording(file.string());
  const zomp::bench::QuestionRates rates = zomp::bench::questionRates(r);
  char line[160];
  std::snprintf(line, sizeof line, "%-26s %10llu %10.1f %10.1f %12.1f %12llu %11llu\n", name,
                static_cast<unsigned long long>(r.footer.questions), rates.perHundredth,
                rates.perMark, rates.busiestMarks,
                static_cast<unsigned long long>(rates.busiestStretch),
                static_cast<unsigned long long>(rates.leastRoom));
  rateRows += line;
  const double played = playedSeconds(r);
  const double kb = fs::file_size(file) / 1024.0;
  const double text = toText(r).size() / 1024.0;
  std::printf("%-26s %8.0f s %8zu %9.1f KB %9.1f KB %8.1f KB", name, played, r.events.size(), kb,
              text, kb * 60 / played);
  if (replaySeconds > 0) std::printf(" %9.3f s %7.0f×", replaySeconds, played / replaySeconds);
  std::printf("\n");
}

#ifdef ZOMP_PROGRAM
// A minute of play in the window under a virtual X server, recorded: the pointer glides over
// the wheels and turns one every 0.4 s or so, Space now and then. Mouse moves and the clock's
// hundredths are what a window recording is mostly made of. False when no X server starts.
bool recordWindowMinute(const fs::path& folder, const fs::path& file) {
  using namespace zomp::testing;
  using std::chrono::milliseconds;
  VirtualDisplay display;
  if (!display.started()) return false;
  GameProcess game(folder,
                   {{"DISPLAY", display.name()},
                    {"XDG_CONFIG_HOME", (folder / "config").string()},  // not the user's
                    {"WAYLAND_DISPLAY", ""},
                    {"SDL_VIDEODRIVER", ""},
                    {"SDL_RENDER_DRIVER", "software"}},
                   ZOMP_PROGRAM, {"--record", file.string()});
  std::optional<GameView> view;
  if (!eventually([&] { return (view = display.findGameWindow()).has_value(); })) return false;
  usleepFor(milliseconds(1500));  // the title builds up
  display.click(*view, startButton.x, startButton.y);
  usleepFor(milliseconds(2500));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int turn = 0; std::chrono::steady_clock::now() < end; ++turn) {
    const int x = 240 + 80 * (turn % 3);
    for (int step = 0; step < 5; ++step) {
      display.move(*view, x - 20 + 8 * step, 230 + 4 * step);
      usleepFor(milliseconds(50));
    }
    display.clickHere(turn % 2 ? 3 : 1);
    usleepFor(milliseconds(100));
    if (turn % 40 == 39) display.key("space");
  }
  game.signal(SIGTERM);
  return game.waitForExit(milliseconds(10'000)).has_value() && fs::exists(file);
}
#endif

}  // namespace

int main() {
  zomp::testing::TempDir dir;
  dir.copyGameData();
  zomp::testing::writePlainPictures(dir.path());  // as the fixtures were recorded
  {
    std::FILE* table = std::fopen("best.dta", "wb");  // better scores: no name is asked
    for (int place = 0; place < 10; ++place) std::fputs("bob\r\n9000\r\n", table);
    std::fclose(table);
  }
  const std::string script = "'" ZOMP_SCRIPT "'";
  std::printf("Recordings: their size, and how fast the scripted machine replays them\n");
  std::printf("%-26s %10s %8s %12s %12s %11s %11s %8s\n", "recording", "played", "events", "file",
              "as text", "per minute", "replay", "speed");
  for (const int minutes : {1, 10}) {
    const std::string name = "play-" + std::to_string(minutes) + ".zrp";
    {
      std::FILE* out = std::fopen("play.txt", "w");
      std::fputs(zomp::bench::playScript(minutes).c_str(), out);
      std::fclose(out);
    }
    secondsOf(script + " --record " + name + " play.txt > /dev/null 2>&1");
    const double replay = secondsOf(script + " --replay " + name + " > /dev/null 2>&1");
    row((std::to_string(minutes) + " min of play, scripted").c_str(), name, replay);
  }
  for (const auto& entry : fs::directory_iterator(ZOMP_REPLAY_FIXTURES)) {
    if (entry.path().extension() != ".zrp") continue;
    const double replay =
        secondsOf(script + " --replay '" + entry.path().string() + "' > /dev/null 2>&1");
    row(("fixture " + entry.path().stem().string()).c_str(), entry.path(), replay);
  }
#ifdef ZOMP_PROGRAM
  {
    // The window's own pictures: a folder of its own.
    zomp::testing::TempDir window;
    window.copyGameData();
    if (recordWindowMinute(window.path(), window.path() / "window.zrp")) {
      const double replay = secondsOf("cd '" + window.path().string() + "' && " + script +
                                      " --replay window.zrp > /dev/null 2>&1");
      row("1 min of play, window", window.path() / "window.zrp", replay);
    } else {
      std::printf("%-26s (no virtual X server: not measured)\n", "1 min of play, window");
    }
  }
#endif
  std::printf(
      "(a replay that ends with the program's end includes the table's save to disk;\n"
      " the budget is 200 KB for ten minutes of play)\n\n");
  std::printf(
      "How many questions the program asks: per hundredth of the recorded clock, and per\n"
      "mark of it (a clock answer or a pace mark), which the reader bounds\n");
  std::printf("%-26s %10s %10s %10s %12s %12s %11s\n", "recording", "questions", "per 1/100",
              "per mark", "busiest 100", "most at once", "least room");
  std::fputs(rateRows.c_str(), stdout);
  std::printf("(the reader allows %llu a mark, and keeps room not used up to %llu)\n",
              static_cast<unsigned long long>(maxQuestionsPerMark),
              static_cast<unsigned long long>(maxQuestionStep));
  return 0;
}
