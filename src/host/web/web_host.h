#pragma once
// The browser machine: the screen on a <canvas>, the page's mouse and keyboard in the PC's
// terms, a clock from performance.now(), and the console lines shown on the page. The
// program's busy waits stay as they are: every question it asks may hand the browser a turn
// (the build is made with Asyncify), so the page draws and takes events in between.
#include <cstdint>
#include <string>

#include "frame/host.h"
#include "host/common/key_buffer.h"
#include "host/common/output_rect.h"
#include "host/common/press_latch.h"
#include "host/web/dom_keys.h"

namespace zomp::web {

class WebHost : public Host {
 public:
  WebHost();

  std::string startGraphics() override;
  void stopGraphics() override;
  void pictureRowDrawn(int pixels) override;
  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  void resetMouse() override;
  void setCursorVisible(bool visible) override;
  MouseState readMouse() override;
  int hundredthsSinceMidnight() override;
  void delay(int milliseconds) override;
  void clearConsole() override;
  void writeConsoleLine(std::string_view text) override;
  void readConsoleLine() override;

  // What the page's events bring; each counts as news for the next question.
  void mouseMoved(double pageX, double pageY);
  void buttonPressed(int button);
  void buttonReleased(int button);
  void allButtonsReleased();  // the page lost the focus
  // True when the key is the game's: the page then keeps it from the browser. A key held
  // down repeats as on the PC; the page's full screen changes once a press.
  bool keyPressed(const DomKey& key, bool repeated);
  void layoutChanged() { layoutDue_ = true; }

 private:
  // After every question of the program: the browser's turn when nothing new came since
  // the last question, and at least once a frame whatever happens.
  void afterQuestion();
  void yieldToBrowser();
  void layOut();
  common::ScreenPoint mouseOnScreen() const;

  common::PressLatch buttons_;
  common::KeyBuffer keys_;
  double mouseX_ = 0, mouseY_ = 0;                    // CSS pixels of the stage, the canvas's frame
  common::Size stage_{screenWidth, screenHeight};     // in CSS pixels
  common::Size drawable_{screenWidth, screenHeight};  // the same in the display's pixels
  double shiftX_ = 0, shiftY_ = 0;  // CSS pixels that put the canvas on whole display pixels
  int arrowScale_ = 0;              // of the mouse cursor's picture now in use
  bool graphics_ = false;
  bool layoutDue_ = true;
  bool news_ = false;
  std::uint64_t polledVersion_ = 0;
  double lastYield_ = 0;    // performance.now() of the browser's last turn
  double drawingOwed_ = 0;  // milliseconds still due for the picture rows drawn so far

  double clockAnchor_ = 0;            // performance.now() at the start
  long long anchorMilliseconds_ = 0;  // local time of day then
};

}  // namespace zomp::web
