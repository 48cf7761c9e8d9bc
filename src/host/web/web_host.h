#pragma once
// The browser machine: the screen on a <canvas>, the page's mouse, fingers and keyboard in the
// PC's terms, a clock from performance.now() that stands still while the page is hidden or
// frozen, and the console lines shown on the page. The program's busy waits stay as they are:
// every question it asks may hand the browser a turn (the build is made with Asyncify), and
// when nothing the game can be told has changed, the program sleeps until the page has news or
// the clock reaches the next hundredth that the game looks at (the next fifth hundredth while
// the player has left the page alone).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host.h"
#include "host/common/key_buffer.h"
#include "host/common/key_clicks.h"
#include "host/common/output_rect.h"
#include "host/common/press_latch.h"
#include "host/web/canvas_picture.h"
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
  // The same clock, read by a host around this one for itself (the recorder's pace marks):
  // the program has not looked at it, so a screen that never does still sleeps until news.
  int paceHundredths() const;
  void delay(int milliseconds) override;
  void clearConsole() override;
  void writeConsoleLine(std::string_view text) override;
  void readConsoleLine() override;
  void screenShown(ShownScreen shown) override;
  void nameStored(int place, std::string_view name) override;

  // What the page's events bring; each counts as news for the next question.
  void pointerMoved(double clientX, double clientY);
  void buttonPressed(int button);
  void buttonReleased(int button);
  void allButtonsReleased();  // the page lost the focus
  // A finger's tap: a click of `button` at that point, held until the game has read it, or a
  // key, or the name field's, as the screen the game shows asks (tapMeans).
  void tapped(double clientX, double clientY, int button);
  void fingersLifted();
  // True when the key is the game's, or stands for the pointer on the screen shown: the page
  // then keeps it from the browser. A key held down repeats as on the PC; the page's full
  // screen changes once a press.
  bool keyPressed(const DomKey& key, bool repeated);
  void keyReleased(const DomKey& key);      // a key that stands for the pointer lets its button go
  void characterTyped(char32_t codePoint);  // from the name field, as a keyboard would type it
  void runningChanged(bool running);        // the page shown and not frozen, or not
  void layoutChanged();
  // Another tab of the page takes the game over: the program ends as soon as it can, saving
  // what a closed window saves, and sleeps no more on the way (a tab behind another has its
  // timers held back by the browser).
  void handOver();

 private:
  // After every question of the program: the browser's turn at least once a frame, and a sleep
  // when nothing new came since the last question and the game's answer cannot change before
  // the page has news or the clock's next hundredth (its next fifth while idle()). `answered`:
  // the game has what it asked for (a key waits) and goes on at once; a press owed counts so
  // without being told.
  void afterQuestion(bool answered);
  void news();
  void input();  // the player's key, click or touch: news, and the page is no longer idle()
  bool sleep(double milliseconds);  // < 0: until news; true when news ended it
  void pause(int milliseconds, bool endOnNews);
  bool idle() const;  // no input from the player for a while
  void endIfHandedOver();
  void present();
  void layOut();
  void settleTap();
  double tapReachScreen() const;  // tapReachCss in screen pixels, as the picture is shown
  bool typesName() const { return shown_ == ShownScreen::nameEntry; }
  double clockNow() const;  // performance.now() less the time the page stood still
  common::ScreenPoint mouseOnScreen() const;
  // The game's arrow where a key put it, drawn on the canvas while the game shows its arrow;
  // the browser's cursor shows the game's arrow otherwise, and none meanwhile.
  std::optional<common::ScreenPoint> drawnArrow() const;
  void showCursor();

  common::PressLatch buttons_;
  common::KeyClicks keyClicks_{buttons_};  // the keys that stand for the pointer
  bool cursorVisible_ = false;             // the game shows its arrow
  std::optional<bool> cursorShown_;        // the browser's cursor shows it, as last told
  double clientX_ = 0, clientY_ = 0;       // the pointer's last place in the window
  common::KeyBuffer keys_;
  double mouseX_ = 0, mouseY_ = 0;  // CSS pixels of the stage, the canvas's frame
  // Where the last tap clicks, moved onto the target it just missed, until the pointer moves.
  std::optional<common::ScreenPoint> tapPoint_;
  common::Size stage_{screenWidth, screenHeight};     // in CSS pixels
  common::Size drawable_{screenWidth, screenHeight};  // the same in the display's pixels
  common::ScaleMode scaleMode_ = common::ScaleMode::crisp;
  double shiftX_ = 0, shiftY_ = 0;  // CSS pixels that put the canvas on whole display pixels
  int arrowScale_ = 0;              // of the mouse cursor's picture now in use
  bool graphics_ = false;
  bool layoutDue_ = true;
  bool news_ = false;
  bool handingOver_ = false;
  bool nameEnded_ = false;  // the Enter that ends a name being typed at the hand-over is sent
  std::uint64_t polledVersion_ = 0;
  double lastYield_ = 0;    // performance.now() of the browser's last turn
  double drawingOwed_ = 0;  // milliseconds still due for the picture rows drawn so far
  double lastInput_ = 0;    // performance.now() of the player's last key, click or touch
  int blinkOwed_ = 0;       // milliseconds of the name cursor's pauses not yet slept

  // The screen as the canvas shows it, so that only what changed is sent to it.
  CanvasPicture picture_;
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  double lastPresent_ = 0;

  // The screen the game told it shows; none before the title, nor once a name is stored
  // until the next screen is told.
  std::optional<ShownScreen> shown_;

  // The name being typed: the screen when its entry began, the place found on it since (0
  // until the game draws in one), and the name as the game has read its keys (code page 866),
  // which the name field shows.
  std::vector<std::uint8_t> atNameEntry_;
  int typedPlace_ = 0;
  std::string typedName_;
  void findTypedPlace();
  void nameKeyTaken(std::uint8_t code);

  // A finger's tap not yet taken by the game's next question.
  struct Tap {
    double x = 0, y = 0;
    int button = 0;
    bool lifted = false;
  };
  std::optional<Tap> tap_;
  bool tapKey_ = false;   // a tap taken as a key, waiting to be read
  int fingerButton_ = 0;  // the button a tap holds down until the fingers are lifted
  int buttonsRead_ = 0;   // the buttons as the game last read them

  // The clock: the game's time goes on only while the page runs.
  int questionHundredth_ = -1;        // the clock at the last question
  bool clockAsked_ = false;           // the game has read the clock since the last sleep
  double clockAnchor_ = 0;            // performance.now() at the start
  long long anchorMilliseconds_ = 0;  // local time of day then
  double stillTotal_ = 0;             // milliseconds the page stood still so far
  std::optional<double> stillSince_;  // performance.now() when it stopped, while it stands
};

}  // namespace zomp::web
