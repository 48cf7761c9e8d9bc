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
#include <array>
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

#include "frame/palette.h"
#include "game/board_geometry.h"
#include "glass_watch.h"
#include "press_watch.h"
#include "process_cpu.h"
#include "sort_plan.h"
#include "support/game_process.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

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
constexpr int cursorX = 236, cursorTop = 153;      // the name cursor's column in place 1's row

// The stretches in which the glass is watched.
const char* const boardWatch = "the board without clicks";
const char* const wheelsWatch = "the wheels";
const char* const flashWatch = "the flash places";
const char* const cursorWatch = "the name cursor";

// The timed actions of the lateness table, in its order.
const char* const rotationStep = "rotation step (every 0.10 s)";
const char* const flashStep = "sorted-ball flash step (every 0.10 s)";
const char* const cursorStep = "name cursor step (every 30 ms)";
const std::vector<std::string> timedActions = {"lamp (every 0.50 s)", "ball spawn", "ball drop",
                                               rotationStep,          flashStep,    cursorStep};

struct Share {
  double game = 0, gameServer = 0, reference = 0, referenceServer = 0;
};

struct Round {
  std::map<std::string, Share> shares;
  std::map<std::string, std::vector<double>> lateness;  // milliseconds, by timed action
  double titleSeconds = 0;
  long peakKilobytes = 0;
  std::map<std::string, std::vector<double>> sweeps;  // ms from one read of the glass to the
                                                      // next, by watch
  int sortTries = 0, flashesSeen = 0;                 // the sorted-ball flash, provoked
  std::string problem;                                // why the round stopped early
};

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class RoundPlayer {
 public:
  RoundPlayer(VirtualDisplay& gameX, VirtualDisplay& referenceX, const Setting& setting)
      : gameX_(gameX),
        referenceX_(referenceX),
        setting_(setting),
        glass_(gameX.name()),
        presses_(gameX.name()) {}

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
  void click(ScreenPlace place) { click(place.x, place.y); }

  // The screen area that shows the game's pixels from (left, top) to (right, bottom),
  // both included.
  Area area(int left, int top, int right, int bottom) const {
    const int x = view_.screenX(left), y = view_.screenY(top);
    return {x, y, view_.screenX(right) - x + 1, view_.screenY(bottom) - y + 1};
  }

  // Timed actions seen on the glass from a stretch of the board without clicks: each kind
  // keeps its own pace from a start on the game clock's hundredths, so the earliest sighting
  // (less its multiples of the pace) fixes that hundredth, and every sighting's lateness is
  // its distance from its own place on the pace.
  void watchTimedActions(double until) {
    glass_.start({area(lampX, lampY, lampX, lampY),
                  area(incomingX, incomingY, incomingX, incomingY),
                  area(loseX, loseY, loseX, loseY)});
    while (wallSeconds() < until) {
      sleepFor(0.05);
      if (!game_->running()) break;
    }
    const std::vector<Sighting> sightings = glass_.stop();
    round_.sweeps[boardWatch].push_back(glass_.meanSweepSeconds() * 1000);
    std::map<std::string, std::vector<double>> times;
    for (const Sighting& s : sightings) {
      if (s.area == 2) break;  // the game is lost: what follows is no longer the board
      if (s.area == 0) times["lamp (every 0.50 s)"].push_back(s.seconds);
      if (s.area == 1) times[s.rgb ? "ball spawn" : "ball drop"].push_back(s.seconds);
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
        noteLate(kind, t - due, t);
      }
    }
  }

  void noteLate(const std::string& kind, double seconds, double at) {
    round_.lateness[kind].push_back(seconds * 1000);
    if (seconds * 1000 > 16.7) {
      std::fprintf(stderr, "window bench: %s seen %.1f ms late at %.3f\n", kind.c_str(),
                   seconds * 1000, at);
    }
  }

  // Where the bench clicks a wheel, or a store (sort_plan.h).
  static ScreenPlace clickPlace(int wheel) {
    if (wheel == leftStore) return testing::leftStore;
    if (wheel == rightStore) return testing::rightStore;
    return testing::wheel(wheel);
  }

  // Turns a wheel: the pointer goes there first, so that what changes on the wheel after the
  // click is the turn alone. Returns the wall clock at which the X server took the press
  // (or, not told, just before the click was sent); the hundredth in which the game saw the
  // press is that one or later.
  double turn(int wheel, int button) {
    gameX_.move(view_, clickPlace(wheel).x, clickPlace(wheel).y);
    sleepFor(0.1);
    const double sent = wallSeconds();
    gameX_.clickHere(button);
    const double pressed = presses_.ok() ? presses_.pressAfter(sent, 1) : 0;
    return pressed > 0 ? pressed : sent;
  }

  // The hundredth in which the game saw a press that the X server took at `pressed`, from
  // the times at which the steps it started (due `dues` seconds after it) were seen: that of
  // the press, or the one before when a step was seen before its due time, which it never
  // is; the bench hears of a press a little after the game's window can.
  static double pressHundredth(double pressed, const std::map<int, double>& seen,
                               const std::map<int, double>& dues) {
    const double hundredth = std::floor(pressed * 100) / 100;
    for (const auto& [step, t] : seen) {
      if (t < hundredth + dues.at(step)) return hundredth - 0.01;
    }
    return hundredth;
  }

  // Rotation steps: a turn every 0.5 s, of each wheel in turn, so that no turn is still
  // running at the next one. A turn's steps are due 0.10, 0.20 and 0.30 s after the
  // hundredth in which the game saw the press (pressHundredth). The earliest change of the
  // turned wheel near each of those times is its step; a drop that fills the wheel's top
  // slot once the turn is over is left out.
  void watchRotations(double seconds) {
    std::vector<Area> wheels;
    for (int w = 0; w < 3; ++w) {
      const int left = wheelLeftX(w);
      wheels.push_back(area(left, wheelTop, left + wheelSize - 1, wheelTop + wheelSize - 1));
    }
    wheels.push_back(area(incomingX, incomingY, incomingX, incomingY));
    glass_.start(wheels);
    struct Click {
      int wheel;
      double pressed;
    };
    std::vector<Click> clicks;
    const double end = wallSeconds() + seconds;
    for (int n = 0; wallSeconds() < end && game_->running(); ++n) {
      clicks.push_back({n % 3, turn(n % 3, 1)});
      sleepFor(clicks.back().pressed + 0.4 - wallSeconds());  // the turn is over by then
    }
    const std::vector<Sighting> sightings = glass_.stop();
    round_.sweeps[wheelsWatch].push_back(glass_.meanSweepSeconds() * 1000);
    std::vector<double> drops;
    for (const Sighting& s : sightings) {
      if (s.area == 3) drops.push_back(s.seconds);
    }
    const std::map<int, double> dues = {{1, 0.1}, {2, 0.2}, {3, 0.3}};
    for (const Click& c : clicks) {
      std::map<int, double> steps;  // the earliest change seen for each step
      for (const Sighting& s : sightings) {
        if (s.area != std::size_t(c.wheel) || s.seconds < c.pressed ||
            s.seconds > c.pressed + 0.38) {
          continue;
        }
        if (std::any_of(drops.begin(), drops.end(),
                        [&](double d) { return std::abs(d - s.seconds) < 0.03; })) {
          continue;
        }
        const int step = static_cast<int>(std::round((s.seconds - c.pressed) / 0.1));
        if (step >= 1 && step <= 3 && !steps.count(step)) steps[step] = s.seconds;
      }
      const double hundredth = pressHundredth(c.pressed, steps, dues);
      for (const auto& [step, seen] : steps) {
        noteLate(rotationStep, seen - (hundredth + dues.at(step)), seen);
      }
    }
  }

  // The colour (1 to 3, 4 the joker, 0 none made out) of the ball that now lies in a wheel's
  // top slot, which showed `empty` before: the hue most of its changed pixels have.
  int topBallColour(const GlassWatch& probe, int wheel, const std::vector<std::uint32_t>& empty) {
    const std::vector<std::uint32_t> now = probe.colours(topSlotArea(wheel));
    std::array<int, 5> votes{};
    for (std::size_t i = 0; i < now.size() && i < empty.size(); ++i) {
      if (now[i] != empty[i]) ++votes[ballHue(now[i])];
    }
    votes[0] = 0;
    const auto most = std::max_element(votes.begin(), votes.end());
    return *most >= 20 ? int(most - votes.begin()) : 0;
  }

  // The ball colour whose shades include this pixel's, 0 for none.
  static int ballHue(std::uint32_t rgb) {
    for (std::size_t index = 0; index < standardPalette.size(); ++index) {
      const Rgb& c = standardPalette[index];
      if ((std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue) != rgb) continue;
      switch (index) {
        case 1:
        case 9:
        case 11: return 1;  // blue
        case 2:
        case 10: return 2;  // green
        case 4:
        case 12:
        case 14: return 3;  // red
        case 7:
        case 8: return 4;  // the joker's greys
        default: return 0;
      }
    }
    return 0;
  }

  Area topSlotArea(int wheel) const {
    const int left = wheelLeftX(wheel) + slotPositions[uprightPose][0].dx;
    return area(left, wheelTop, left + ballSize - 1, wheelTop + ballSize - 1);
  }

  // The sorted-ball flash, provoked: Space empties the wheels, the next drop puts one ball
  // into each top slot, their colours are read off the glass, and two turns bring one of
  // them down into a wheel that takes it (sort_plan.h). Its two flash steps, the ball shown
  // at the second place and wiped, are due 0.10 and 0.20 s after the sort, itself the last
  // step of the last turn: 0.40 and 0.50 s after the hundredth in which the game saw that
  // press. The pointer stays still from the last click until the flash is over.
  void watchFlashes(int tries) {
    GlassWatch probe(gameX_.name());  // reads while glass_ watches, on a connection of its own
    std::vector<Area> places;
    for (int c = 0; c < 3; ++c) {
      const int x = ballX(c);
      places.push_back(area(x, secondFlashY, x + ballSize - 1, secondFlashY + ballSize - 1));
    }
    glass_.start(places);
    struct Sort {
      int column;
      double pressed;  // the last turn's
    };
    std::vector<Sort> sorts;
    const auto incoming = [&] {
      return probe.read({view_.screenX(incomingX), view_.screenY(incomingY)});
    };
    for (int n = 0; n < tries && game_->running(); ++n) {
      gameX_.key("space");
      sleepFor(0.2);
      std::array<std::vector<std::uint32_t>, 3> empty;
      for (int w = 0; w < 3; ++w) empty[w] = probe.colours(topSlotArea(w));
      if (!waitFor([&] { return incoming() != 0; }, 6) ||
          !waitFor([&] { return incoming() == 0; }, 2)) {
        break;
      }
      sleepFor(0.1);
      std::array<int, 3> tops{};
      for (int w = 0; w < 3; ++w) tops[w] = topBallColour(probe, w, empty[w]);
      const std::optional<SortPlan> plan = planSort(tops);
      ++round_.sortTries;
      if (!plan) continue;
      double pressed = 0;
      for (const Turn& t : plan->turns) {
        pressed = turn(t.wheel, t.button);
        const bool store = t.wheel == leftStore || t.wheel == rightStore;
        // The turn and a flash after it are over by then.
        sleepFor(pressed + (store ? 0.2 : 0.6) - wallSeconds());
      }
      sorts.push_back({plan->column, pressed});
    }
    const std::vector<Sighting> sightings = glass_.stop();
    round_.sweeps[flashWatch].push_back(glass_.meanSweepSeconds() * 1000);
    const std::map<int, double> dues = {{1, 0.4}, {2, 0.5}};
    for (const Sort& sort : sorts) {
      std::map<int, double> steps;
      for (const Sighting& s : sightings) {
        if (s.area == std::size_t(sort.column) && s.seconds > sort.pressed &&
            s.seconds < sort.pressed + 0.6) {
          steps[int(steps.size()) + 1] = s.seconds;
        }
      }
      if (steps.size() != 2) continue;
      ++round_.flashesSeen;
      const double hundredth = pressHundredth(sort.pressed, steps, dues);
      for (const auto& [step, seen] : steps) {
        noteLate(flashStep, seen - (hundredth + dues.at(step)), seen);
      }
    }
  }

  // The name cursor lays one pixel every 30 ms, paced by pauses of the program rather than by
  // the clock: each step's lateness is how much more than its pace after the step seen
  // before it it was seen. Each pixel of the cursor's column is watched on its own, so that
  // every sighting tells its step (white from the second pixel down is steps 1 to 10, grey
  // from the first is steps 11 to 21); step 11 paints a pixel grey that is grey already and
  // shows nothing, so the step after it comes two paces after step 10.
  void watchCursor(double seconds) {
    std::vector<Area> pixels;
    for (int y = 0; y <= 10; ++y)
      pixels.push_back(area(cursorX, cursorTop + y, cursorX, cursorTop + y));
    glass_.start(pixels);
    sleepFor(seconds);
    const std::vector<Sighting> sightings = glass_.stop();
    round_.sweeps[cursorWatch].push_back(glass_.meanSweepSeconds() * 1000);
    int lastStep = 0;
    double lastSeen = 0;
    for (const Sighting& s : sightings) {
      const int row = static_cast<int>(s.area);
      int step = 0;
      if (s.rgb == 0xFFFFFF && row >= 1) step = row;
      if (s.rgb == 0x555555) step = 11 + row;
      if (step == 0) continue;  // not a cursor step
      if (lastStep != 0) {
        const int paces = (step - lastStep + 21) % 21;
        if (paces > 0) noteLate(cursorStep, s.seconds - lastSeen - 0.03 * paces, s.seconds);
      }
      lastStep = step;
      lastSeen = s.seconds;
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

    click(testing::startButton);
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
    watchCursor(3);
    gameX_.key("Return");  // an empty name; a new game starts
    sleepFor(1.5);
    gameX_.key("Escape");
    sleepFor(1.5);
    measure("menu");
    click(testing::menuItem(2));
    sleepFor(1.5);
    measure("top ten");
    gameX_.key("space");  // a new game
    sleepFor(1.5);
    gameX_.key("Escape");
    sleepFor(1.5);
    click(testing::menuItem(3));
    sleepFor(1.5);
    measure("help");
    click(320, 240);  // back to a new game
    sleepFor(1.5);
    watchFlashes(3);
    watchRotations(6);
    int wheel = 0;
    measure("active play (a click every 0.3 s)", [&] {
      click(testing::wheel(wheel++ % 3));
      sleepFor(0.3);
    });
    return true;
  }

  VirtualDisplay& gameX_;
  VirtualDisplay& referenceX_;
  const Setting& setting_;
  GlassWatch glass_;
  PressWatch presses_;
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
      "seen on the X server's screen, read from outside about every 0.4 ms (below the table; all\n"
      "rounds together). One display refresh is 16.7 ms.\n\n"
      "- Lamp, spawn and drop: the board without clicks. Each kind keeps its own pace from a\n"
      "  hundredth, and the earliest sighting fixes it, so a constant delay common to all\n"
      "  sightings does not show.\n"
      "- Rotation steps: a turn every 0.5 s, of each wheel in turn, due 0.10, 0.20 and 0.30 s\n"
      "  after the hundredth in which the game saw the press. The bench hears of the press\n"
      "  from the X server (XInput 2 raw events), when the game's window can first have it.\n"
      "- Sorted-ball flash: Space empties the wheels, the colours of the next drop's balls are\n"
      "  read off the glass, and two turns (with a store's click between them, for an outer\n"
      "  wheel's own ball) bring one of them down into a wheel that takes it; the flash's two\n"
      "  steps are due 0.40 and 0.50 s after the hundredth of the last press.\n"
      "- Name cursor: paced by pauses of the program, not by the clock, so each step is\n"
      "  measured against the one seen before it (30 ms earlier; 60 ms across the step that\n"
      "  paints a grey pixel grey again and shows nothing).\n\n"
      "The host starts a turn in the hundredth of its press: a press not yet read by both the\n"
      "button query and the position read keeps it awake (before, the position read slept to\n"
      "the next hundredth, and half the turns ran a hundredth late).\n\n");
  std::printf("| timed action | setting | seen | median | worst |\n|---|---|---|---|---|\n");
  for (const std::string& name : timedActions) {
    const char* kind = name.c_str();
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
  std::printf("Mean time between two reads of the glass:");
  const char* const watches[] = {boardWatch, wheelsWatch, flashWatch, cursorWatch};
  for (const char* watch : watches) {
    std::vector<double> all;
    for (const auto& setting : bySetting) {
      for (const Round& round : setting) {
        const auto found = round.sweeps.find(watch);
        if (found != round.sweeps.end())
          all.insert(all.end(), found->second.begin(), found->second.end());
      }
    }
    std::printf("%s%s %s ms", watch == watches[0] ? " " : ",\n", watch,
                format(spread(all), "", 2).c_str());
  }
  std::printf(".\n\nSorted-ball flash:");
  for (std::size_t s = 0; s < settings.size(); ++s) {
    int tries = 0, flashes = 0;
    for (const Round& round : bySetting[s]) {
      tries += round.sortTries;
      flashes += round.flashesSeen;
    }
    std::printf("%s%d of %d drops tried brought one with %s", s ? ",\n" : " ", flashes, tries,
                settings[s].name.c_str());
  }
  std::printf("; a drop brings none when none of its balls can reach a wheel that takes\nit.\n");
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
