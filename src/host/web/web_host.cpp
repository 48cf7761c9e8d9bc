#include "host/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frame/cp866.h"
#include "frame/palette.h"
#include "host/common/arrow_cursor.h"
#include "host/web/web_page.h"

namespace zomp::web {
namespace {

constexpr long long dayMilliseconds = 24LL * 60 * 60 * 1000;
// However busy the program is, the browser gets a turn this often: it draws a frame then.
constexpr double longestTurnMs = 16;
constexpr const char* stage = "#stage";

int buttonBit(unsigned short domButton) {
  switch (domButton) {
    case 0: return 1;
    case 2: return 2;
    case 1: return 4;
    default: return 0;
  }
}

WebHost& self(void* userData) {
  return *static_cast<WebHost*>(userData);
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* event, void* userData) {
  self(userData).mouseMoved(event->clientX, event->clientY);
  return EM_FALSE;
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* event, void* userData) {
  WebHost& machine = self(userData);
  machine.mouseMoved(event->clientX, event->clientY);
  if (const int bit = buttonBit(event->button)) machine.buttonPressed(bit);
  return EM_TRUE;  // no text selection, no focus moved, no middle-button scrolling
}

EM_BOOL onMouseUp(int, const EmscriptenMouseEvent* event, void* userData) {
  if (const int bit = buttonBit(event->button)) self(userData).buttonReleased(bit);
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* userData) {
  self(userData).allButtonsReleased();
  return EM_FALSE;
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
  DomKey key{event->key,          event->code,         event->altKey != 0,
             event->ctrlKey != 0, event->metaKey != 0, false};
  // The layout's third level shows as Ctrl and Alt together on some systems.
  key.altGraph = key.ctrl && key.alt;
  return self(userData).keyPressed(key, event->repeat != 0) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* userData) {
  self(userData).layoutChanged();
  return EM_FALSE;
}

EM_BOOL onFullscreenChange(int, const EmscriptenFullscreenChangeEvent*, void* userData) {
  self(userData).layoutChanged();
  return EM_FALSE;
}

struct StageBox {
  double width = 0, height = 0, pixelRatio = 1, left = 0, top = 0;
};

StageBox stageBox() {
  StageBox box;
  zomp_web_stage(&box.width, &box.height, &box.pixelRatio, &box.left, &box.top);
  if (!(box.pixelRatio > 0)) box.pixelRatio = 1;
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
  lastYield_ = clockAnchor_;
  const auto window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_mousedown_callback(stage, this, false, onMouseDown);
  emscripten_set_mousemove_callback(window, this, false, onMouseMove);
  emscripten_set_mouseup_callback(window, this, false, onMouseUp);
  emscripten_set_blur_callback(window, this, false, onBlur);
  emscripten_set_keydown_callback(window, this, false, onKeyDown);
  emscripten_set_resize_callback(window, this, false, onResize);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
                                           onFullscreenChange);
}

std::string WebHost::startGraphics() {
  static const auto palette = paletteBytes();
  zomp_web_show_screen(screen.pixels.data(), &screen.version, palette.data());
  graphics_ = true;
  layOut();
  return {};
}

void WebHost::stopGraphics() {
  if (!graphics_) return;
  graphics_ = false;
  zomp_web_hide_screen();
}

void WebHost::layOut() {
  const StageBox box = stageBox();
  const double ratio = box.pixelRatio;
  stage_ = {std::max(1, static_cast<int>(box.width)), std::max(1, static_cast<int>(box.height))};
  // Whole factors are counted in the display's own pixels, so that they stay crisp, and the
  // canvas starts on a whole display pixel of the window, wherever the stage starts.
  drawable_ = {std::max(1, static_cast<int>(std::lround(stage_.width * ratio))),
               std::max(1, static_cast<int>(std::lround(stage_.height * ratio)))};
  shiftX_ = (std::round(box.left * ratio) - box.left * ratio) / ratio;
  shiftY_ = (std::round(box.top * ratio) - box.top * ratio) / ratio;
  const common::OutputRect rect = common::outputRect(drawable_);
  const double cssX = double(stage_.width) / drawable_.width;
  const double cssY = double(stage_.height) / drawable_.height;
  zomp_web_place_canvas(rect.x * cssX + shiftX_, rect.y * cssY + shiftY_, rect.width * cssX,
                        rect.height * cssY);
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
  layoutDue_ = false;
}

void WebHost::mouseMoved(double pageX, double pageY) {
  const StageBox box = stageBox();
  mouseX_ = pageX - box.left - shiftX_;
  mouseY_ = pageY - box.top - shiftY_;
  news_ = true;
}

void WebHost::buttonPressed(int button) {
  buttons_.press(button);
  news_ = true;
}

void WebHost::buttonReleased(int button) {
  buttons_.release(button);
  news_ = true;
}

void WebHost::allButtonsReleased() {
  buttons_.releaseAll();
  news_ = true;
}

bool WebHost::keyPressed(const DomKey& key, bool repeated) {
  const DomKeyDown down = translateDomKey(key);
  switch (down.kind) {
    case DomKeyDown::Kind::browser: return false;
    case DomKeyDown::Kind::toggleFullscreen:
      if (!repeated) zomp_web_toggle_fullscreen();
      return true;
    case DomKeyDown::Kind::key:
      keys_.push(down.codes);
      news_ = true;
      return true;
  }
  return false;
}

common::ScreenPoint WebHost::mouseOnScreen() const {
  return common::screenPointAt(mouseX_, mouseY_, stage_, drawable_);
}

void WebHost::yieldToBrowser() {
  emscripten_sleep(0);
  lastYield_ = emscripten_get_now();
}

void WebHost::afterQuestion() {
  if (layoutDue_ && graphics_) layOut();
  const bool drawn = screen.version != polledVersion_;
  polledVersion_ = screen.version;
  const bool news = std::exchange(news_, false) || drawn;
  if (!news || emscripten_get_now() - lastYield_ >= longestTurnMs) yieldToBrowser();
}

bool WebHost::keyWaiting() {
  afterQuestion();
  return !keys_.empty();
}

std::uint8_t WebHost::takeKey() {
  return keys_.take();
}

void WebHost::resetMouse() {
  buttons_ = common::PressLatch{};
  setCursorVisible(false);
}

void WebHost::setCursorVisible(bool visible) {
  zomp_web_show_cursor(visible ? 1 : 0);
}

MouseState WebHost::readMouse() {
  afterQuestion();
  const common::ScreenPoint at = mouseOnScreen();
  return {buttons_.query(), at.x, at.y};
}

int WebHost::hundredthsSinceMidnight() {
  const auto elapsed = std::llround(emscripten_get_now() - clockAnchor_);
  return static_cast<int>((anchorMilliseconds_ + elapsed) % dayMilliseconds / 10);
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
  const double end = emscripten_get_now() + milliseconds;
  for (;;) {
    const double left = end - emscripten_get_now();
    if (left <= 0) return;
    emscripten_sleep(static_cast<unsigned>(std::clamp(left, 0.0, 4.0)));
    lastYield_ = emscripten_get_now();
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
    afterQuestion();
    while (!keys_.empty()) {
      if (keys_.take() == 13) return;
    }
  }
}

}  // namespace zomp::web
