// The desktop host on SDL's invisible driver (asked for, so allowed), and in a window on a
// virtual X server: events as the desktop sends them, and what the game then reads from the
// keyboard and the mouse.
#include "host/sdl/sdl_host.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "frame/program_exit.h"
#include "host/common/output_rect.h"
#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace zomp::sdl {
namespace {

using Codes = std::vector<std::uint8_t>;

SDL_Event keyDown(SDL_Scancode key, std::uint16_t modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = key;
  event.key.keysym.sym = SDL_GetKeyFromScancode(key);
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
  return event;
}

SDL_Event button(Uint32 type, std::uint8_t which, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = which;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event windowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

SDL_Event motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

class HostEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);  // the player's own stay untouched
    ASSERT_EQ(machine.startGraphics(), "");
  }
  void TearDown() override { setForcedEndTask(nullptr); }

  // Every question looks at SDL's queue, so the next one takes these.
  void send(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
  }

  Codes keys() {
    Codes codes;
    while (machine.keyWaiting()) codes.push_back(machine.takeKey());
    return codes;
  }

  testing::TempDir config;
  SdlHost machine;
};

TEST_F(HostEvents, KeysAndTypedTextReachTheGameAsThePcGivesThem) {
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    Codes expected;
  } cases[] = {
      {"Space: key and text give one code", {keyDown(SDL_SCANCODE_SPACE), text(" ")}, {32}},
      {"a letter comes from its text", {keyDown(SDL_SCANCODE_A), text("a")}, {'a'}},
      {"a Russian layout gives code page 866", {keyDown(SDL_SCANCODE_F), text("а")}, {0xA0}},
      {"Alt with a letter: its scan code, not the text",
       {keyDown(SDL_SCANCODE_A, KMOD_LALT), text("a"), keyDown(SDL_SCANCODE_B), text("b")},
       {0, 30, 'b'}},
      {"Esc, Enter, Backspace",
       {keyDown(SDL_SCANCODE_ESCAPE), keyDown(SDL_SCANCODE_RETURN),
        keyDown(SDL_SCANCODE_BACKSPACE)},
       {27, 13, 8}},
      {"an arrow", {keyDown(SDL_SCANCODE_UP)}, {0, 72}},
      {"Alt+Enter and F11 belong to the window",
       {keyDown(SDL_SCANCODE_RETURN, KMOD_LALT), keyDown(SDL_SCANCODE_F11),
        keyDown(SDL_SCANCODE_F11)},
       {}},
      {"characters outside code page 866 are dropped", {text("Ж€x")}, {0x86, 'x'}},
  };
  for (const auto& c : cases) {
    send(c.events);
    EXPECT_EQ(keys(), c.expected) << c.what;
  }
}

// The keys that stand for the pointer go by their place: on a Russian layout too, the key of A
// turns the left wheel, and types its letter only where the game reads keys.
TEST_F(HostEvents, APointersKeyIsAPressWhereItsClickWouldBeWhateverTheLayoutTypes) {
  SDL_Event up = keyDown(SDL_SCANCODE_A);
  up.type = SDL_KEYUP;
  machine.screenShown(ShownScreen::board);
  EXPECT_EQ(machine.readMouse().buttons, 0);
  send({keyDown(SDL_SCANCODE_A), text("ф"), up});
  EXPECT_EQ(keys(), Codes{}) << "the key reaches the game as well";
  const MouseState press = machine.readMouse();
  const MouseState read = machine.readMouse();
  EXPECT_EQ(press.buttons, 1);
  EXPECT_EQ(read.buttons, 1);
  EXPECT_EQ(read.x, testing::wheel(0).x);
  EXPECT_EQ(read.y, testing::wheel(0).y);
  EXPECT_EQ(machine.readMouse().buttons, 0);

  machine.screenShown(ShownScreen::nameEntry);
  send({keyDown(SDL_SCANCODE_A), text("ф"), up});
  EXPECT_EQ(keys(), Codes{0xE4});
  EXPECT_EQ(machine.readMouse().buttons, 0);
  // On the menu the arrows move the arrow, and Enter presses the item under it.
  machine.screenShown(ShownScreen::menu);
  EXPECT_EQ(machine.readMouse().buttons, 0);
  send({keyDown(SDL_SCANCODE_LEFT), keyDown(SDL_SCANCODE_RETURN)});
  const MouseState item = machine.readMouse();
  EXPECT_EQ(item.buttons, 1);
  EXPECT_EQ(item.x, testing::menuItem(4).x);
  EXPECT_EQ(item.y, testing::menuItem(4).y);
  EXPECT_EQ(keys(), Codes{});
  // A replay's keys are its own: Space pauses it on the title.
  machine.screenShown(ShownScreen::title);
  machine.keysStayKeys();
  send({keyDown(SDL_SCANCODE_SPACE), text(" ")});
  EXPECT_EQ(keys(), Codes{32});
}

