#include "host/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/clock.h"
#include "frame/cp866.h"
#include "frame/palette.h"
#include "frame/program_exit.h"
#include "host/common/arrow_cursor.h"
#include "host/web/name_row.h"
#include "host/web/page_language.h"
#include "host/web/stage_fit.h"
#include "host/web/tap_means.h"
#include "host/web/tap_targets.h"
#include "host/web/web_page.h"
#include "screens/top_ten.h"

namespace zomp::web {
namespace {

// However busy the program is, the browser gets a turn this often: it draws a frame then.
constexpr double longestTurnMs = 16;
// Drawing that goes on reaches the canvas at most this often, and at once when it stops.
constexpr double framePeriodMs = 16;
// A sleep that ends this much later than asked for was not the program's own: the browser
// stopped the page (frozen, or the machine asleep) without a word, and the clock skips it.
constexpr double stoppedPageMs = 1000;
// What a tap gives where the game waits for a key: the key that also ends a name.
constexpr std::uint8_t tapKey = 13;
// A tap this many CSS pixels beside a target the game takes a click on clicks the target.
constexpr double tapReachCss = 8;
// A browser's turn costs a page far more than the window's costs the desktop: while the player
// has left the page alone this long, the program wakes less often where that shows least.
constexpr double livelyMs = 1000;
// Then the board looks at the clock every fifth hundredth (its lamp and its falling balls are
// a few hundredths late at most, and never drift: each deadline follows the one before) ...
constexpr long long idleClockHundredths = 5;
// ... and the name's blinking cursor comes to the screen in steps of this many milliseconds.
constexpr int idleBlinkMs = 200;

WebHost* theHost = nullptr;  // the one the page's events go to

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* userData) {
  static_cast<WebHost*>(userData)->allButtonsReleased();
  return EM_FALSE;
}

DomKey domKey(const EmscriptenKeyboardEvent& event) {
  DomKey key{event.key,          event.code,         event.altKey != 0,
             event.ctrlKey != 0, event.metaKey != 0, false};
  // The layout's third level shows as Ctrl and Alt together on some systems.
  key.altGraph = key.ctrl && key.alt;
  return key;
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
  const bool kept = static_cast<WebHost*>(userData)->keyPressed(domKey(*event), event->repeat != 0);
  return kept ? EM_TRUE : EM_FALSE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void* userData) {
  static_cast<WebHost*>(userData)->keyReleased(domKey(*event));
  return EM_FALSE;
}

EM_BOOL onFullscreenChange(int, const EmscriptenFullscreenChangeEvent*, void* userData) {
  static_cast<WebHost*>(userData)->layoutChanged();
  return EM_FALSE;
}

struct StageBox {
  double width = 0, height = 0, pixelRatio = 1, left = 0, top = 0;
  bool wholeFactorsOnly = false;
};

StageBox stageBox() {
  StageBox box;
  int fill = 0;
  zomp_web_stage(&box.width, &box.height, &box.pixelRatio, &box.left, &box.top, &fill);
  if (!(box.pixelRatio > 0)) box.pixelRatio = 1;
  box.wholeFactorsOnly = fill == 0;
  return box;
}

std::array<std::uint8_t, 48> paletteBytes() {
  std::array<std::uint8_t, 48> bytes{};
  for (std::size_t i = 0; i < standardPalette.size(); ++i) {
    bytes[i * 3] = standardPalette[i].red;
    bytes[i * 3 + 1] = standardPalette[i].green;
    bytes[i * 3 + 2] = standardPalette[i].blue;
  }
  return bytes;
}

}  // namespace

WebHost::WebHost()
    : clockAnchor_(emscripten_get_now()),
      anchorMilliseconds_(std::llround(zomp_web_local_milliseconds())) {
  theHost = this;
  lastYield_ = clockAnchor_;
  const auto window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_blur_callback(window, this, false, onBlur);
  emscripten_set_keydown_callback(window, this, false, onKeyDown);
  emscripten_set_keyup_callback(window, this, false, onKeyUp);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
                                           onFullscreenChange);
  zomp_web_listen();  // the pointer, the touch bar, the name field, the stage, the page's state
}

std::string WebHost::startGraphics() {
  static const auto palette = paletteBytes();
  picture_.clear();  // the canvas starts black, colour 0 everywhere
  zomp_web_show_screen(picture_.pixels(), palette.data());
  presentedVersion_ = ~std::uint64_t{0};
  graphics_ = true;
  layOut();
  return {};
}

void WebHost::stopGraphics() {
  if (!graphics_) return;
  present();
  graphics_ = false;
  zomp_web_hide_screen();
}

