// What the window costs, measured from outside under virtual X servers: the share of a core
// that `zomp` takes on each screen, beside a reference SDL2 loop measured in the same run on
// a server of its own, in both settings of SDL's software path; how late timed actions reach
// the glass; the time to the title; the peak memory. Prints Markdown tables (a step of
// `make bench`). Environment: ZOMP_BENCH_ROUNDS (default 3), ZOMP_BENCH_SECONDS (the length
// of one measurement, default 5).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game_process.h"
#include "glass_watch.h"
#include "process_cpu.h"
#include "support/temp_dir.h"
#include "virtual_display.h"

namespace zomp::bench {
namespace {

using namespace std::chrono_literals;
using testing::GameProcess;
using testing::GameView;
using testing::VirtualDisplay;

int environmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

const int rounds = environmentNumber("ZOMP_BENCH_ROUNDS", 3);
const double measureSeconds = environmentNumber("ZOMP_BENCH_SECONDS", 5);

struct Setting {
  std::string name;
  std::string framebufferAcceleration;  // empty: left unset
};
const std::vector<Setting> settings = {{"`SDL_RENDER_DRIVER=software`", ""},
                                       {"+ `SDL_FRAMEBUFFER_ACCELERATION=0`", "0"}};

// The screens measured, in the order a round plays them, with their budget as a share of
// the reference loop's.
struct Screen {
  std::string name;
  double budget;
};
const std::vector<Screen> screens = {
    {"title", 0.4},       {"board, no clicks", 0.4},
    {"lose screen", 0.4}, {"name entry", 0.4},
    {"menu", 0.4},        {"top ten", 0.4},
    {"help", 0.4},        {"active play (a click every 0.3 s)", 1.0},
};

// Places on the game's screen that the round watches.
constexpr int titleDoneX = 300, titleDoneY = 314;  // the logo's frame, drawn last
constexpr int loseX = 140, loseY = 100;            // the lose picture's frame
constexpr int lampX = 481, lampY = 113;            // the blinking lamp
constexpr int incomingX = 237, incomingY = 26;     // column 0's incoming ball

struct Share {
  double game = 0, gameServer = 0, reference = 0, referenceServer = 0;
};

struct Round {
  std::map<std::string, Share> shares;
  std::map<std::string, std::vector<double>> lateness;  // milliseconds, by timed action
  double titleSeconds = 0;
  long peakKilobytes = 0;
  std::string problem;  // why the round stopped early
};

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class RoundPlayer {
 public:
  RoundPlayer(VirtualDisplay& gameX, VirtualDisplay& referenceX, const Setting& setting)
      : gameX_(gameX), referenceX_(referenceX), setting_(setting), glass_(gameX.name()) {}

  Round play() {
    testing::TempDir folder;
    folder.copyGameData();
    {
      std::ofstream table(folder.path() / "best.dta", std::ios::binary);
      for (int place = 0; place < 10; ++place) table << "\r\n0\r\n";  // a score of 0 takes place 1
    }
    std::map<std::string, std::string> common = {
        {"WAYLAND_DISPLAY", ""},
        {"SDL_VIDEODRIVER", ""},
        {"SDL_RENDER_DRIVER", "software"},
        {"SDL_FRAMEBUFFER_ACCELERATION", setting_.framebufferAcceleration},
        {"XDG_CONFIG_HOME", (folder.path() / "config").string()}};
    auto referenceEnvironment = common;
    referenceEnvironment["DISPLAY"] = referenceX_.name();
    GameProcess reference(folder.path(), referenceEnvironment, ZOMP_REFERENCE_LOOP);
    reference_ = &reference;
    auto gameEnvironment = common;
    gameEnvironment["DISPLAY"] = gameX_.name();
    const double started = wallSeconds();
    GameProcess game(folder.path(), gameEnvironment);
    game_ = &game;
    playRound(started);
    if (game.running()) round_.peakKilobytes = peakKilobytes(game.pid());
    game.signal(SIGTERM);
    game.waitForExit(10s);
    return round_;
  }

 private:
  bool failed(const std::string& why) {
    round_.problem = why;
    return false;
  }

  std::uint32_t at(int gameX, int gameY) const {
    return glass_.read({view_.screenX(gameX), view_.screenY(gameY)});
  }

  template <typename Condition>
  bool waitFor(Condition condition, double seconds) {
    const double end = wallSeconds() + seconds;
    while (wallSeconds() < end) {
      if (condition()) return true;
      sleepFor(0.001);
    }
    return false;
  }

  void measure(const std::string& screen, const std::function<void()>& during = {}) {
    const double game = cpuSeconds(game_->pid()), gameServer = cpuSeconds(gameX_.serverPid());
    const double reference = cpuSeconds(reference_->pid());
    const double referenceServer = cpuSeconds(referenceX_.serverPid());
    const double start = wallSeconds();
    if (during) {
      while (wallSeconds() - start < measureSeconds) during();
    } else {
      sleepFor(measureSeconds);
    }
    const double wall = wallSeconds() - start;
    round_.shares[screen] = {(cpuSeconds(game_->pid()) - game) / wall,
                             (cpuSeconds(gameX_.serverPid()) - gameServer) / wall,
                             (cpuSeconds(reference_->pid()) - reference) / wall,
                             (cpuSeconds(referenceX_.serverPid()) - referenceServer) / wall};
  }

  void click(int x, int y) { gameX_.click(view_, x, y); }

  // Timed actions seen on the glass from a stretch of the board without clicks: each kind
  // keeps its own pace from a start on the game clock's hundredths, so the earliest sighting
  // (less its multiples of the pace) fixes that hundredth, and every sighting's lateness is
  // its distance from its own place on the pace.
  void watchTimedActions(double until) {
    glass_.start({{view_.screenX(lampX), view_.screenY(lampY)},
                  {view_.screenX(incomingX), view_.screenY(incomingY)},
                  {view_.screenX(loseX), view_.screenY(loseY)}});
    while (wallSeconds() < until) {
      sleepFor(0.05);
      if (!game_->running()) break;
    }
    const std::vector<Sighting> sightings = glass_.stop();
    std::map<std::string, std::vector<double>> times;
    for (const Sighting& s : sightings) {
      if (s.point == 2) break;  // the game is lost: what follows is no longer the board
      if (s.point == 0) times["lamp (every 0.50 s)"].push_back(s.seconds);
      if (s.point == 1) times[s.rgb ? "ball spawn" : "ball drop"].push_back(s.seconds);
    }
    const std::map<std::string, double> pace = {
        {"lamp (every 0.50 s)", 0.5}, {"ball spawn", 5.0}, {"ball drop", 5.0}};
    for (const auto& [kind, seen] : times) {
      const double period = pace.at(kind);
      double earliest = 1e300;
      for (double t : seen) {
        earliest = std::min(earliest, t - period * std::round((t - seen[0]) / period));
      }
      const double hundredth = std::floor(earliest * 100) / 100;
      for (double t : seen) {
        const double due = hundredth + period * std::round((t - seen[0]) / period);
        round_.lateness[kind].push_back((t - due) * 1000);
        if ((t - due) * 1000 > 16.7) {  // later than one display refresh
          std::fprintf(stderr, "window bench: %s seen %.1f ms late at %.3f\n", kind.c_str(),
                       (t - due) * 1000, t);
        }
      }
    }
  }

  bool playRound(double started) {
    std::optional<GameView> found;
    if (!waitFor([&] { return (found = gameX_.findGameWindow()).has_value(); }, 20)) {
      return failed("no window");
    }
    view_ = *found;
    if (!waitFor([&] { return at(titleDoneX, titleDoneY) != 0; }, 20)) return failed("no title");
    round_.titleSeconds = wallSeconds() - started;
    sleepFor(1.5);
    measure("title");

    click(375, 285);
    const double boardStart = wallSeconds();
    sleepFor(1.5);
    measure("board, no clicks");
    // With no clicks the queues fill and the game is lost within a minute.
    watchTimedActions(boardStart + 75);
    if (!waitFor([&] { return at(loseX, loseY) != 0; }, 20)) return failed("the game was not lost");
    sleepFor(1.5);
    measure("lose screen");

    gameX_.key("space");
    sleepFor(2);
    measure("name entry");
    gameX_.key("Return");  // an empty name; a new game starts
    sleepFor(1.5);
    gameX_.key("Escape");
    sleepFor(1.5);
    measure("menu");
    click(99, 311);
    sleepFor(1.5);
    measure("top ten");
    gameX_.key("space");  // a new game
    sleepFor(1.5);
    gameX_.key("Escape");
    sleepFor(1.5);
    click(99, 345);
    sleepFor(1.5);
    measure("help");
    click(320, 240);  // back to a new game
    sleepFor(1.5);
    int wheel = 0;
    measure("active play (a click every 0.3 s)", [&] {
      const int x[] = {245, 300, 355};
      click(x[wheel++ % 3], 231);
      sleepFor(0.3);
    });
    return true;
  }

  VirtualDisplay& gameX_;
  VirtualDisplay& referenceX_;
  const Setting& setting_;
  GlassWatch glass_;
  GameProcess* game_ = nullptr;
  GameProcess* reference_ = nullptr;
  GameView view_;
  Round round_;
};

// Median with min-max of a set of figures.
struct Spread {
  double median = 0, low = 0, high = 0;
  bool any = false;
};

Spread spread(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back(), true};
}

std::string format(const Spread& s, const char* unit, int decimals) {
  if (!s.any) return "n/a";
  char text[96];
  std::snprintf(text, sizeof text, "%.*f%s (%.*f–%.*f)", decimals, s.median, unit, decimals, s.low,
                decimals, s.high);
  return text;
}

// Start-up of the scripted machine to its title: it reaches the title's click wait, reads
// the script's end there and stops. Wall time and peak memory of the whole run.
struct ScriptRun {
  double seconds = 0;
  long peakKilobytes = 0;
};

ScriptRun runScriptToTitle() {
  testing::TempDir folder;
  folder.copyGameData();
  { std::ofstream(folder.path() / "end.txt") << "wait 0\n"; }
  const double start = wallSeconds();
  const pid_t child = fork();
  if (child == 0) {
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(ZOMP_SCRIPT_PROGRAM, "zomp-script", "end.txt", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {wallSeconds() - start, usage.ru_maxrss};
}

void printCpuTable(const std::vector<std::vector<Round>>& bySetting) {
  std::printf("### The window's CPU share, by screen\n\n");
  std::printf(
      "Share of one core; each cell is the median of %d rounds of %.0f s (min–max). The\n"
      "reference is an SDL2 loop that polls events, sleeps 1 ms a pass and presents only\n"
      "after an event, run at the same time on an X server of its own. Ratio = game /\n"
      "reference, taken in each round; budget: 0.4 of the reference, 1.0 in active play.\n\n",
      rounds, measureSeconds);
  std::printf(
      "| screen | setting | `zomp` | its X server | reference | reference's X server | ratio | "
      "budget |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Screen& screen : screens) {
    for (std::size_t s = 0; s < settings.size(); ++s) {
      std::vector<double> game, server, reference, referenceServer, ratio;
      for (const Round& round : bySetting[s]) {
        const auto found = round.shares.find(screen.name);
        if (found == round.shares.end()) continue;
        const Share& share = found->second;
        game.push_back(100 * share.game);
        server.push_back(100 * share.gameServer);
        reference.push_back(100 * share.reference);
        referenceServer.push_back(100 * share.referenceServer);
        if (share.reference > 0) ratio.push_back(share.game / share.reference);
      }
      const Spread r = spread(ratio);
      std::printf("| %s | %s | %s | %s | %s | %s | %s | %s %.1f |\n", screen.name.c_str(),
                  settings[s].name.c_str(), format(spread(game), " %", 2).c_str(),
                  format(spread(server), " %", 2).c_str(),
                  format(spread(reference), " %", 2).c_str(),
                  format(spread(referenceServer), " %", 2).c_str(), format(r, "", 2).c_str(),
                  !r.any                      ? ""
                  : r.median <= screen.budget ? "met,"
                                              : "**missed**,",
                  screen.budget);
    }
  }
  std::printf(
      "\nWhat the host does to stay within these budgets: it keeps the window's own pixels\n"
      "(SDL's window surface, with SDL's framebuffer acceleration off, so that no OpenGL\n"
      "rasteriser in software is involved), compares the screen with what it showed last,\n"
      "scales only the changed rectangles and sends only those to the display; the black bars\n"
      "are drawn only when the layout changes. It presents once the game's pass has finished\n"
      "drawing, at most once a display refresh. On a quiet question it sleeps on the display\n"
      "connection until an event arrives or the game clock's next hundredth begins, and asks\n"
      "SDL for events only when the connection has something to read. After a new hundredth\n"
      "it stays awake for one more question, so that the pass sees every deadline then due\n"
      "(without that, half the lamp's toggles showed a hundredth late).\n\n");
}

void printLatenessTable(const std::vector<std::vector<Round>>& bySetting) {
  std::printf("### Timed actions on the glass\n\n");
  std::printf(
      "How long after the hundredth of the game clock that it belongs to each timed action was\n"
      "seen on the X server's screen, read from outside every ~0.3 ms on the board without\n"
      "clicks (all rounds together). Each kind keeps its own pace from a hundredth; the\n"
      "earliest sighting fixes it, so a constant delay common to all sightings does not show.\n"
      "One display refresh is 16.7 ms.\n\n");
  std::printf("| timed action | setting | seen | median | worst |\n|---|---|---|---|---|\n");
  for (const char* kind : {"lamp (every 0.50 s)", "ball spawn", "ball drop"}) {
    for (std::size_t s = 0; s < settings.size(); ++s) {
      std::vector<double> all;
      for (const Round& round : bySetting[s]) {
        const auto found = round.lateness.find(kind);
        if (found != round.lateness.end())
          all.insert(all.end(), found->second.begin(), found->second.end());
      }
      const Spread late = spread(all);
      if (!late.any) {
        std::printf("| %s | %s | 0 | n/a | n/a |\n", kind, settings[s].name.c_str());
        continue;
      }
      std::printf("| %s | %s | %zu | %.1f ms | %.1f ms |\n", kind, settings[s].name.c_str(),
                  all.size(), late.median, late.high);
    }
  }
  std::printf("\n");
}

void printStartTable(const std::vector<std::vector<Round>>& bySetting,
                     const std::vector<ScriptRun>& scripted) {
  std::vector<double> scriptSeconds, scriptPeak, gameSeconds, gamePeak;
  for (const ScriptRun& run : scripted) {
    scriptSeconds.push_back(run.seconds * 1000);
    scriptPeak.push_back(run.peakKilobytes / 1024.0);
  }
  for (const auto& setting : bySetting) {
    for (const Round& round : setting) {
      if (round.titleSeconds > 0) gameSeconds.push_back(round.titleSeconds * 1000);
      if (round.peakKilobytes > 0) gamePeak.push_back(round.peakKilobytes / 1024.0);
    }
  }
  std::printf("### Start-up and memory\n\n");
  std::printf(
      "Start-up: from starting the program to its title. `zomp-script` reaches the title's\n"
      "click wait at once (its clock is virtual); `zomp` draws the title at the pace of the\n"
      "original machine's disk, so its figure is mostly that pace, up to the logo's last row\n"
      "on the glass. Peak memory: the largest resident size (for `zomp` after a whole round).\n\n");
  std::printf("| program | start-up to the title | peak memory |\n|---|---|---|\n");
  std::printf("| `zomp-script` | %s | %s |\n", format(spread(scriptSeconds), " ms", 1).c_str(),
              format(spread(scriptPeak), " MiB", 1).c_str());
  std::printf("| `zomp` | %s | %s |\n\n", format(spread(gameSeconds), " ms", 0).c_str(),
              format(spread(gamePeak), " MiB", 1).c_str());
}

}  // namespace
}  // namespace zomp::bench

int main() {
  using namespace zomp::bench;
  zomp::testing::VirtualDisplay gameX, referenceX;
  if (!gameX.started() || !referenceX.started()) {
    std::printf("### The window\n\nNo X server could be started (Xvfb): nothing measured.\n\n");
    return 0;
  }
  std::vector<std::vector<Round>> bySetting(settings.size());
  std::vector<std::string> problems;
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t s = 0; s < settings.size(); ++s) {
      std::fprintf(stderr, "window bench: round %d of %d, %s\n", r + 1, rounds,
                   settings[s].name.c_str());
      RoundPlayer player(gameX, referenceX, settings[s]);
      Round round = player.play();
      if (!round.problem.empty()) problems.push_back(settings[s].name + ": " + round.problem);
      bySetting[s].push_back(std::move(round));
    }
  }
  std::vector<ScriptRun> scripted;
  for (int r = 0; r < std::max(rounds, 5); ++r) scripted.push_back(runScriptToTitle());

  printCpuTable(bySetting);
  printLatenessTable(bySetting);
  printStartTable(bySetting, scripted);
  for (const std::string& problem : problems)
    std::printf("A round stopped early: %s.\n\n", problem.c_str());
  return 0;
}