TEST_F(HostEvents, AQuickClickIsSeenHeldByTheButtonQueryAndThePositionRead) {
  send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50),
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 50)});
  const MouseState first = machine.readMouse();
  const MouseState second = machine.readMouse();
  const MouseState third = machine.readMouse();
  EXPECT_EQ(first.buttons, 2);
  EXPECT_EQ(second.buttons, 2);
  EXPECT_EQ(third.buttons, 0);
  EXPECT_EQ(second.x, 100);
  EXPECT_EQ(second.y, 50);
}

TEST_F(HostEvents, LosingTheFocusReleasesHeldButtons) {
  send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10)});
  EXPECT_EQ(machine.readMouse().buttons, 5);
  EXPECT_EQ(machine.readMouse().buttons, 5);
  send({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_EQ(machine.readMouse().buttons, 0);
}

TEST_F(HostEvents, ClosingTheWindowRunsTheForcedEndTaskAndEndsWithZero) {
  int saves = 0;
  setForcedEndTask([&] { ++saves; });
  send({windowEvent(SDL_WINDOWEVENT_CLOSE)});
  try {
    machine.readMouse();
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramExit& end) {
    EXPECT_EQ(end.code, 0);
  }
  EXPECT_EQ(saves, 1);
}

// The sleeps of the host on the display connection, counted by ppoll below on their way to
// the C library: every sleep begun, and those that ran out with no news.
std::atomic<int> sleeps{0};
std::atomic<int> sleepsRunOut{0};

}  // namespace
}  // namespace zomp::sdl

// The host sleeps on an X connection in ppoll alone (display_link.cpp); SDL and Xlib wait with
// poll. This definition stands in for the C library's in the whole test program.
extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
  using Ppoll = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);
  static const auto next = reinterpret_cast<Ppoll>(dlsym(RTLD_NEXT, "ppoll"));
  ++zomp::sdl::sleeps;
  const int ready = next(fds, count, timeout, mask);
  if (ready == 0) ++zomp::sdl::sleepsRunOut;
  return ready;
}

namespace zomp::sdl {
namespace {

// The machine with a clock the test may hold: while it is held, only the test brings a new
// hundredth.
class ClockHeldHost : public SdlHost {
 public:
  int hundredthsSinceMidnight() override {
    return held ? *held : SdlHost::hundredthsSinceMidnight();
  }
  std::optional<int> held;
};

// The same machine in a window on a virtual X server, where a question with nothing new to
// tell sleeps on the display connection until the clock's next hundredth.
class HostOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.started()) GTEST_SKIP() << "no X server could be started (Xvfb)";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    ASSERT_EQ(machine.startGraphics(), "");
    // The window's own news (mapped, exposed, focused) is taken first: questions until one
    // sleeps out its stretch with nothing new.
    const int ranOut = sleepsRunOut;
    for (int question = 0; question < 2'000 && sleepsRunOut == ranOut; ++question) {
      machine.readMouse();
    }
    ASSERT_GT(sleepsRunOut, ranOut) << "the window's news does not end";
  }

  // Questions with nothing new sleep: one of the next few does (the display may still have
  // had something to tell the first).
  bool sleepsSoon() {
    const int before = sleeps;
    for (int question = 0; question < 50 && sleeps == before; ++question) machine.readMouse();
    return sleeps > before;
  }

  testing::VirtualDisplay display;
  testing::TempDir config;
  ClockHeldHost machine;
};

TEST_F(HostOnX, TheQuestionsOfAFreshPressDoNotSleepThroughTheRestOfTheHundredth) {
  // After the button query that brings a press comes the position read, and the game starts
  // a turn with the clock it reads then: that read must not sleep, or the turn runs a
  // hundredth late. The clock is held, so that no new hundredth keeps the read awake.
  const int start = machine.hundredthsSinceMidnight();
  for (int hundredth = start + 1; hundredth <= start + 3; ++hundredth) {
    machine.held = hundredth;
    int before = sleeps;
    machine.readMouse();
    EXPECT_EQ(sleeps - before, 0) << "a new hundredth's first question slept";
    for (SDL_Event event : {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
                            button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10)}) {
      SDL_PushEvent(&event);
    }
    before = sleeps;
    EXPECT_EQ(machine.readMouse().buttons, 1);  // the button query
    EXPECT_EQ(machine.readMouse().buttons, 1);  // the position read
    EXPECT_EQ(sleeps - before, 0) << "the questions of a fresh press slept";
    // Once both have seen it, the press keeps nobody awake.
    EXPECT_EQ(machine.readMouse().buttons, 0);
    EXPECT_TRUE(sleepsSoon()) << "questions with nothing new do not sleep";
  }
}

// Where the screen lies in the window: the output rectangle of the window's pixels, scaled
// crisply as a window without settings is.
OutputRect shownArea(const SdlHost& machine) {
  const SDL_Surface* surface = SDL_GetWindowSurface(machine.window());
  return outputRect(Size{surface->w, surface->h});
}

