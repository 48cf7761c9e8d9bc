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

using common::KeyPlace;

struct Placed {
  std::string_view code;
  KeyPlace place;
};

constexpr std::array<Placed, 16> placedKeys = {{
    {"Enter", KeyPlace::enter},
    {"NumpadEnter", KeyPlace::enter},
    {"Space", KeyPlace::space},
    {"Escape", KeyPlace::escape},
    {"ArrowLeft", KeyPlace::arrowLeft},
    {"ArrowRight", KeyPlace::arrowRight},
    {"ArrowUp", KeyPlace::arrowUp},
    {"ArrowDown", KeyPlace::arrowDown},
    {"KeyA", KeyPlace::a},
    {"KeyS", KeyPlace::s},
    {"KeyD", KeyPlace::d},
    {"KeyQ", KeyPlace::q},
    {"KeyW", KeyPlace::w},
    {"KeyE", KeyPlace::e},
    {"KeyZ", KeyPlace::z},
    {"KeyC", KeyPlace::c},
}};

// The modifiers, the locks, the browser's and the page's own keys, and a key the browser does
// not know: never the pointer's.
constexpr std::array<std::string_view, 19> unplacedKeys = {
    "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight", "AltLeft",
    "AltRight",  "MetaLeft",   "MetaRight",   "OSLeft",       "OSRight",
    "CapsLock",  "NumLock",    "ScrollLock",  "ContextMenu",  "F5",
    "F10",       "F11",        "F12",         "Unidentified",
};
// The media, volume and browser keys, by the start of their codes.
constexpr std::array<std::string_view, 5> unplacedKinds = {"Audio", "Browser", "Launch", "Media",
                                                           "Volume"};

// "Digit1" to "Digit9" and "Numpad1" to "Numpad9": 1 to 9; else 0.
int digitOf(std::string_view code) {
  for (const std::string_view row : {std::string_view("Digit"), std::string_view("Numpad")}) {
    if (code.size() == row.size() + 1 && code.substr(0, row.size()) == row && code.back() >= '1' &&
        code.back() <= '9') {
      return code.back() - '0';
    }
  }
  return 0;
}

}  // namespace

KeyPlace keyPlaceOf(const DomKey& k) {
  if (k.ctrl || k.alt || k.meta || k.code.empty()) return KeyPlace::none;
  if (const int digit = digitOf(k.code)) {
    return KeyPlace(static_cast<int>(KeyPlace::digit1) + digit - 1);
  }
  for (const Placed& entry : placedKeys) {
    if (entry.code == k.code) return entry.place;
  }
  for (const std::string_view code : unplacedKeys) {
    if (code == k.code) return KeyPlace::none;
  }
  for (const std::string_view kind : unplacedKinds) {
    if (k.code.substr(0, kind.size()) == kind) return KeyPlace::none;
  }
  return KeyPlace::other;
}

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
