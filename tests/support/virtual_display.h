#pragma once
// A virtual X server (Xvfb) for the window tests, with the X tools that play the player:
// xdotool for the pointer and keyboard, ImageMagick's import for screenshots.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/common/output_rect.h"

namespace zomp::testing {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, row by row

  bool blackAt(int x, int y) const;
  bool sameAt(const Screenshot& other, int x, int y) const;
};

// Where the window shows the game on the X screen.
struct GameView {
  std::string window;  // its X window id
  int windowX = 0, windowY = 0;
  int width = 0, height = 0;
  common::OutputRect rect;

  // The X screen point at the centre of a game pixel.
  int screenX(int gameX) const;
  int screenY(int gameY) const;
  // Game pixels in [left, right) x [top, bottom) shown in a colour other than black, on a
  // screenshot of the window.
  int litPixels(const Screenshot& shot, int left, int top, int right, int bottom) const;
  // Game pixels in the same rectangle shown differently on two screenshots of the window.
  int changedPixels(const Screenshot& before, const Screenshot& after, int left, int top, int right,
                    int bottom) const;
};

class VirtualDisplay {
 public:
  VirtualDisplay();  // starts a server on a free display number, if one can be started
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool started() const { return !name_.empty(); }
  const std::string& name() const { return name_; }  // ":N"
  pid_t serverPid() const { return server_; }

  // Runs a shell command on this display and returns its standard output.
  std::string run(const std::string& command) const;
  Screenshot screenshot(const GameView& view) const;
  // The game's window by its title, once it is mapped, laid out in the given mode.
  std::optional<GameView> findGameWindow(common::ScaleMode mode = common::ScaleMode::crisp) const;

  void click(const GameView& view, int gameX, int gameY, int button = 1) const;
  // The pointer moved without a click, and a click where the pointer stands.
  void move(const GameView& view, int gameX, int gameY) const;
  void clickHere(int button = 1) const;
  void key(const std::string& name) const;

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace zomp::testing