void WebHost::layOut() {
  layoutDue_ = false;
  const StageBox box = stageBox();
  const double ratio = box.pixelRatio;
  stage_ = {std::max(1, static_cast<int>(box.width)), std::max(1, static_cast<int>(box.height))};
  // Factors are counted in the display's own pixels, so that they stay crisp, and the canvas
  // starts on a whole display pixel of the window, wherever the stage starts.
  drawable_ = {std::max(1, static_cast<int>(std::lround(stage_.width * ratio))),
               std::max(1, static_cast<int>(std::lround(stage_.height * ratio)))};
  shiftX_ = (std::round(box.left * ratio) - box.left * ratio) / ratio;
  shiftY_ = (std::round(box.top * ratio) - box.top * ratio) / ratio;
  // The picture fills the stage (with whole factors only, if the player chose them: F10).
  const StageFit fit = fitStage(drawable_, box.wholeFactorsOnly);
  scaleMode_ = fit.mode;
  const common::OutputRect& rect = fit.rect;
  const double cssX = double(stage_.width) / drawable_.width;
  const double cssY = double(stage_.height) / drawable_.height;
  zomp_web_place_canvas(rect.x * cssX + shiftX_, rect.y * cssY + shiftY_, rect.width * cssX,
                        rect.height * cssY, fit.factor,
                        fit.mode == common::ScaleMode::smooth ? 1 : 0);
  // The game's arrow, as large as the screen's pixels (browsers take no larger cursor than 128).
  const int arrowScale = std::clamp(static_cast<int>(std::lround(rect.width * cssX / screenWidth)),
                                    1, 128 / common::arrowHeight);
  if (arrowScale != arrowScale_) {
    arrowScale_ = arrowScale;
    const int width = common::arrowWidth * arrowScale, height = common::arrowHeight * arrowScale;
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const char c = common::arrowRows[y / arrowScale][x / arrowScale];
        if (c == '.') continue;
        const Rgb& colour = standardPalette[c == 'X' ? 0 : 15];
        std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
        pixel[3] = 255;
      }
    }
    zomp_web_set_arrow(rgba.data(), width, height);
  }
}

void WebHost::present() {
  const std::optional<common::ScreenPoint> arrow = drawnArrow();
  const bool screenChanged = screen.version != presentedVersion_;
  if (!graphics_ || (!screenChanged && arrow == picture_.arrow())) return;
  // To the page as left, top, width and height, four numbers an area.
  std::vector<std::int32_t> sent;
  for (const common::PixelRect& area :
       picture_.update(screen.pixels.data(), screenChanged, arrow)) {
    sent.insert(sent.end(), {area.left, area.top, area.right - area.left, area.bottom - area.top});
  }
  if (!sent.empty()) zomp_web_present(sent.data(), static_cast<int>(sent.size() / 4));
  presentedVersion_ = screen.version;
  lastPresent_ = emscripten_get_now();
  findTypedPlace();
}

void WebHost::findTypedPlace() {
  if (!typesName() || typedPlace_ || atNameEntry_.empty()) return;
  typedPlace_ = typedPlace(atNameEntry_.data(), screen.pixels.data());
  if (!typedPlace_) return;
  atNameEntry_.clear();
  const common::PixelRect row = typedNameArea(typedPlace_);
  zomp_web_name_row(row.top, row.bottom);
  layoutDue_ = true;  // the page may move the picture to keep the row in view
}

void WebHost::nameKeyTaken(std::uint8_t code) {
  typeIntoName(typedName_, code);
  // Once the game has read every key sent, the field shows the name as the game holds it.
  if (keys_.empty()) zomp_web_typed_name(fromCp866(typedName_).c_str());
}

void WebHost::news() {
  news_ = true;
  zomp_web_wake();
}

void WebHost::input() {
  lastInput_ = emscripten_get_now();
  news();
}

void WebHost::pointerMoved(double clientX, double clientY) {
  // The arrow is the mouse's again once it moves (not when the browser only says where it is).
  if (clientX != clientX_ || clientY != clientY_) {
    clientX_ = clientX;
    clientY_ = clientY;
    keyClicks_.pointerMoved();
    showCursor();
  }
  const StageBox box = stageBox();
  mouseX_ = clientX - box.left - shiftX_;
  mouseY_ = clientY - box.top - shiftY_;
  tapPoint_.reset();
  input();
}

void WebHost::buttonPressed(int button) {
  buttons_.press(button);
  input();
}

void WebHost::buttonReleased(int button) {
  buttons_.release(button);
  input();
}

