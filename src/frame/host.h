#pragma once
// The one interface between the game and the machine it runs on. A host (the scripted
// test machine, the desktop window) implements it; nothing above it knows which host runs.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/notices.h"

namespace zomp {

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;

// The graphics screen: one colour index (0 to 15) per pixel, row by row from the top.
struct Screen {
  std::array<std::uint8_t, screenWidth * screenHeight> pixels{};
  std::uint64_t version = 0;  // rises with every change, so a host presents only news

  std::uint8_t at(int x, int y) const { return pixels[y * screenWidth + x]; }
};

// One answer of the mouse driver's function 3.
struct MouseState {
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int x = 0;
  int y = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  Screen screen;

  // Graphics mode on; returns an empty text, or what keeps graphics from starting.
  virtual std::string startGraphics() = 0;
  virtual void stopGraphics() = 0;
  // A picture drawn from its file has put another row of `pixels` on the screen. The
  // original machine read pictures slowly enough to be seen building up; a host that shows
  // the screen may keep that pace. Machines that only run the program ignore it.
  virtual void pictureRowDrawn(int pixels) { (void)pixels; }

  // Keyboard buffer of byte codes (code page 866; an extended key is 0, then its scan code).
  virtual bool keyWaiting() = 0;
  virtual std::uint8_t takeKey() = 0;  // only after keyWaiting() said true

  // Mouse driver: reset, cursor visibility, buttons and position.
  virtual void resetMouse() = 0;
  virtual void setCursorVisible(bool visible) = 0;
  virtual MouseState readMouse() = 0;

  // Time of day in hundredths of a second since midnight, and a pause.
  virtual int hundredthsSinceMidnight() = 0;
  virtual void delay(int milliseconds) = 0;

  // Text console used before graphics; texts are in code page 866.
  virtual void clearConsole() = 0;
  virtual void writeConsoleLine(std::string_view text) = 0;
  virtual void readConsoleLine() = 0;  // returns after Enter, or at once at end of input

  // Notices (frame/notices.h): where the game is. They ask nothing, move no time and are no
  // questions; a host that has no use for one leaves it be.
  virtual void screenShown(ShownScreen screen) { (void)screen; }
  virtual void gameBegan() {}
  virtual void gameEnded(const GameResult& result) { (void)result; }
  virtual void nameStored(int place, std::string_view name) {
    (void)place;
    (void)name;
  }
};

// The host that runs the program; set once by the host's main before anything else. The
// program asks for it at almost every step, so the question is answered inline.
void attachHost(Host& machine);
namespace hosting {
inline Host* attached = nullptr;
}
inline Host& host() {
  assert(hosting::attached != nullptr && "attachHost() must run first");
  return *hosting::attached;
}

}  // namespace zomp
