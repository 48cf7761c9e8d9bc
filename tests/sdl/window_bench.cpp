// Measures the window host under a virtual X server with the software renderer: the share of
// one core that the game takes on its quiet screens, and how well the drop cycle keeps its
// nominal 5.00 s. Prints a table; run it by hand: zomp_sdl_bench.
#include <signal.h>
#include <stdlib.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/startup.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/stop_signals.h"
#include "support/temp_dir.h"
#include "virtual_display.h"

namespace {

using namespace std::chrono_literals;
using Wall = std::chrono::steady_clock;

// The place of column 0's incoming ball: lit from its spawn to its drop.
constexpr int cellX = 226, cellY = 15, cellSize = 22;
constexpr double nominalCycle = 5.00;

// The desktop host, watching the screen for spawns after every key question of the game loop.
class WatchedHost : public zomp::sdl::SdlHost {
 public:
  bool keyWaiting() override {
    const bool waiting = SdlHost::keyWaiting();
    const bool lit = cellLit();
    if (lit && !wasLit_) {
      std::lock_guard lock(mutex_);
      spawns_.push_back(Wall::now());
    }
    wasLit_ = lit;
    return waiting;
  }

  std::vector<Wall::time_point> spawns() {
    std::lock_guard lock(mutex_);
    return spawns_;
  }

 private:
  bool cellLit() const {
    for (int y = cellY; y < cellY + cellSize; ++y) {
      for (int x = cellX; x < cellX + cellSize; ++x) {
        if (screen.at(x, y) != 0) return true;
      }
    }
    return false;
  }

  bool wasLit_ = false;
  std::mutex mutex_;
  std::vector<Wall::time_point> spawns_;
};

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// The game's share: the whole process but the thread that plays the player.
double gameSeconds() {
  return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

struct Row {
  std::string what;
  std::string value;
};

class Player {
 public:
  Player(zomp::testing::VirtualDisplay& display, WatchedHost& host, std::atomic<bool>& ended)
      : display_(display), host_(host), ended_(ended) {}

  void play() {
    std::optional<zomp::testing::GameView> view;
    if (!waitFor([&] { return (view = display_.findGameWindow()).has_value(); })) return;
    rest(1s);
    measureCpu("title screen");
    display_.click(*view, 375, 285);
    rest(1s);
    measureCpu("idle board");
    measureDrift();
    display_.key("Escape");
    rest(1s);
    measureCpu("menu");
    display_.click(*view, 97, 311);
    rest(1s);
    measureCpu("top ten");
    kill(getpid(), SIGTERM);  // ends the game as a desktop would
  }

  const std::vector<Row>& rows() const { return rows_; }

 private:
  template <typename Condition>
  bool waitFor(Condition condition) {
    const auto end = Wall::now() + 20s;
    while (!ended_ && Wall::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  void rest(std::chrono::milliseconds pause) {
    for (const auto end = Wall::now() + pause; !ended_ && Wall::now() < end;) {
      std::this_thread::sleep_for(10ms);
    }
  }

  void measureCpu(const std::string& screen) {
    const double cpu = gameSeconds();
    const auto start = Wall::now();
    rest(10s);
    const double wall = std::chrono::duration<double>(Wall::now() - start).count();
    if (ended_) {
      rows_.push_back({"CPU, " + screen, "n/a (the game ended)"});
      return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %% of one core over %.0f s",
                  100 * (gameSeconds() - cpu) / wall, wall);
    rows_.push_back({"CPU, " + screen, text});
  }

  // Spawns over 60 s; after each drop, Space clears the wheels and so keeps the queues short.
  void measureDrift() {
    const auto start = Wall::now();
    std::size_t seen = host_.spawns().size();
    while (!ended_ && Wall::now() - start < 62s) {
      std::this_thread::sleep_for(50ms);
      const std::size_t now = host_.spawns().size();
      if (now == seen) continue;
      seen = now;
      rest(1500ms);
      display_.key("space");
    }
    std::vector<double> at;
    const auto spawns = host_.spawns();
    for (const auto& t : spawns) at.push_back(std::chrono::duration<double>(t - spawns[0]).count());
    if (at.size() < 3) {
      rows_.push_back({"drop cycle", "n/a (fewer than three spawns seen)"});
      return;
    }
    // Skip the first spawn (due at once): the cycle runs from the second on.
    const double first = at[1];
    const std::size_t cycles = at.size() - 2;
    double worst = 0;
    for (std::size_t k = 1; k < at.size(); ++k) {
      worst = std::max(worst, std::abs(at[k] - first - nominalCycle * (k - 1)));
    }
    const double span = at.back() - first;
    char text[160];
    std::snprintf(text, sizeof text,
                  "%zu cycles over %.2f s: mean %.4f s, drift %+.3f s, worst spawn %.3f s off",
                  cycles, span, span / cycles, span - nominalCycle * cycles, worst);
    rows_.push_back({"drop cycle (nominal 5.00 s)", text});
  }

  zomp::testing::VirtualDisplay& display_;
  WatchedHost& host_;
  std::atomic<bool>& ended_;
  std::vector<Row> rows_;
};

}  // namespace

int main() {
  zomp::testing::VirtualDisplay display;
  if (!display.started()) {
    std::printf("No X server could be started (Xvfb): nothing measured.\n");
    return 0;
  }
  zomp::testing::TempDir folder;
  folder.copyGameData();
  setenv("DISPLAY", display.name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

  zomp::sdl::catchStopSignals();
  WatchedHost machine;
  zomp::attachHost(machine);
  std::atomic<bool> ended = false;
  Player player(display, machine, ended);
  std::thread playing([&] { player.play(); });
  const int code = zomp::runProgram();
  ended = true;
  playing.join();

  std::printf("%-30s | %s\n", "measure (Xvfb, software renderer)", "result");
  std::printf("%s\n", std::string(100, '-').c_str());
  for (const Row& row : player.rows())
    std::printf("%-30s | %s\n", row.what.c_str(), row.value.c_str());
  std::printf("exit code %d\n", code);
  return 0;
}
