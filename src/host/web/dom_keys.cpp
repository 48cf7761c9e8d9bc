#include "host/web/dom_keys.h"

#include <array>
#include <optional>
#include <string>

#include "frame/cp866.h"

namespace zomp::web {
namespace {

struct Named {
  std::string_view key;
  std::uint8_t scanCode;
};

// The extended keys by their names; the keypad without Num Lock gives the same names.
constexpr std::array<Named, 18> extendedKeys = {{
    {"ArrowUp", 72},
    {"ArrowLeft", 75},
    {"ArrowRight", 77},
    {"ArrowDown", 80},
    {"Home", 71},
    {"End", 79},
    {"PageUp", 73},
    {"PageDown", 81},
    {"Insert", 82},
    {"Delete", 83},
    {"F1", 59},
    {"F2", 60},
    {"F3", 61},
    {"F4", 62},
    {"F6", 64},
    {"F7", 65},
    {"F8", 66},
    {"F9", 67},
}};

// PC scan codes of the letter keys A to Z, by their place on the keyboard.
constexpr std::array<std::uint8_t, 26> letterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

std::optional<std::uint8_t> scanCodeOf(std::string_view key) {
  for (const Named& entry : extendedKeys) {
    if (entry.key == key) return entry.scanCode;
  }
  return std::nullopt;
}

DomKeyDown key(std::vector<std::uint8_t> codes) {
  return {DomKeyDown::Kind::key, std::move(codes)};
}

// One character of UTF-8, and nothing more.
bool singleCharacter(std::string_view utf8) {
  if (utf8.empty()) return false;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return utf8.size() == length;
}

}  // namespace

DomKeyDown translateDomKey(const DomKey& k) {
  // Reload, the browser's full screen and its developer tools stay the browser's, and so
  // does every shortcut with Ctrl or the system key.
  if (k.key == "F5" || k.key == "F11" || k.key == "F12") return {};
  if (k.ctrl && !k.altGraph) return {};
  if (k.meta) return {};

  // F10 is the page's, as it is the window's: whole factors only, or the picture filling.
  if (k.key == "F10") return {DomKeyDown::Kind::toggleScaling, {}};

  if (k.key == "Enter") {
    if (k.alt) return {DomKeyDown::Kind::toggleFullscreen, {}};
    return key({13});
  }
  if (k.key == "Backspace") return key({8});
  if (k.key == "Escape") return key({27});
  if (k.key == "Tab") return key({9});
  if (const auto scan = scanCodeOf(k.key)) return key({0, *scan});

  const bool alt = k.alt && !k.altGraph;
  if (alt && k.code.size() == 4 && k.code.substr(0, 3) == "Key" && k.code[3] >= 'A' &&
      k.code[3] <= 'Z') {
    return key({0, letterScanCodes[k.code[3] - 'A']});
  }
  if (!singleCharacter(k.key)) return {};  // a dead key, a modifier, a key without a name
  const std::string typed = toCp866(k.key);
  // A character the code page lacks, or a control character, types nothing, but it is typing
  // all the same: it never reaches the browser.
  if (typed.size() != 1) return key({});
  const auto code = static_cast<std::uint8_t>(typed[0]);
  if (code < 32 || code == 127) return key({});
  return key({code});
}

}  // namespace zomp::web
