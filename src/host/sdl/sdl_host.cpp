#include "host/sdl/sdl_host.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <utility>

#include "frame/cp866.h"
#include "frame/file_names.h"
#include "frame/palette.h"
#include "frame/program_exit.h"
#include "frame/standard_output.h"
#include "frame/stop_signals.h"
#include "frame/version.h"
#include "host/common/arrow_cursor.h"
#include "host/common/screen_changes.h"
#include "host/sdl/console_picture.h"
#include "host/sdl/key_translation.h"

namespace zomp::sdl {

using common::firstWindowSize;
using common::outputRect;
using common::overScreen;
using common::screenPointAt;

namespace {

// The title bar names the game and its version.
const std::string windowTitleText = "Сортировщик ZOMP " + std::string(gameVersion);
const char* const windowTitle = windowTitleText.c_str();
// How long a minimised window sleeps at most before it looks for a stop signal that came
// just before its sleep began.
constexpr auto minimisedWake = std::chrono::milliseconds(250);

// Over the picture of a window back from being minimised, until the player clicks or presses
// a key in it.
const std::string& awayNote() {
  static const std::string note =
      toCp866("Нажмите, чтобы продолжить / Click or press a key to go on");
  return note;
}

std::uint32_t argb(const Rgb& colour) {
  return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
         colour.blue;
}

const Scaler::Colours& colours() {
  static const Scaler::Colours table = [] {
    Scaler::Colours result{};
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = argb(standardPalette[i]);
    return result;
  }();
  return table;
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

// The screen pixels the arrow covers, if it is shown.
PixelRect arrowAreaOf(const std::optional<ScreenPoint>& tip) {
  return tip ? common::arrowArea(*tip) : PixelRect{};
}

bool isXrgb(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 &&
         format.Bmask == 0xFF;
}

}  // namespace

SdlHost::SdlHost() : clock_(Clock::now(), localMillisecondsNow()), title_(windowTitle) {}

SdlHost::~SdlHost() {
  stopGraphics();
  SDL_Quit();  // whatever else SDL started on the way
}

std::string SdlHost::openWindow() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our own handlers save the table first
  // The window's own pixels, sent to the display a changed rectangle at a time: through
  // OpenGL instead (Mesa's software rasteriser where there is no GPU) every present would
  // cost the whole window. The environment variable of the same name still overrides this.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A display named in DISPLAY that does not answer yet (a server still starting, a desktop
  // under load) is asked again a few times before the game gives up on it.
  const char* display = std::getenv("DISPLAY");
  const int attempts = display && *display ? 5 : 1;
  for (int attempt = 1;; ++attempt) {
    video_ = std::make_unique<VideoSubsystem>();
    if (!video_->ok()) {
      const std::string problem = std::string("no display could be opened: ") + SDL_GetError();
      video_.reset();
      return problem;
    }
    if (!invisibleDriverNotAskedFor(SDL_GetCurrentVideoDriver())) break;
    video_.reset();
    if (attempt == attempts) {
      return "no display was found (set DISPLAY or WAYLAND_DISPLAY, or start the game on a "
             "desktop)";
    }
    SDL_Delay(200);
  }

  settingsFile_ = settingsFile();
  const LoadedSettings loaded = loadSettings(settingsFile_);
  if (!loaded.problem.empty()) {
    std::cerr << "zomp: the settings file " << nameOf(settingsFile_) << " is not used ("
              << loaded.problem << "); the defaults are used\n";
  }
  settings_ = loaded.settings;

