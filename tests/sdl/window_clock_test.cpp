// The window's clock: held while the window is minimised and, back on the screen, until the
// player clicks or presses a key in it, going on from where it stood then. First the clock on its
// own, on a timeline of its own; then the host in a window on a virtual X server, minimised as a
// window manager does it (the window unmapped, which SDL reports as minimised) while the game asks,
// pauses or is closed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "frame/clock.h"
#include "frame/program_exit.h"
#include "host/sdl/game_clock.h"
#include "host/sdl/sdl_host.h"
#include "support/window_fixture.h"

// Last: it brings the X headers and their macros (None, Bool).
#include <SDL_syswm.h>

namespace zomp::sdl {
namespace {

using std::chrono::milliseconds;
using testing::WindowPlay;
using Steady = std::chrono::steady_clock;

TEST(GameClock, StandsStillWhileHeldAndGoesOnFromWhereItStoodAcrossMidnight) {
  enum class Step { read, hold, release };
  struct Case {
    Step step;
    int at;              // milliseconds after the start
    int hundredths = 0;  // read: the clock's answer then
  };
  // The start: 23:59:59.000.
  constexpr long long startOfDay = dayInMilliseconds - 1000;
  constexpr int lastSecond = 8'639'900;
  const Case timeline[] = {
      {Step::read, 0, lastSecond},
      {Step::read, 509, lastSecond + 50},
      {Step::hold, 600},
      {Step::read, 600, lastSecond + 60},
      {Step::read, 60'000, lastSecond + 60},  // a minute away: not a hundredth more
      {Step::hold, 90'000},                   // held again: it stood since the first hold
      {Step::release, 120'000},
      {Step::read, 120'000, lastSecond + 60},
      {Step::read, 120'015, lastSecond + 61},
      {Step::release, 120'100},  // not held: nothing changes
      {Step::read, 120'399, lastSecond + 99},
      {Step::read, 120'400, 0},  // midnight
      {Step::hold, 121'000},
      {Step::release, 180'000},
      {Step::read, 180'250, 85},
  };
  const Steady::time_point start{};
  GameClock clock(start, startOfDay);
  for (const Case& c : timeline) {
    const Steady::time_point at = start + milliseconds(c.at);
    SCOPED_TRACE("at " + std::to_string(c.at) + " ms");
    switch (c.step) {
      case Step::hold: clock.hold(at); break;
      case Step::release: clock.release(at); break;
      case Step::read:
        EXPECT_EQ(clock.hundredthsSinceMidnight(at), c.hundredths);
        if (clock.held()) {
          EXPECT_EQ(clock.nextHundredth(at), Steady::time_point::max()) << "a held clock ticks";
        } else {
          // The next hundredth begins when the clock reads one more, and not a moment before.
          const Steady::time_point next = clock.nextHundredth(at);
          const int following = (c.hundredths + 1) % (dayInMilliseconds / 10);
          EXPECT_GT(next, at);
          EXPECT_EQ(clock.hundredthsSinceMidnight(next), following);
          EXPECT_EQ(clock.hundredthsSinceMidnight(next - milliseconds(1)), c.hundredths);
        }
        break;
    }
  }
}

// The host in this process, its window on the fixture's virtual X server; `window` is the
// window's X id.
void openWindow(const testing::VirtualDisplay& display, const std::filesystem::path& config,
                SdlHost& machine, std::string& window) {
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ASSERT_EQ(machine.startGraphics(), "");
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(machine.window(), &info)) << SDL_GetError();
  window = std::to_string(info.info.x11.window);
}

// Minimised without a window manager: the window is taken off the screen, as a window manager
// does when it minimises one. Each returns once the server has done it.
void minimise(const testing::VirtualDisplay& display, const std::string& window) {
  display.run("xdotool windowunmap --sync " + window);
}
void restore(const testing::VirtualDisplay& display, const std::string& window) {
  display.run("xdotool windowmap --sync " + window);
}

// How long the window stays minimised: the player's time away, which the clock must not count.
constexpr milliseconds away{1'500};
// What the clock may move at most: from its last answer before the window went until the host
// sees it gone, and from the window's return until the test reads again.
constexpr int slack = 40;

// Hundredths from one answer of the clock to a later one, the short way over midnight.
int movedBetween(int from, int to) {
  constexpr int day = static_cast<int>(dayInMilliseconds / 10);
  return ((to - from) % day + day) % day;
}

// How long the window is back before the player clicks or presses a key: the clock stands on.
constexpr milliseconds backBeforeGoingOn{800};

// What the player does to go on, as the desktop sends it to the window.
void pushKey(SDL_Window* window) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.windowID = SDL_GetWindowID(window);
  down.key.state = SDL_PRESSED;
  down.key.keysym.scancode = SDL_SCANCODE_SPACE;
  down.key.keysym.sym = SDLK_SPACE;
  SDL_PushEvent(&down);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = down.key.windowID;
  text.text.text[0] = ' ';
  SDL_PushEvent(&text);
}
void pushClick(SDL_Window* window) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event click{};
    click.type = type;
    click.button.windowID = SDL_GetWindowID(window);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    click.button.clicks = 1;
    click.button.x = 100;
    click.button.y = 100;
    SDL_PushEvent(&click);
  }
}

TEST_F(WindowPlay, TheGameStandsStillWhileMinimisedAndItsClockGoesOnFromWhereItStood) {
  SdlHost machine;
  std::string window;
  ASSERT_NO_FATAL_FAILURE(openWindow(display, config(), machine, window));
  const struct {
    const char* what;
    void (*ask)(SdlHost&);
    void (*goOn)(SDL_Window*);
  } cases[] = {
      {"the game asks the mouse, a key goes on", [](SdlHost& host) { host.readMouse(); }, pushKey},
      {"the game asks for a key, a click goes on", [](SdlHost& host) { host.keyWaiting(); },
       pushClick},
      {"the game pauses 0.1 s, a key goes on", [](SdlHost& host) { host.delay(100); }, pushKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    minimise(display, window);
    const int before = machine.hundredthsSinceMidnight();
    const auto gone = Steady::now();
    std::thread player([&] {
      std::this_thread::sleep_for(away);  // the window stays away this long
      restore(display, window);
      std::this_thread::sleep_for(backBeforeGoingOn);
      c.goOn(machine.window());
    });
    // The game goes on as it would: one question or pause after another. The host keeps the
    // first one until the window is back and the player has said to go on.
    int asked = 0;
    while (Steady::now() - gone < away + backBeforeGoingOn) {
      c.ask(machine);
      ++asked;
    }
    player.join();
    const int after = machine.hundredthsSinceMidnight();
    EXPECT_LE(asked, 2) << "the game went on before the player did";
    EXPECT_LE(movedBetween(before, after), slack) << "the clock counted the time away";
    // The click or key that went on is not the game's.
    EXPECT_FALSE(machine.keyWaiting()) << "the key that went on reached the game";
    EXPECT_EQ(machine.readMouse().buttons, 0) << "the click that went on reached the game";
    // Now the clock runs again.
    EXPECT_TRUE(testing::eventually([&] {
      machine.readMouse();
      return movedBetween(after, machine.hundredthsSinceMidnight()) > 5;
    })) << "the clock stands still after the player went on";
  }
}

TEST_F(WindowPlay, AMinimisedWindowThatIsClosedEndsTheGameWithItsForcedEnd) {
  SdlHost machine;
  std::string window;
  ASSERT_NO_FATAL_FAILURE(openWindow(display, config(), machine, window));
  int saves = 0;
  setForcedEndTask([&] { ++saves; });
  minimise(display, window);
  std::atomic<bool> ended{false};
  std::thread desktop([&] {
    // The desktop closes the window from its task bar; should the game not end, the window
    // comes back after a while, so that the test is not held for ever.
    std::this_thread::sleep_for(milliseconds(300));
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    for (int wait = 0; wait < 100 && !ended; ++wait) std::this_thread::sleep_for(milliseconds(50));
    if (!ended) restore(display, window);
  });
  const auto closing = Steady::now();
  int code = -1;
  try {
    for (;;) machine.readMouse();
  } catch (const ProgramExit& end) {
    code = end.code;
  }
  const auto took = Steady::now() - closing;
  ended = true;
  desktop.join();
  setForcedEndTask(nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(saves, 1);
  EXPECT_LT(took, milliseconds(3'000)) << "the close waited for the window to come back";
}

}  // namespace
}  // namespace zomp::sdl