void WebHost::allButtonsReleased() {
  keyClicks_.allKeysUp();
  buttons_.releaseAll();
  if (tap_) tap_->lifted = true;
  fingerButton_ = 0;
  news();
}

void WebHost::tapped(double clientX, double clientY, int button) {
  tap_ = Tap{clientX, clientY, button, false};
  input();
}

void WebHost::fingersLifted() {
  if (tap_) {
    tap_->lifted = true;
  } else if (fingerButton_) {
    buttons_.release(std::exchange(fingerButton_, 0));
  }
  input();
}

bool WebHost::keyPressed(const DomKey& key, bool repeated) {
  const DomKeyDown down = translateDomKey(key);
  // The page's own keys (F10, Alt+Enter) and the browser's have no place for the pointer.
  if (keyClicks_.keyDown(keyPlaceOf(key), repeated, mouseOnScreen())) {
    showCursor();  // the arrow moved by the key is drawn on the canvas
    input();
    return true;  // it presses where the click would, and types nothing
  }
  switch (down.kind) {
    case DomKeyDown::Kind::browser: return false;
    case DomKeyDown::Kind::toggleFullscreen:
      if (!repeated) zomp_web_toggle_fullscreen();
      return true;
    case DomKeyDown::Kind::toggleScaling:
      if (!repeated) {
        zomp_web_toggle_scaling();
        layoutChanged();
      }
      return true;
    case DomKeyDown::Kind::key:
      keys_.push(down.codes);
      input();
      return true;
  }
  return false;
}

void WebHost::keyReleased(const DomKey& key) {
  DomKey up = key;
  up.alt = up.ctrl = up.meta = false;  // a key lets go whatever is held with it now
  keyClicks_.keyUp(keyPlaceOf(up));
  input();
}

void WebHost::characterTyped(char32_t codePoint) {
  lastInput_ = emscripten_get_now();  // news only if the game takes it (keyPressed)
  if (codePoint == U'\n' || codePoint == U'\r') {
    keyPressed(DomKey{"Enter", "Enter"}, false);
    return;
  }
  std::string text;
  appendUtf8(text, codePoint);
  keyPressed(DomKey{text, ""}, false);
}

void WebHost::runningChanged(bool running) {
  if (!running) keyClicks_.allKeysUp();  // the keys held now let go while the page stands
  const double now = emscripten_get_now();
  if (!running && !stillSince_) {
    stillSince_ = now;
  } else if (running && stillSince_) {
    stillTotal_ += now - *stillSince_;
    stillSince_.reset();
  }
  news();
}

void WebHost::layoutChanged() {
  layoutDue_ = true;
  news();
}

void WebHost::handOver() {
  handingOver_ = true;
  news();
}

void WebHost::endIfHandedOver() {
  if (!handingOver_) return;
  // A name being typed is ended as typed so far, the keys already pressed included, as if the
  // player had pressed Enter: the score is theirs and the letters on the screen are what they
  // chose, and the player who carries the game on in another tab finds both in its top ten.
  // (A closed window drops the name: there the player leaves the game.) The game saves the
  // table with the name, and ends at its next question.
  if (typesName()) {
    if (!nameEnded_) {
      nameEnded_ = true;
      keys_.push({13});
      return;
    }
    if (!keys_.empty()) return;  // the name's last keys and its Enter are still the game's
  }
  handingOver_ = false;  // the program ends once
  endProgramNow();       // the table saved, as a closed window saves it
}

common::ScreenPoint WebHost::mouseOnScreen() const {
  if (const auto placed = keyClicks_.arrow()) return *placed;  // where a key pressed
  if (tapPoint_) return *tapPoint_;
  return common::screenPointAt(mouseX_, mouseY_, stage_, drawable_, scaleMode_);
}

std::optional<common::ScreenPoint> WebHost::drawnArrow() const {
  if (!cursorVisible_) return std::nullopt;
  return keyClicks_.arrow();
}

void WebHost::showCursor() {
  const bool shown = cursorVisible_ && !keyClicks_.arrow();
  if (cursorShown_ == shown) return;
  cursorShown_ = shown;
  zomp_web_show_cursor(shown ? 1 : 0);
}

void WebHost::screenShown(ShownScreen shown) {
  keyClicks_.screenShown(shown);
  const bool typed = typesName();
  shown_ = shown;
  tapKey_ = false;  // the screen that waited for it is gone
  if (typesName() && !typed) {
    atNameEntry_.assign(screen.pixels.begin(), screen.pixels.end());
    typedPlace_ = 0;
    typedName_.clear();
  }
  if (typesName() != typed) zomp_web_name_entry(typesName() ? 1 : 0);
  zomp_web_switch_free(switchLosesNothing(shown_) ? 1 : 0);
}