  SDL_Rect usable{0, 0, screenWidth, screenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  Size size = settings_.windowSize.value_or(firstWindowSize({usable.w, usable.h}));
  size = {std::min(size.width, std::max(usable.w, screenWidth)),
          std::min(size.height, std::max(usable.h, screenHeight))};
  settings_.windowSize = size;
  SDL_Rect desktop{0, 0, usable.w, usable.h};
  SDL_GetDisplayBounds(0, &desktop);
  windowedSize_ = WindowedSize(size, settings_.fullscreen, {desktop.w, desktop.h});
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height, flags));
  if (!window_ || !SDL_GetWindowSurface(window_.get())) {
    const std::string problem = std::string("the window could not be opened: ") + SDL_GetError();
    stopGraphics();
    return problem;
  }
  link_.attach(window_.get());
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 &&
      mode.refresh_rate > 0) {
    refreshPeriod_ = std::chrono::microseconds(1'000'000 / mode.refresh_rate);
  }
  systemCursorShown_ = true;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  mouseX_ = x;
  mouseY_ = y;
  pointerInWindow_ = SDL_GetMouseFocus() == window_.get();  // else its entering tells
  presentedVersion_ = ~std::uint64_t{0};
  presentedArrow_.reset();
  pumpOwed_ = true;
  relayout();
  return {};
}

std::string SdlHost::startGraphics() {
  const std::string problem = openWindow();
  if (!problem.empty()) return problem;
  SDL_StartTextInput();
  present();
  return {};
}

void SdlHost::stopGraphics() {
  clock_.release(Clock::now());  // no window is minimised
  minimised_ = playerAway_ = false;
  if (window_) keepSettings();
  link_.detach();
  layoutSurface_ = nullptr;
  window_.reset();
  video_.reset();
}

void SdlHost::keepSettings() {
  if (settingsFile_.empty()) return;  // no home folder to keep them in
  const std::string problem = saveSettings(settingsFile_, settings_);
  if (!problem.empty()) std::cerr << "zomp: the window settings are not kept: " << problem << '\n';
}

void SdlHost::relayout() {
  if (!window_) return;
  Size pixels;
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.width, &pixels.height);
  SDL_GetWindowSize(window_.get(), &windowPoints_.width, &windowPoints_.height);
  // The display server's own size wins: without a window manager to grant it, full screen
  // leaves the window as it was while SDL takes it for the whole desktop.
  if (const std::optional<Size> real = link_.windowSize();
      real && (real->width != windowPoints_.width || real->height != windowPoints_.height)) {
    pixels = windowPoints_ = *real;
  }
  layoutSurface_ = SDL_GetWindowSurface(window_.get());
  if (layoutSurface_) {
    pixels = {std::min(pixels.width, layoutSurface_->w),
              std::min(pixels.height, layoutSurface_->h)};
  }
  if (pixels.width != scaler_.window().width || pixels.height != scaler_.window().height ||
      settings_.scaling != scaler_.mode()) {
    scaler_ = Scaler(pixels, settings_.scaling);
  }
  repaintAll_ = true;
  updateSystemCursor();
}

void SdlHost::setTitleNote(const std::string& note) {
  title_ = std::string(windowTitle) + (note.empty() ? "" : " — " + note);
  if (window_ && !link_.setTitle(title_)) SDL_SetWindowTitle(window_.get(), title_.c_str());
}

ScreenPoint SdlHost::mouseOnScreen() const {
  if (pointer_) return *pointer_;
  if (const auto placed = keyClicks_.arrow()) return *placed;  // where a key pressed
  if (!window_) return {};
  return screenPointAt(mouseX_, mouseY_, windowPoints_, scaler_.window(), settings_.scaling);
}

bool SdlHost::pointerOnPicture() const {
  return pointerInWindow_ &&
         overScreen(mouseX_, mouseY_, windowPoints_, scaler_.window(), settings_.scaling);
}

std::optional<ScreenPoint> SdlHost::arrowNow() const {
  if (!cursorVisible_ || !window_) return std::nullopt;
  if (pointer_) return *pointer_;  // a replay's recorded pointer, wherever the desktop's is
  if (const auto placed = keyClicks_.arrow()) return *placed;  // and where a key put it
  // Over the black bars and outside the window the desktop's own pointer shows: the game's
  // arrow, held at the picture's edge, would be a second one.
  if (!pointerOnPicture()) return std::nullopt;
  return mouseOnScreen();
}

void SdlHost::endIfAsked() {
  if (ending_ || !(closeRequested_ || stopRequested())) return;
  ending_ = true;
  endProgramNow();
}