// The colour the window shows for a screen pixel, read from the window's own pixels.
std::uint32_t shownAt(const SdlHost& machine, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(machine.window());
  const OutputRect rect = shownArea(machine);
  const int wx = rect.x + (2 * x + 1) * rect.width / (2 * screenWidth);
  const int wy = rect.y + (2 * y + 1) * rect.height / (2 * screenHeight);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + wy * surface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[wx] & 0xFFFFFF;
}

// The game's arrow with its tip at a screen point is on the window: a pixel of its white body
// shows (the screen beneath is black).
bool arrowShownAt(SdlHost& machine, int x, int y) {
  return shownAt(machine, x + 1, y + 2) == 0xFFFFFFu;
}

// Asks the game's questions until the window shows what `shown` waits for.
template <typename Shown>
bool presentedSoon(SdlHost& machine, Shown shown) {
  return testing::eventually(
      [&] {
        machine.readMouse();
        return shown();
      },
      std::chrono::milliseconds(5'000));
}

TEST_F(HostEvents, TheArrowIsDrawnOnlyWhileThePointerIsOverThePicture) {
  // A window wider than the screen's shape: black bars of 80 pixels left and right.
  SDL_SetWindowSize(machine.window(), 800, 480);
  machine.setCursorVisible(true);
  send({windowEvent(SDL_WINDOWEVENT_ENTER), motion(400, 240)});
  ASSERT_TRUE(presentedSoon(machine, [&] { return arrowShownAt(machine, 320, 240); }))
      << "no arrow over the picture";
  ASSERT_EQ(shownArea(machine).x, 80);

  // Over the left bar the desktop's pointer shows alone; the game still reads the edge.
  send({motion(40, 300)});
  EXPECT_TRUE(presentedSoon(machine, [&] { return !arrowShownAt(machine, 320, 240); }));
  EXPECT_FALSE(arrowShownAt(machine, 0, 300)) << "the arrow is held at the picture's edge";
  const MouseState atBar = machine.readMouse();
  EXPECT_EQ(atBar.x, 0);
  EXPECT_EQ(atBar.y, 300);

  // Back over the picture, then out of the window from there, and in again.
  send({motion(400, 240)});
  EXPECT_TRUE(presentedSoon(machine, [&] { return arrowShownAt(machine, 320, 240); }));
  send({windowEvent(SDL_WINDOWEVENT_LEAVE)});
  EXPECT_TRUE(presentedSoon(machine, [&] { return !arrowShownAt(machine, 320, 240); }))
      << "the arrow stays after the pointer left the window";
  EXPECT_EQ(machine.readMouse().x, 320) << "the game reads where the pointer was last";
  send({windowEvent(SDL_WINDOWEVENT_ENTER), motion(410, 250)});
  EXPECT_TRUE(presentedSoon(machine, [&] { return arrowShownAt(machine, 330, 250); }));
}

TEST_F(HostOnX, TheArrowLeavesWithTheDesktopsPointerAndComesBackWithIt) {
  machine.setCursorVisible(true);
  int left = 0, top = 0;
  SDL_GetWindowPosition(machine.window(), &left, &top);
  const OutputRect rect = shownArea(machine);
  const auto pointTo = [&](int x, int y) {
    display.run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
  };
  // The window's middle: the screen's (320, 240) whatever the scale.
  const int middleX = left + rect.x + rect.width / 2, middleY = top + rect.y + rect.height / 2;
  pointTo(middleX, middleY);
  ASSERT_TRUE(presentedSoon(machine, [&] { return arrowShownAt(machine, 320, 240); }))
      << "no arrow over the picture";
  pointTo(left / 2, top / 2);  // out of the window, above and left of it
  EXPECT_TRUE(presentedSoon(machine, [&] {
    return !arrowShownAt(machine, 320, 240) && !arrowShownAt(machine, 0, 0);
  })) << "the arrow stays after the pointer left the window";
  pointTo(middleX, middleY);
  EXPECT_TRUE(presentedSoon(machine, [&] { return arrowShownAt(machine, 320, 240); }))
      << "the arrow does not come back";
}

TEST_F(HostEvents, WhatAPassDrawsReachesTheWindowTogetherOnceThePassHasFinishedDrawing) {
  ASSERT_EQ(shownAt(machine, 10, 10), 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));  // the refresh limit has passed
  // One pass: the lamp, a question of the mouse, a ball, a question of the keyboard.
  machine.screen.pixels[10 * screenWidth + 10] = 14;
  ++machine.screen.version;
  machine.readMouse();
  EXPECT_EQ(shownAt(machine, 10, 10), 0u) << "presented in the middle of the pass";
  machine.screen.pixels[300 * screenWidth + 600] = 12;
  ++machine.screen.version;
  machine.keyWaiting();
  EXPECT_EQ(shownAt(machine, 600, 300), 0u);
  // The next pass draws nothing: its first question sends both changes at once.
  machine.readMouse();
  EXPECT_EQ(shownAt(machine, 10, 10), 0xFFFF55u);
  EXPECT_EQ(shownAt(machine, 600, 300), 0xFF5555u);
  EXPECT_EQ(shownAt(machine, 11, 10), 0u) << "a neighbour changed too";
}

}  // namespace
}  // namespace zomp::sdl
