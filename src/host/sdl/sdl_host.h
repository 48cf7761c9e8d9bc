#pragma once
// The desktop machine: a resizable window that shows the screen crisp or smoothly filled, the
// mouse and keyboard of the desktop in the PC's terms, a clock from a monotonic source, and
// the terminal as console. Only what changed on the screen is scaled and sent to the display,
// once the game has finished drawing; between the game clock's hundredths the program sleeps
// unless the display has news. While the window is minimised the game stands still: its clock
// is held, and the question or pause it is in sleeps until the window comes back and the
// player clicks or presses a key in it (a note over the picture asks for it; the game never
// sees that click or key).
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "frame/host.h"
#include "host/common/key_buffer.h"
#include "host/common/key_clicks.h"
#include "host/common/output_rect.h"
#include "host/common/press_latch.h"
#include "host/sdl/display_link.h"
#include "host/sdl/game_clock.h"
#include "host/sdl/scaler.h"
#include "host/sdl/sdl_handles.h"
#include "host/sdl/window_settings.h"

namespace zomp::sdl {
using common::KeyBuffer;
using common::OutputRect;
using common::PressLatch;
using common::ScaleMode;
using common::ScreenPoint;
using common::Size;

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  std::string startGraphics() override;
  void stopGraphics() override;
  void pictureRowDrawn(int pixels) override;
  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  void resetMouse() override;
  void setCursorVisible(bool visible) override { cursorVisible_ = visible; }
  MouseState readMouse() override;
  int hundredthsSinceMidnight() override;
  void delay(int milliseconds) override;
  void clearConsole() override {}  // the terminal keeps what the player had on it
  void writeConsoleLine(std::string_view text) override;
  void readConsoleLine() override;
  void screenShown(ShownScreen shown) override { keyClicks_.screenShown(shown); }
  void nameStored(int, std::string_view) override { keyClicks_.screenGone(); }

  // The window (for tests).
  SDL_Window* window() const { return window_.get(); }

  // For a replay: a note after the window's title, and the recorded pointer shown in place
  // of the desktop's.
  void setTitleNote(const std::string& note);
  // The same from any thread: the note shows at the game's next question.
  void postTitleNote(std::string note);
  void showPointerAt(int x, int y) { pointer_ = ScreenPoint{x, y}; }
  // Keys stay keys, none stands for the pointer: a replay's own keys.
  void keysStayKeys() { keysClick_ = false; }

 private:
  using Clock = std::chrono::steady_clock;

  std::string openWindow();
  // One question of the game (mouse or keyboard): takes the display's news, presents once
  // the game has finished drawing, and sleeps while nothing can change. True when anything
  // arrived.
  bool question();
  bool takeEvents();
  void handle(const SDL_Event& event);
  void endIfAsked();
  void waitWhileMinimised();
  bool goesOn(const SDL_Event& event);
  bool presentOwed() const;
  void presentIfDue();
  void present();
  void relayout();
  void toggleFullscreen();
  void toggleScaling();
  void keepSettings();
  void updateSystemCursor();
  Size desktopSize() const;
  bool pointerOnPicture() const;
  std::optional<ScreenPoint> arrowNow() const;
  ScreenPoint mouseOnScreen() const;

  std::unique_ptr<VideoSubsystem> video_;
  WindowHandle window_;
  DisplayLink link_;

  std::filesystem::path settingsFile_;
  WindowSettings settings_;
  WindowedSize windowedSize_;  // what settings_.windowSize follows

  // The layout: the window's size in its own coordinates (those of the mouse) and the scaler
  // for its pixels.
  Size windowPoints_;
  Scaler scaler_;
  SDL_Surface* layoutSurface_ = nullptr;  // the window's pixels the layout was made for
  bool repaintAll_ = true;                // the layout changed or the window lost its content
  std::vector<std::uint32_t> shadow_;     // for a window whose pixels are not 32-bit RGB

  std::array<std::uint8_t, screenWidth * screenHeight> presented_{};  // the screen last shown
  std::array<std::uint8_t, screenWidth * screenHeight> shown_{};      // and with the arrow
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  std::optional<ScreenPoint> presentedArrow_;
  std::uint64_t polledVersion_ = 0;
  int questionHundredth_ = -1;                     // the clock at the last question
  std::optional<Clock::time_point> drawingSince_;  // drawing not yet presented began then
  bool pumpOwed_ = true;
  bool systemCursorShown_ = true;
  bool cursorVisible_ = false;
  Clock::time_point lastPresent_{};
  Clock::duration refreshPeriod_ = std::chrono::microseconds(16667);

  PressLatch buttons_;
  common::KeyClicks keyClicks_{buttons_};  // the keys that stand for the pointer
  bool keysClick_ = true;
  double mouseX_ = 0, mouseY_ = 0;  // window coordinates
  bool pointerInWindow_ = false;    // the desktop's pointer is over the window
  KeyBuffer keys_;
  bool swallowText_ = false;
  bool closeRequested_ = false;
  bool ending_ = false;

  Clock::duration drawingOwed_{};  // pause still due for the picture rows drawn so far

  GameClock clock_;  // held while the window is minimised, and back until the player is
  bool minimised_ = false;
  bool playerAway_ = false;  // since the window was minimised, until a click or key in it

  std::vector<std::string> consoleLines_;  // code page 866, for the message in the window

  std::string title_;
  std::mutex postedNoteLock_;
  std::string postedNote_;
  std::atomic<bool> notePosted_{false};
  std::optional<ScreenPoint> pointer_;
};

}  // namespace zomp::sdl