bool SdlHost::takeEvents() {
  if (!video_) return false;
  // Asking SDL to look costs more than the answer is worth while the display connection has
  // nothing to read and SDL holds no event of its own making.
  if (!pumpOwed_ && !link_.mayHaveNews() &&
      SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
    return false;
  }
  pumpOwed_ = false;
  bool news = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    handle(event);
    news = true;
  }
  return news;
}

void SdlHost::waitWhileMinimised() {
  // Nobody sees the game or plays it: it asks nothing more until the window comes back, so
  // that a recording holds no questions of that time either. Closing the window or a stop
  // signal still ends it.
  // Back on the screen, it waits on for a click or a key, with a note that says so.
  while (clock_.held() && video_ && !ending_) {
    if (!minimised_ && presentOwed()) present();
    link_.waitUntil(Clock::now() + minimisedWake);
    pumpOwed_ = true;
    takeEvents();
    endIfAsked();
  }
}

bool SdlHost::goesOn(const SDL_Event& event) {
  // The click or key that ends the player's time away only wakes the game: it is not the
  // game's. While the window is still minimised, nothing can be meant for the game either.
  if (!playerAway_) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: break;
    case SDL_KEYDOWN: swallowText_ = true; break;  // the key's letter with it
    case SDL_TEXTINPUT: swallowText_ = false; return true;
    default: return false;
  }
  if (minimised_) return true;
  playerAway_ = false;
  clock_.release(Clock::now());
  repaintAll_ = true;  // without the note
  return true;
}

void SdlHost::postTitleNote(std::string note) {
  const std::lock_guard<std::mutex> lock(postedNoteLock_);
  postedNote_ = std::move(note);
  notePosted_ = true;
}

bool SdlHost::question() {
  if (notePosted_.exchange(false)) {
    const std::lock_guard<std::mutex> lock(postedNoteLock_);
    setTitleNote(postedNote_);
  }
  // A hundredth that began since the last question may have made deadlines due that the
  // game tests elsewhere in its pass: it gets one more question's stretch awake to see them.
  const int hundredth = hundredthsSinceMidnight();
  const bool newHundredth = hundredth != questionHundredth_;
  questionHundredth_ = hundredth;
  bool news = takeEvents();
  endIfAsked();
  if (clock_.held()) {
    waitWhileMinimised();  // the clock stood still: the hundredth is the same
    news = true;
  }
  const bool drawn = screen.version != polledVersion_;
  polledVersion_ = screen.version;
  const auto now = Clock::now();
  if (drawn && !drawingSince_) drawingSince_ = now;
  // The game asks between drawing steps too: what one pass draws goes out together, at the
  // first question after which nothing more was drawn (or when drawing goes on and on).
  if (!drawn || now - *drawingSince_ >= refreshPeriod_) presentIfDue();
  // A fresh press is acted on by the game at once, after the position read that follows the
  // button query: the read must not sleep through the rest of the hundredth first, or the
  // turn it starts runs a hundredth late.
  if (!news && !drawn && !newHundredth && !buttons_.pressOwed() && !keyClicks_.pressDue() &&
      video_) {
    // Nothing the game can be told changes before the clock's next hundredth, unless the
    // display sends news.
    Clock::time_point until = clock_.nextHundredth(Clock::now());
    if (presentOwed()) until = std::min(until, lastPresent_ + refreshPeriod_);
    link_.waitUntil(until);
  }
  return news;
}