void WebHost::nameStored(int, std::string_view) {
  keyClicks_.screenGone();
  shown_.reset();
  tapKey_ = false;
  zomp_web_name_entry(0);
  zomp_web_switch_free(switchLosesNothing(shown_) ? 1 : 0);
}

double WebHost::tapReachScreen() const {
  const double screenCss = common::outputRect(drawable_, scaleMode_).width * double(stage_.width) /
                           drawable_.width / screenWidth;
  return tapReachCss / screenCss;
}

void WebHost::settleTap() {
  if (!tap_) return;
  switch (tapMeans(shown_)) {
    case TapMeans::later: return;
    case TapMeans::name: break;  // the name field has it
    case TapMeans::key: tapKey_ = true; break;
    case TapMeans::click: {
      // A finger still held keeps its button down: the game sees it go up before this tap.
      if (fingerButton_) {
        buttons_.release(std::exchange(fingerButton_, 0));
        return;
      }
      if (buttonsRead_ & tap_->button) return;  // nor a quick tap's before the next
      const Tap tap = *tap_;
      keyClicks_.pointerMoved();  // the finger's place, wherever a key put the arrow
      showCursor();
      pointerMoved(tap.x, tap.y);
      tapPoint_ = tapTarget(*shown_, mouseOnScreen(), tapReachScreen());
      buttons_.press(tap.button);
      if (tap.lifted) {
        buttons_.release(tap.button);  // held all the same until the game has read it
      } else {
        fingerButton_ = tap.button;
      }
      break;
    }
  }
  tap_.reset();
}

bool WebHost::sleep(double milliseconds) {
  const double start = emscripten_get_now();
  const double stillBefore = stillTotal_;
  const bool wasStill = stillSince_.has_value();
  const bool woken = zomp_web_wait(milliseconds) != 0;
  const double end = emscripten_get_now();
  lastYield_ = end;
  if (milliseconds >= 0 && !wasStill && !stillSince_ && stillTotal_ == stillBefore) {
    const double late = end - start - milliseconds;
    if (late > stoppedPageMs) stillTotal_ += late;
  }
  return woken;
}

bool WebHost::idle() const {
  return emscripten_get_now() - lastInput_ >= livelyMs;
}

void WebHost::afterQuestion(bool answered) {
  endIfHandedOver();
  if (handingOver_) return;  // the game takes the name's Enter at once
  if (layoutDue_ && graphics_) layOut();
  const bool drawn = screen.version != polledVersion_;
  polledVersion_ = screen.version;
  // A hundredth that began since the last question may have made deadlines due that the
  // game tests elsewhere in its pass: it gets one more question's stretch awake to see them.
  const double elapsed = clockNow() - clockAnchor_;
  const long long milliseconds = anchorMilliseconds_ + std::llround(elapsed);
  const int hundredth = static_cast<int>(milliseconds % dayInMilliseconds / 10);
  const bool newHundredth = hundredth != questionHundredth_;
  questionHundredth_ = hundredth;
  const bool news = std::exchange(news_, false);
  if (answered || news || drawn || newHundredth || tap_ || buttons_.pressOwed() ||
      keyClicks_.pressDue()) {
    if (emscripten_get_now() - lastYield_ >= longestTurnMs) {
      present();
      sleep(0);
    }
    return;
  }
  // Nothing the game can be told changes before the page has news, or before the clock's
  // next hundredth if the game looks at the clock (its next fifth hundredth while the player
  // leaves the page alone; the clock stands while the page does).
  present();
  double until = -1;
  if (clockAsked_ && !stillSince_) {
    const long long step = 10 * (idle() ? idleClockHundredths : 1);
    until = double((milliseconds / step + 1) * step - anchorMilliseconds_) - elapsed;
  }
  clockAsked_ = false;
  sleep(until);
}

bool WebHost::keyWaiting() {
  settleTap();
  afterQuestion(!keys_.empty() || tapKey_);
  return !keys_.empty() || tapKey_;
}

std::uint8_t WebHost::takeKey() {
  if (!keys_.empty()) {
    const std::uint8_t code = keys_.take();
    if (typesName()) nameKeyTaken(code);
    return code;
  }
  if (std::exchange(tapKey_, false)) return tapKey;
  return 0;
}

void WebHost::resetMouse() {
  buttons_ = common::PressLatch{};
  buttonsRead_ = 0;
  setCursorVisible(false);
}

void WebHost::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
  showCursor();
}

