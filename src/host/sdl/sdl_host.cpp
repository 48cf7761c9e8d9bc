#include "host/sdl/sdl_host.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <thread>
#include <utility>

#include "frame/cp866.h"
#include "frame/palette.h"
#include "frame/program_exit.h"
#include "frame/version.h"
#include "host/sdl/arrow_cursor.h"
#include "host/sdl/key_translation.h"
#include "host/sdl/stop_signals.h"

namespace zomp::sdl {
namespace {

// The title bar names the game and its version.
const std::string windowTitleText = "Сортировщик ZOMP " + std::string(gameVersion);
const char* const windowTitle = windowTitleText.c_str();
// A busy wait of the program sleeps this long at every question that brings nothing new:
// the game loop asks the mouse and the keyboard once each a pass, so a quiet pass takes
// about twice this long and its timers are still served within a hundredth of a second.
constexpr auto idleSleep = std::chrono::milliseconds(3);
constexpr auto pumpInterval = std::chrono::microseconds(500);
constexpr long long dayMilliseconds = 24LL * 60 * 60 * 1000;

std::uint32_t argb(const Rgb& colour) {
  return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
         colour.blue;
}

int buttonBit(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// SDL quietly falls back to an invisible window when it finds no display; only a player who
// asked for such a driver gets one.
bool invisibleDriverNotAskedFor(std::string_view driver) {
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* variable = std::getenv("SDL_VIDEODRIVER");
  std::string_view asked = variable ? variable : "";
  while (!asked.empty()) {  // one driver, or several separated by commas
    const std::size_t comma = std::min(asked.find(','), asked.size());
    if (equalsIgnoringCase(asked.substr(0, comma), driver)) return false;
    asked.remove_prefix(std::min(comma + 1, asked.size()));
  }
  return true;
}

long long localMillisecondsNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + sinceSecond;
}

TextureHandle makeArrow(SDL_Renderer* renderer) {
  std::vector<std::uint32_t> pixels(arrowWidth * arrowHeight, 0);
  for (int y = 0; y < arrowHeight; ++y) {
    for (int x = 0; x < arrowWidth; ++x) {
      const char c = arrowRows[y][x];
      if (c == 'X') pixels[y * arrowWidth + x] = argb(standardPalette[0]);
      if (c == 'o') pixels[y * arrowWidth + x] = argb(standardPalette[15]);
    }
  }
  TextureHandle arrow(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, arrowWidth, arrowHeight));
  if (arrow) {
    SDL_UpdateTexture(arrow.get(), nullptr, pixels.data(), arrowWidth * 4);
    SDL_SetTextureBlendMode(arrow.get(), SDL_BLENDMODE_BLEND);
  }
  return arrow;
}

}  // namespace

SdlHost::SdlHost()
    : pixels_(screenWidth * screenHeight),
      clockAnchor_(Clock::now()),
      anchorMilliseconds_(localMillisecondsNow()),
      title_(windowTitle) {}

SdlHost::~SdlHost() {
  stopGraphics();
  SDL_Quit();  // whatever else SDL started on the way, such as the message box
}

std::string SdlHost::startGraphics() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our own handlers save the table first
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  video_ = std::make_unique<VideoSubsystem>();
  if (!video_->ok()) {
    const std::string problem = std::string("no display could be opened: ") + SDL_GetError();
    video_.reset();
    return problem;
  }
  if (invisibleDriverNotAskedFor(SDL_GetCurrentVideoDriver())) {
    video_.reset();
    return "no display was found (set DISPLAY or WAYLAND_DISPLAY, or start the game on a desktop)";
  }

  SDL_Rect usable{0, 0, screenWidth, screenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Size size = firstWindowSize({usable.w, usable.h});
  window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    const std::string problem = std::string("the window could not be opened: ") + SDL_GetError();
    stopGraphics();
    return problem;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (renderer_) {
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight));
  }
  if (frame_) arrow_ = makeArrow(renderer_.get());
  if (!arrow_) {
    const std::string problem = std::string("the screen could not be drawn: ") + SDL_GetError();
    stopGraphics();
    return problem;
  }

  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 &&
      mode.refresh_rate > 0) {
    refreshPeriod_ = std::chrono::microseconds(1'000'000 / mode.refresh_rate);
  }
  SDL_StartTextInput();
  systemCursorShown_ = true;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  mouseX_ = x;
  mouseY_ = y;
  uploadedVersion_ = ~std::uint64_t{0};
  uploadAll_ = true;
  redrawNeeded_ = true;
  present();
  return {};
}