void SdlHost::handle(const SDL_Event& event) {
  if (goesOn(event)) return;
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keyClicks_.allKeysUp();
          buttons_.releaseAll();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          clock_.hold(Clock::now());
          minimised_ = playerAway_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          repaintAll_ = true;  // with the note while the player is away
          if (!playerAway_) clock_.release(Clock::now());
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          relayout();
          // The real size, not the event's: without a window manager SDL reports the
          // desktop's size on leaving full screen while the window never changed.
          if (window_) {
            windowedSize_.sizeChanged(windowPoints_);
            settings_.windowSize = windowedSize_.remembered();
          }
          break;
        case SDL_WINDOWEVENT_EXPOSED: repaintAll_ = true; break;
        case SDL_WINDOWEVENT_ENTER: pointerInWindow_ = true; break;
        case SDL_WINDOWEVENT_LEAVE: pointerInWindow_ = false; break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      // The arrow is the mouse's again once the mouse moves (not when SDL only says where it is).
      if (event.motion.x != mouseX_ || event.motion.y != mouseY_) keyClicks_.pointerMoved();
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
      } else if (down.kind == KeyDown::Kind::toggleScaling) {
        if (!event.key.repeat) toggleScaling();
      } else if (keysClick_ &&
                 keyClicks_.keyDown(keyPlaceOf(event.key.keysym.scancode, event.key.keysym.mod),
                                    event.key.repeat != 0, mouseOnScreen())) {
        swallowText_ = true;  // a key that stands for the pointer types nothing
      } else if (down.kind == KeyDown::Kind::key) {
        keys_.push(down.codes);
        swallowText_ = down.altLetter;
      }
      break;
    }
    case SDL_KEYUP: keyClicks_.keyUp(keyPlaceOf(event.key.keysym.scancode, 0)); break;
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
  if (!window_) return;
  settings_.fullscreen = !settings_.fullscreen;
  windowedSize_.fullscreenAsked(settings_.fullscreen, desktopSize());
  SDL_SetWindowFullscreen(window_.get(), settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  pumpOwed_ = true;  // SDL may have read the display's answer already
  relayout();
  keepSettings();
}

void SdlHost::toggleScaling() {
  settings_.scaling = settings_.scaling == ScaleMode::crisp ? ScaleMode::smooth : ScaleMode::crisp;
  relayout();
  keepSettings();
}

Size SdlHost::desktopSize() const {
  SDL_Rect bounds{0, 0, screenWidth, screenHeight};
  SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &bounds);
  return {bounds.w, bounds.h};
}

void SdlHost::updateSystemCursor() {
  if (!window_) return;
  const bool shown =
      !overScreen(mouseX_, mouseY_, windowPoints_, scaler_.window(), settings_.scaling);
  if (shown == systemCursorShown_) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  systemCursorShown_ = shown;
}

bool SdlHost::presentOwed() const {
  return window_ &&
         (repaintAll_ || screen.version != presentedVersion_ || arrowNow() != presentedArrow_);
}

void SdlHost::presentIfDue() {
  if (!presentOwed() || Clock::now() - lastPresent_ < refreshPeriod_) return;
  present();
}

void SdlHost::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return;
  if (surface != layoutSurface_) relayout();  // a new surface holds nothing yet
  const std::optional<ScreenPoint> arrow = arrowNow();
  std::vector<PixelRect> areas;
  if (repaintAll_) {
    presented_ = screen.pixels;
    areas.push_back({0, 0, screenWidth, screenHeight});
  } else {
    if (screen.version != presentedVersion_) {
      areas = common::catchUp(screen.pixels.data(), presented_.data());
    }
    if (arrow != presentedArrow_) {
      for (const PixelRect& area : {arrowAreaOf(presentedArrow_), arrowAreaOf(arrow)}) {
        if (!area.empty()) areas.push_back(area);
      }
    }
  }
  // What is shown: the screen with the arrow over it, wherever its tip was put.
  for (const PixelRect& area : areas) common::copyArea(presented_.data(), shown_.data(), area);
  if (playerAway_) drawNote(shown_.data(), awayNote());
  if (arrow) common::drawArrow(shown_.data(), *arrow);

  const bool direct = isXrgb(*surface->format);
  const int pitch = direct ? surface->pitch / 4 : scaler_.window().width;
  if (!direct) shadow_.resize(std::size_t(pitch) * scaler_.window().height);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto* out = direct ? static_cast<std::uint32_t*>(surface->pixels) : shadow_.data();
  std::vector<SDL_Rect> sent;
  const auto send = [&](const PixelRect& r) {
    if (r.empty()) return;
    if (!direct) {
      SDL_ConvertPixels(r.right - r.left, r.bottom - r.top, SDL_PIXELFORMAT_ARGB8888,
                        out + std::size_t(r.top) * pitch + r.left, pitch * 4,
                        surface->format->format,
                        static_cast<std::uint8_t*>(surface->pixels) + r.top * surface->pitch +
                            r.left * surface->format->BytesPerPixel,
                        surface->pitch);
    }
    sent.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
  };
  if (repaintAll_) {
    // The black bars are drawn only here, when the layout is new.
    const Size size = scaler_.window();
    for (int y = 0; y < size.height; ++y) {
      std::fill_n(out + std::size_t(y) * pitch, size.width, colours()[0]);
    }
    scaler_.paint(shown_.data(), colours(), {0, 0, size.width, size.height}, out, pitch);
    send({0, 0, size.width, size.height});
  } else {
    for (const PixelRect& area : areas) {
      const PixelRect shownArea = scaler_.shownArea(area);
      scaler_.paint(shown_.data(), colours(), shownArea, out, pitch);
      send(shownArea);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), sent.data(), int(sent.size()));
  pumpOwed_ = true;  // waiting for the display may have read its events
  lastPresent_ = Clock::now();
  presentedVersion_ = screen.version;
  presentedArrow_ = arrow;
  repaintAll_ = false;
  drawingSince_.reset();
}

