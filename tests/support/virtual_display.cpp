/*
 * Starts an Xvfb server, learns its display number through a pipe, and drives and photographs a
 * window on it by running shell commands with DISPLAY set. findGameWindow() yields the GameView
 * that turns game pixels into X screen points; clicks use those points directly, while the pixel
 * counts take the window's corner off again to index a screenshot.
 */
#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "frame/host.h"

namespace zomp::testing {

bool Screenshot::blackAt(int x, int y) const {
  // Points outside the picture count as black, so an empty screenshot has no lit pixels.
  if (x < 0 || y < 0 || x >= width || y >= height) return true;
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0;
}

bool Screenshot::sameAt(const Screenshot& other, int x, int y) const {
  // Screenshots of different sizes differ at every point, so after a resize each game pixel counts
  // as changed.
  if (width != other.width || height != other.height) return false;
  if (x < 0 || y < 0 || x >= width || y >= height) return true;
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return rgb[i] == other.rgb[i] && rgb[i + 1] == other.rgb[i + 1] && rgb[i + 2] == other.rgb[i + 2];
}

int GameView::screenX(int gameX) const {
  // The half aims at the middle of the scaled pixel: with rect.width twice screenWidth, gameX 10
  // lands 21 pixels into the rect.
  return windowX + rect.x + static_cast<int>((gameX + 0.5) * rect.width / screenWidth);
}

int GameView::screenY(int gameY) const {
  return windowY + rect.y + static_cast<int>((gameY + 0.5) * rect.height / screenHeight);
}

int GameView::litPixels(const Screenshot& shot, int left, int top, int right, int bottom) const {
  int lit = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // One sample per game pixel, so the count does not grow with the window's scale.
      lit += !shot.blackAt(screenX(x) - windowX, screenY(y) - windowY);
    }
  }
  return lit;
}

int GameView::changedPixels(const Screenshot& before, const Screenshot& after, int left, int top,
                            int right, int bottom) const {
  int changed = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      changed += !before.sameAt(after, screenX(x) - windowX, screenY(y) - windowY);
    }
  }
  return changed;
}

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    close(fds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    // The pipe's write end stays open across exec, and the server is told its descriptor number.
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this copy left open, a server that dies early would give no end of file, and the loop
  // below would sit out its timeout.
  close(fds[1]);
  if (server_ < 0) {
    close(fds[0]);
    return;
  }
  // The server writes its display number once it accepts clients.
  std::string number;
  pollfd waiting{fds[0], POLLIN, 0};
  // The ten seconds apply to each byte. A newline, an end of file or a timeout ends the loop.
  while (poll(&waiting, 1, 10'000) == 1) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  close(fds[0]);
  if (number.empty()) {
    // Resetting server_ after collecting the child keeps the destructor from signalling a pid that
    // is no longer ours.
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    server_ = -1;
    return;
  }
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // This guard matters: kill with pid -1 would signal every process the user may signal.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

std::string VirtualDisplay::run(const std::string& command) const {
  // The assignment covers only the first command of the line; a later one after a pipe or
  // semicolon would not get it.
  const std::string line = "DISPLAY=" + name_ + " " + command;
  std::string out;
  if (FILE* pipe = popen(line.c_str(), "r")) {
    char buffer[65536];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

Screenshot VirtualDisplay::screenshot(const GameView& view) const {
  const std::string ppm = run("import -window " + view.window + " -depth 8 ppm:- 2>/dev/null");
  Screenshot shot;
  std::istringstream in(ppm);
  std::string magic;
  int depth = 0;
  in >> magic >> shot.width >> shot.height >> depth;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more could swallow
  // pixel bytes that happen to look like whitespace.
  in.get();
  if (magic != "P6" || depth != 255) return {};
  shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
  in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  if (!in) return {};
  return shot;
}

std::optional<GameView> VirtualDisplay::findGameWindow(common::ScaleMode mode) const {
  std::istringstream ids(run("xdotool search --onlyvisible --name ZOMP 2>/dev/null"));
  std::string id;
  if (!(ids >> id)) return std::nullopt;
  std::istringstream geometry(run("xdotool getwindowgeometry --shell " + id + " 2>/dev/null"));
  GameView view;
  view.window = id;
  int& width = view.width;
  int& height = view.height;
  for (std::string line; std::getline(geometry, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    // For "WIDTH=1280", equals is 5 and the number is read from the character after it.
    const int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") view.windowX = value;
    if (key == "Y") view.windowY = value;
    if (key == "WIDTH") width = value;
    if (key == "HEIGHT") height = value;
  }
  // The sizes stay 0 when the window vanished between the two commands.
  if (width <= 0 || height <= 0) return std::nullopt;
  view.rect = common::outputRect({width, height}, mode);
  // key() names no window, so its keys go to whichever has the focus.
  run("xdotool windowfocus " + id + " 2>/dev/null");
  return view;
}

void VirtualDisplay::click(const GameView& view, int gameX, int gameY, int button) const {
  run("xdotool mousemove " + std::to_string(view.screenX(gameX)) + " " +
      std::to_string(view.screenY(gameY)) + " click " + std::to_string(button));
}

void VirtualDisplay::move(const GameView& view, int gameX, int gameY) const {
  run("xdotool mousemove " + std::to_string(view.screenX(gameX)) + " " +
      std::to_string(view.screenY(gameY)));
}

void VirtualDisplay::clickHere(int button) const {
  run("xdotool click " + std::to_string(button));
}

void VirtualDisplay::key(const std::string& name) const {
  run("xdotool key " + name);
}

}  // namespace zomp::testing
