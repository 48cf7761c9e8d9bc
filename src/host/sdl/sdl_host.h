#pragma once
// The desktop machine: a resizable window with crisp pixels, the mouse and keyboard of the
// desktop in the PC's terms, a clock from a monotonic source, and the terminal as console.
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/host.h"
#include "host/sdl/key_buffer.h"
#include "host/sdl/output_rect.h"
#include "host/sdl/press_latch.h"
#include "host/sdl/sdl_handles.h"

namespace zomp::sdl {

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

  // For a replay: a note after the window's title, and the recorded pointer shown in place
  // of the desktop's.
  void setTitleNote(const std::string& note);
  void showPointerAt(int x, int y) { pointer_ = ScreenPoint{x, y}; }

 private:
  using Clock = std::chrono::steady_clock;

  // Takes every waiting event, ends the program when asked to, presents when due; true when
  // anything arrived.
  bool pump();
  void handle(const SDL_Event& event);
  void endIfAsked();
  // After a question that brought nothing new: now and then a short sleep, so that a busy
  // wait costs no core.
  void idle(bool news);
  void presentIfDue();
  void present();
  void upload();
  void toggleFullscreen();
  void updateSystemCursor();
  Size windowSize() const;
  Size drawableSize() const;
  ScreenPoint mouseOnScreen() const;

  std::unique_ptr<VideoSubsystem> video_;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle frame_;
  TextureHandle arrow_;
  std::vector<std::uint32_t> pixels_;                                // the screen in colours
  std::array<std::uint8_t, screenWidth * screenHeight> uploaded_{};  // what the texture holds
  bool uploadAll_ = true;

  std::uint64_t uploadedVersion_ = ~std::uint64_t{0};
  std::uint64_t polledVersion_ = 0;
  bool redrawNeeded_ = true;
  bool systemCursorShown_ = true;
  bool cursorVisible_ = false;
  bool presentedCursorVisible_ = false;
  ScreenPoint presentedCursor_{-1, -1};
  Clock::time_point lastPresent_{};
  Clock::time_point lastPump_{};
  Clock::duration refreshPeriod_ = std::chrono::microseconds(16667);

  PressLatch buttons_;
  double mouseX_ = 0, mouseY_ = 0;  // window coordinates
  KeyBuffer keys_;
  bool swallowText_ = false;
  bool closeRequested_ = false;
  bool ending_ = false;

  Clock::duration drawingOwed_{};  // pause still due for the picture rows drawn so far

  Clock::time_point clockAnchor_;
  long long anchorMilliseconds_ = 0;  // local time of day at the anchor

  std::vector<std::string> consoleLines_;  // UTF-8, for the message box

  std::string title_;
  std::optional<ScreenPoint> pointer_;
};

}  // namespace zomp::sdl