bool SdlHost::keyWaiting() {
  question();  // a key left waiting is no news: asking again and again must not spin
  return !keys_.empty();
}

std::uint8_t SdlHost::takeKey() {
  return keys_.take();
}

void SdlHost::resetMouse() {
  buttons_ = PressLatch{};
  cursorVisible_ = false;
}

MouseState SdlHost::readMouse() {
  question();
  keyClicks_.beforeQuery();
  const ScreenPoint at = mouseOnScreen();
  const int buttons = buttons_.query();
  keyClicks_.queried(buttons);
  return {buttons, at.x, at.y};
}

int SdlHost::hundredthsSinceMidnight() {
  return clock_.hundredthsSinceMidnight(Clock::now());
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
  // A pause of the program: what it drew before goes out, and the whole pause is slept, on
  // the game's clock, so that a pause a minimised window interrupts goes on when it is back.
  const auto end = clock_.run(Clock::now()) + std::chrono::milliseconds(milliseconds);
  for (;;) {
    takeEvents();
    endIfAsked();
    waitWhileMinimised();
    presentIfDue();
    polledVersion_ = screen.version;
    if (clock_.run(Clock::now()) >= end) return;
    Clock::time_point until = clock_.when(end);
    if (presentOwed()) until = std::min(until, lastPresent_ + refreshPeriod_);
    link_.waitUntil(until);
  }
}

void SdlHost::writeConsoleLine(std::string_view text) {
  writeStandardOutput(fromCp866(text) + '\n');
  consoleLines_.emplace_back(text);
}

void SdlHost::readConsoleLine() {
  std::cout << std::flush;
  if (!isatty(STDOUT_FILENO) && !consoleLines_.empty()) {
    // Started from a desktop rather than a terminal: nobody would see the lines. They go to
    // standard error for a log, and into a window in the game's own font, which can show
    // every letter whatever fonts the desktop has.
    for (const std::string& line : consoleLines_) std::cerr << fromCp866(line) << '\n';
    std::cerr << std::flush;
    if (openWindow().empty()) {
      drawConsoleLines(screen, consoleLines_);
      consoleLines_.clear();
      keys_ = KeyBuffer{};
      while (keys_.empty() || keys_.take() != 13) {
        takeEvents();
        endIfAsked();  // closing the window or a stop signal ends the program here
        presentIfDue();
        link_.waitUntil(presentOwed() ? lastPresent_ + refreshPeriod_
                                      : Clock::now() + std::chrono::milliseconds(100));
      }
      stopGraphics();
      screen.pixels.fill(0);
      ++screen.version;
      return;
    }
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