MouseState WebHost::readMouse() {
  settleTap();
  afterQuestion(false);  // a press owed it sees for itself, and a key's press due too
  keyClicks_.beforeQuery();
  showCursor();
  const common::ScreenPoint at = mouseOnScreen();
  buttonsRead_ = buttons_.query();
  keyClicks_.queried(buttonsRead_);
  return {buttonsRead_, at.x, at.y};
}

double WebHost::clockNow() const {
  const double now = emscripten_get_now();
  return now - stillTotal_ - (stillSince_ ? now - *stillSince_ : 0.0);
}

int WebHost::hundredthsSinceMidnight() {
  clockAsked_ = true;
  return paceHundredths();
}

int WebHost::paceHundredths() const {
  const auto elapsed = std::llround(clockNow() - clockAnchor_);
  return static_cast<int>((anchorMilliseconds_ + elapsed) % dayInMilliseconds / 10);
}

void WebHost::pictureRowDrawn(int pixels) {
  // About a microsecond a pixel, the pace of the window host and of the original machine's
  // disk: a full-screen picture builds up from the top in a third of a second.
  drawingOwed_ += pixels / 1000.0;
  if (drawingOwed_ < 4) return;
  const int owed = static_cast<int>(drawingOwed_);
  drawingOwed_ -= owed;
  delay(owed);
}

void WebHost::delay(int milliseconds) {
  if (typesName() && idle()) {
    // The name cursor's steps, while nobody types, are paused for together: what they drew
    // comes to the screen at once, and a key ends the pause.
    blinkOwed_ += milliseconds;
    if (blinkOwed_ < idleBlinkMs) return;
    pause(std::exchange(blinkOwed_, 0), true);
    return;
  }
  blinkOwed_ = 0;
  pause(milliseconds, false);
}

void WebHost::pause(int milliseconds, bool endOnNews) {
  // A pause of the program: what it drew before goes out, and the whole pause is slept.
  const double end = emscripten_get_now() + milliseconds;
  for (;;) {
    endIfHandedOver();
    if (handingOver_) return;  // nobody watches the pause of a game that is ending
    if (layoutDue_ && graphics_) layOut();
    const double now = emscripten_get_now();
    const double left = end - now;
    if (left <= 0) return;
    if (left >= framePeriodMs || now - lastPresent_ >= framePeriodMs) present();
    if (sleep(left) && endOnNews) return;  // news ends it early; else the rest is slept on
  }
}

void WebHost::clearConsole() {
  zomp_web_console_clear();
}

void WebHost::writeConsoleLine(std::string_view text) {
  zomp_web_console_line(fromCp866(text).c_str());
}

void WebHost::readConsoleLine() {
  for (;;) {
    afterQuestion(!keys_.empty());
    if (tap_) {  // the lines wait for Enter, and a tap goes on as a key would
      tap_.reset();
      return;
    }
    while (!keys_.empty()) {
      if (keys_.take() == 13) return;
    }
  }
}

}  // namespace zomp::web

// The page's events, as web_page.js hands them over.
extern "C" {

EMSCRIPTEN_KEEPALIVE void zomp_web_on_pointer(double clientX, double clientY) {
  if (zomp::web::theHost) zomp::web::theHost->pointerMoved(clientX, clientY);
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_button(int button, int down) {
  if (!zomp::web::theHost) return;
  if (down) {
    zomp::web::theHost->buttonPressed(button);
  } else {
    zomp::web::theHost->buttonReleased(button);
  }
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_tap(double clientX, double clientY, int button) {
  if (zomp::web::theHost) zomp::web::theHost->tapped(clientX, clientY, button);
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_lift() {
  if (zomp::web::theHost) zomp::web::theHost->fingersLifted();
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_bar_key(int which) {
  static constexpr const char* names[] = {"Enter", "Escape", " ", "Backspace"};
  if (!zomp::web::theHost || which < 0 || which > 3) return;
  zomp::web::theHost->keyPressed(zomp::web::DomKey{names[which], ""}, false);
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_character(int codePoint) {
  if (zomp::web::theHost && codePoint > 0) {
    zomp::web::theHost->characterTyped(static_cast<char32_t>(codePoint));
  }
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_running(int running) {
  if (zomp::web::theHost) zomp::web::theHost->runningChanged(running != 0);
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_layout() {
  if (zomp::web::theHost) zomp::web::theHost->layoutChanged();
}

EMSCRIPTEN_KEEPALIVE void zomp_web_on_hand_over() {
  if (zomp::web::theHost) zomp::web::theHost->handOver();
}
}