void SdlHost::stopGraphics() {
  arrow_.reset();
  frame_.reset();
  renderer_.reset();
  window_.reset();
  video_.reset();
}

Size SdlHost::windowSize() const {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

Size SdlHost::drawableSize() const {
  Size size;
  if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
    return windowSize();
  }
  return size;
}

void SdlHost::setTitleNote(const std::string& note) {
  title_ = std::string(windowTitle) + (note.empty() ? "" : " — " + note);
  if (window_) SDL_SetWindowTitle(window_.get(), title_.c_str());
}

ScreenPoint SdlHost::mouseOnScreen() const {
  if (pointer_) return *pointer_;
  if (!window_) return {};
  return screenPointAt(mouseX_, mouseY_, windowSize(), drawableSize());
}

void SdlHost::endIfAsked() {
  if (ending_ || !(closeRequested_ || stopRequested())) return;
  ending_ = true;
  endProgramNow();
}

bool SdlHost::pump() {
  bool news = false;
  // Questions that follow each other within a fraction of a millisecond share one look at
  // the event queue: asking the display server costs more than the answer is worth.
  const auto now = Clock::now();
  if (video_ && now - lastPump_ >= pumpInterval) {
    lastPump_ = now;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      handle(event);
      news = true;
    }
  }
  endIfAsked();
  presentIfDue();
  return news;
}

void SdlHost::idle(bool news) {
  const bool drawn = screen.version != polledVersion_;
  polledVersion_ = screen.version;
  if (!news && !drawn) std::this_thread::sleep_for(idleSleep);
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: buttons_.releaseAll(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
          redrawNeeded_ = true;
          updateSystemCursor();
          break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      mouseX_ = event.motion.x;
      mouseY_ = event.motion.y;
      updateSystemCursor();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouseX_ = event.button.x;
      mouseY_ = event.button.y;
      if (const int bit = buttonBit(event.button.button)) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          buttons_.press(bit);
        } else {
          buttons_.release(bit);
        }
      }
      break;
    case SDL_KEYDOWN: {
      swallowText_ = false;
      const KeyDown down = translateKeyDown(event.key.keysym.scancode, event.key.keysym.mod);
      if (down.kind == KeyDown::Kind::toggleFullscreen) {
        if (!event.key.repeat) toggleFullscreen();
      } else if (down.kind == KeyDown::Kind::key) {
        keys_.push(down.codes);
        swallowText_ = down.altLetter;
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (std::exchange(swallowText_, false)) break;
      for (const char c : keysFromText(event.text.text)) {
        keys_.push({static_cast<std::uint8_t>(c)});
      }
      break;
    default: break;
  }
}

void SdlHost::toggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redrawNeeded_ = true;
}

void SdlHost::updateSystemCursor() {
  if (!window_) return;
  const bool shown = !overScreen(mouseX_, mouseY_, windowSize(), drawableSize());
  if (shown == systemCursorShown_) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  systemCursorShown_ = shown;
}

void SdlHost::presentIfDue() {
  if (!window_) return;
  bool cursorMoved = false;
  if (cursorVisible_ && presentedCursorVisible_) {
    const ScreenPoint p = mouseOnScreen();
    cursorMoved = p.x != presentedCursor_.x || p.y != presentedCursor_.y;
  }
  const bool changed = redrawNeeded_ || screen.version != uploadedVersion_ ||
                       cursorVisible_ != presentedCursorVisible_ || cursorMoved;
  if (!changed || Clock::now() - lastPresent_ < refreshPeriod_) return;
  present();
}

