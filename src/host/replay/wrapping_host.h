#pragma once
// A host between the program and the host that runs it (the recorder, the player): the
// program draws on this host's screen, and the host under it is handed that screen before it
// may show it. Every call goes on to the host under it unless a wrapper answers it itself, and
// so does every notice of the game.
#include <string>
#include <string_view>

#include "frame/host.h"

namespace zomp::replay {

// A host that needs no copy of the screen from a host around it: it reads the screen the
// program draws on (host().screen) itself, at the moments it shows it. The scripted machine
// is one; a window, which may show the screen at any question, is not.
class ReadsDrawnScreen {
 protected:
  ~ReadsDrawnScreen() = default;
};

class WrappingHost : public Host {
 public:
  std::string startGraphics() override {
    sync();
    return inner_.startGraphics();
  }
  void stopGraphics() override {
    sync();
    inner_.stopGraphics();
  }
  void pictureRowDrawn(int pixels) override { inner_.pictureRowDrawn(pixels); }
  bool keyWaiting() override { return inner_.keyWaiting(); }
  std::uint8_t takeKey() override { return inner_.takeKey(); }
  void resetMouse() override { inner_.resetMouse(); }
  void setCursorVisible(bool visible) override { inner_.setCursorVisible(visible); }
  MouseState readMouse() override { return inner_.readMouse(); }
  int hundredthsSinceMidnight() override { return inner_.hundredthsSinceMidnight(); }
  void delay(int milliseconds) override { inner_.delay(milliseconds); }
  void clearConsole() override { inner_.clearConsole(); }
  void writeConsoleLine(std::string_view text) override { inner_.writeConsoleLine(text); }
  void readConsoleLine() override { inner_.readConsoleLine(); }
  void screenShown(ShownScreen shown) override { inner_.screenShown(shown); }
  void gameBegan() override { inner_.gameBegan(); }
  void gameEnded(const GameResult& result) override { inner_.gameEnded(result); }
  void nameStored(int place, std::string_view name) override { inner_.nameStored(place, name); }

 protected:
  explicit WrappingHost(Host& inner)
      : inner_(inner), handsDown_(dynamic_cast<ReadsDrawnScreen*>(&inner) == nullptr) {}

  // The screen as the program drew it, to the host under it: copied only when it changed, and
  // only for a host that shows its own copy (or when the wrapper keeps the copy for itself).
  void sync() {
    if (handsDown_ && inner_.screen.version != screen.version) inner_.screen = screen;
  }

  Host& inner_;
  bool handsDown_;
};

}  // namespace zomp::replay
