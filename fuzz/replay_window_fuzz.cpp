// Fuzz target: forged recordings replayed through the player onto the window, as `zomp
// --replay` shows them, at the recorded pace (SDL's offscreen driver unless another is set).
// The bytes make the events as they come, past what the reader takes: pointers anywhere and
// buttons of any number. The program's part is played by this target, which asks the player
// what each event answers and draws on the screen between the questions; the window presents
// it all with the recorded pointer's arrow, and the page's way of presenting (the areas that
// changed, copied into what it shows) runs beside it. Whatever the bytes, nothing is drawn
// off the screen, and the reader refuses every event that no mouse driver gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/host.h"
#include "frame/version.h"
#include "fuzz_directory.h"
#include "host/common/screen_changes.h"
#include "host/replay/player.h"
#include "host/replay/recording.h"
#include "host/sdl/sdl_host.h"

namespace {

using namespace zomp::replay;

// The player holds a replay that went astray on the screen until Esc: here it stops instead.
struct Held {};

class WindowView : public ReplayView {
 public:
  explicit WindowView(zomp::sdl::SdlHost& window) : window_(window) {}
  void status(const std::string& text) override {
    if (text.find("Esc closes") != std::string::npos) throw Held{};
  }
  void pointer(int x, int y) override { window_.showPointerAt(x, y); }

 private:
  zomp::sdl::SdlHost& window_;
};

zomp::sdl::SdlHost& window() {
  static zomp::sdl::SdlHost* host = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    zomp::fuzz::enterFuzzDirectory(false);
    setenv("XDG_CONFIG_HOME", ".", 1);  // the window's settings stay in the target's folder
    auto* made = new zomp::sdl::SdlHost;
    zomp::attachHost(*made);
    if (!made->startGraphics().empty()) std::abort();
    made->setCursorVisible(true);
    return made;
  }();
  return *host;
}

bool onTheScreen(const zomp::common::PixelRect& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= zomp::screenWidth &&
         r.bottom <= zomp::screenHeight;
}

struct Reader {
  const std::uint8_t* data;
  std::size_t size, at = 0;
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
  int int16() { return static_cast<std::int16_t>(byte() | byte() << 8); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zomp::sdl::SdlHost& host = window();
  Reader in{data, size};
  Recording r;
  r.gameVersion = std::string(zomp::gameVersion);
  r.startClock = 12 * 360000;
  // Up to 32 events; the clock moves a hundredth at most at each, so that a replay at the
  // recorded pace waits a third of a second at most.
  std::uint64_t question = 0;
  int clock = r.startClock;
  bool driverGives = true;
  for (int i = 0; i < 32 && in.at < in.size; ++i) {
    const std::uint8_t how = in.byte();
    Event e;
    e.question = question += 1 + how / 64;
    switch (how % 4) {
      case 0:
        e.kind = Kind::mouse;
        e.value = static_cast<std::int8_t>(in.byte());
        e.x = in.byte() % 4 == 0 ? in.int16() : in.byte() * 3;
        e.y = in.byte() % 4 == 0 ? in.int16() : in.byte() * 2;
        driverGives = driverGives && e.value >= 0 && e.value <= 7 && e.x >= 0 &&
                      e.x < zomp::screenWidth && e.y >= 0 && e.y < zomp::screenHeight;
        break;
      case 1: e.kind = Kind::keyWaiting, e.value = in.byte() & 1; break;
      case 2: e.kind = Kind::key, e.value = in.byte(); break;
      default: e.kind = Kind::clock, e.value = clock += in.byte() & 1; break;
    }
    r.events.push_back(e);
  }
  r.footer.questions = question + 1;

  // The reader takes the text of these events exactly when every one is a driver's answer.
  bool read = true;
  try {
    fromText(toText(r));
  } catch (const RecordingError& error) {
    read = false;
    if (std::string(error.what()).rfind("line ", 0) != 0) std::abort();
  }
  if (read != driverGives) std::abort();

  // The replay, onto the window; what the program would draw comes from the bytes left.
  WindowView view(host);
  Player player(r, host, Player::Pace::real, &view);
  zomp::attachHost(player);
  static std::vector<std::uint8_t> page(std::size_t(zomp::screenWidth) * zomp::screenHeight);
  try {
    player.setCursorVisible(true);
    std::uint64_t asked = 0;
    for (const Event& e : r.events) {
      while (++asked < e.question) player.delay(0);
      const std::size_t pixel = (in.byte() | in.byte() << 8 | in.byte() << 16) %
                                (std::size_t(zomp::screenWidth) * zomp::screenHeight);
      player.screen.pixels[pixel] = in.byte() % 16;
      ++player.screen.version;
      for (const zomp::common::PixelRect& area :
           zomp::common::catchUp(player.screen.pixels.data(), page.data())) {
        if (!onTheScreen(area)) std::abort();
      }
      switch (e.kind) {
        case Kind::mouse: player.readMouse(); break;
        case Kind::keyWaiting: player.keyWaiting(); break;
        case Kind::key: player.takeKey(); break;
        default: player.hundredthsSinceMidnight(); break;
      }
    }
    // A display refresh, so that the window presents what the last events left.
    host.delay(20);
  } catch (const Held&) {
  }
  zomp::attachHost(host);
  return 0;
}