void SdlHost::upload() {
  // Only the rows that changed since the last upload travel to the texture.
  const auto row = [](const auto& pixels, int y) { return pixels.data() + y * screenWidth; };
  int first = 0, last = screenHeight - 1;
  if (!uploadAll_) {
    while (first < screenHeight &&
           std::equal(row(screen.pixels, first), row(screen.pixels, first) + screenWidth,
                      row(uploaded_, first))) {
      ++first;
    }
    while (last > first &&
           std::equal(row(screen.pixels, last), row(screen.pixels, last) + screenWidth,
                      row(uploaded_, last))) {
      --last;
    }
  }
  if (first <= last) {
    static const auto colours = [] {
      std::array<std::uint32_t, 16> table{};
      for (std::size_t i = 0; i < table.size(); ++i) table[i] = argb(standardPalette[i]);
      return table;
    }();
    const std::size_t begin = std::size_t(first) * screenWidth;
    const std::size_t end = std::size_t(last + 1) * screenWidth;
    for (std::size_t i = begin; i < end; ++i) pixels_[i] = colours[screen.pixels[i] & 15];
    std::copy(screen.pixels.begin() + begin, screen.pixels.begin() + end,
              uploaded_.begin() + begin);
    const SDL_Rect rows{0, first, screenWidth, last - first + 1};
    SDL_UpdateTexture(frame_.get(), &rows, pixels_.data() + begin, screenWidth * 4);
  }
  uploadAll_ = false;
  uploadedVersion_ = screen.version;
}

void SdlHost::present() {
  if (screen.version != uploadedVersion_) upload();
  SDL_Renderer* renderer = renderer_.get();
  const OutputRect rect = outputRect(drawableSize());
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopy(renderer, frame_.get(), nullptr, &target);
  const ScreenPoint cursor = mouseOnScreen();
  if (cursorVisible_) {
    const DrawablePoint at = drawablePointOf(cursor, rect);
    const double scale = double(rect.width) / screenWidth;
    const SDL_FRect arrow{float(at.x), float(at.y), float(arrowWidth * scale),
                          float(arrowHeight * scale)};
    SDL_RenderCopyF(renderer, arrow_.get(), nullptr, &arrow);
  }
  SDL_RenderPresent(renderer);
  lastPresent_ = Clock::now();
  presentedCursor_ = cursor;
  presentedCursorVisible_ = cursorVisible_;
  redrawNeeded_ = false;
}

bool SdlHost::keyWaiting() {
  const bool news = pump();
  const bool waiting = !keys_.empty();
  idle(news);  // a key left waiting is no news: asking again and again must not spin
  return waiting;
}

std::uint8_t SdlHost::takeKey() {
  return keys_.take();
}

void SdlHost::resetMouse() {
  buttons_ = PressLatch{};
  cursorVisible_ = false;
}

MouseState SdlHost::readMouse() {
  const bool news = pump();
  idle(news);
  const ScreenPoint at = mouseOnScreen();
  return {buttons_.query(), at.x, at.y};
}

int SdlHost::hundredthsSinceMidnight() {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clockAnchor_).count();
  return static_cast<int>((anchorMilliseconds_ + elapsed) % dayMilliseconds / 10);
}

void SdlHost::pictureRowDrawn(int pixels) {
  // About a microsecond a pixel, the pace at which the original machine read its pictures:
  // a full-screen picture builds up from the top in a third of a second.
  constexpr auto perPixel = std::chrono::nanoseconds(1000);
  drawingOwed_ += perPixel * pixels;
  if (drawingOwed_ < std::chrono::milliseconds(4)) return;
  const auto owed = std::chrono::duration_cast<std::chrono::milliseconds>(drawingOwed_);
  drawingOwed_ -= owed;
  delay(static_cast<int>(owed.count()));
}

void SdlHost::delay(int milliseconds) {
  const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    pump();
    const auto left = end - Clock::now();
    if (left <= Clock::duration::zero()) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(2)));
  }
}

void SdlHost::writeConsoleLine(std::string_view text) {
  const std::string line = fromCp866(text);
  std::cout << line << '\n' << std::flush;
  consoleLines_.push_back(line);
}

void SdlHost::readConsoleLine() {
  std::cout << std::flush;
  if (!isatty(STDOUT_FILENO) && !consoleLines_.empty()) {
    // Started from a desktop rather than a terminal: nobody would see the lines.
    std::string message;
    for (const std::string& line : consoleLines_) message += line + '\n';
    // The box waits for its button out of our reach; nothing needs saving yet, so a stop
    // signal may end the program right there.
    endAtOnceOnStop(true);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, windowTitle, message.c_str(), nullptr);
    endAtOnceOnStop(false);
  }
  consoleLines_.clear();
  for (;;) {
    char c;
    const ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got == 1 && c != '\n') continue;
    if (got < 0 && errno == EINTR) {
      endIfAsked();
      continue;
    }
    return;  // Enter, end of input, or input that cannot be read
  }
}

}  // namespace zomp::sdl
