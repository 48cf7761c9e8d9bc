/*
 * Three stateless conversions that the window's event handler applies to its key and text events.
 * For a key press, translateKeyDown first tells window commands from key bytes; keyPlaceOf then
 * offers the press to the pointer keys, and if they take it those bytes are not used. Characters
 * arrive in a separate text event and go through keysFromText, so translateKeyDown must give
 * nothing for a plain letter or digit, or it would be entered twice.
 */
#include "host/sdl/key_translation.h"

#include <array>
#include <optional>

#include "frame/cp866.h"

namespace zomp::sdl {
namespace {

// PC scan codes of the letter keys A to Z, by their place on the keyboard.
constexpr std::array<std::uint8_t, 26> letterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

struct Extended {
  SDL_Scancode key;
  std::uint8_t scanCode;
};

// The size must match the entries: a spare one would be zero-filled, match SDL_SCANCODE_UNKNOWN
// and yield a key of two zeros.
constexpr std::array<Extended, 20> extendedKeys = {{
    {SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_LEFT, 75},     {SDL_SCANCODE_RIGHT, 77},
    {SDL_SCANCODE_DOWN, 80},   {SDL_SCANCODE_HOME, 71},     {SDL_SCANCODE_END, 79},
    {SDL_SCANCODE_PAGEUP, 73}, {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
    {SDL_SCANCODE_DELETE, 83}, {SDL_SCANCODE_F1, 59},       {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},     {SDL_SCANCODE_F4, 62},       {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},     {SDL_SCANCODE_F7, 65},       {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},     {SDL_SCANCODE_F12, 134},
}};

// The keypad's second meaning while Num Lock is off (with it on, the digits come as text).
constexpr std::array<Extended, 10> keypadKeys = {{
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
}};

template <std::size_t n>
std::optional<std::uint8_t> scanCodeIn(const std::array<Extended, n>& table, SDL_Scancode key) {
  for (const Extended& entry : table) {
    if (entry.key == key) return entry.scanCode;
  }
  return std::nullopt;
}

KeyDown key(std::vector<std::uint8_t> codes) {
  return {KeyDown::Kind::key, std::move(codes), false};
}

}  // namespace

KeyDown translateKeyDown(SDL_Scancode scancode, std::uint16_t modifiers) {
  // AltGr, which can also be reported as Ctrl+Alt, types characters on many layouts, so it must
  // not count as Alt here.
  const bool alt = (modifiers & KMOD_ALT) && !(modifiers & (KMOD_MODE | KMOD_CTRL));
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      // Tests the raw modifier, not `alt`, so Ctrl+Alt+Enter switches too.
      if (modifiers & KMOD_ALT) return {KeyDown::Kind::toggleFullscreen, {}, false};
      return key({13});
    case SDL_SCANCODE_F11: return {KeyDown::Kind::toggleFullscreen, {}, false};
    case SDL_SCANCODE_F10: return {KeyDown::Kind::toggleScaling, {}, false};
    case SDL_SCANCODE_BACKSPACE: return key({8});
    case SDL_SCANCODE_ESCAPE: return key({27});
    case SDL_SCANCODE_TAB: return key({9});
    default: break;
  }
  // The leading 0 marks a scan code: Up gives 0, 72, whatever modifiers are held.
  if (const auto scan = scanCodeIn(extendedKeys, scancode)) return key({0, *scan});
  if (!(modifiers & KMOD_NUM)) {
    if (const auto scan = scanCodeIn(keypadKeys, scancode)) return key({0, *scan});
  }
  // SDL numbers A to Z without gaps, so the difference is the table index: Alt+D is 3, giving 0,
  // 32.
  if (alt && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    KeyDown down = key({0, letterScanCodes[scancode - SDL_SCANCODE_A]});
    down.altLetter = true;
    return down;
  }
  return {};
}

common::KeyPlace keyPlaceOf(SDL_Scancode scancode, std::uint16_t modifiers) {
  using common::KeyPlace;
  // Shift and the locks do not matter. Key releases are passed with modifiers 0, so a key let go
  // while Ctrl is down still finds its place.
  if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_MODE)) return KeyPlace::none;
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    // Relies on digit1 to digit9 being consecutive; 3 gives digit1 + 2. SDL puts 0 after 9, so 0
    // ends up as `other`.
    return KeyPlace(int(KeyPlace::digit1) + (scancode - SDL_SCANCODE_1));
  }
  // Num Lock is not consulted: keypad 8 is a digit here even when translateKeyDown makes it Up.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return KeyPlace(int(KeyPlace::digit1) + (scancode - SDL_SCANCODE_KP_1));
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyPlace::enter;
    case SDL_SCANCODE_SPACE: return KeyPlace::space;
    case SDL_SCANCODE_ESCAPE: return KeyPlace::escape;
    case SDL_SCANCODE_LEFT: return KeyPlace::arrowLeft;
    case SDL_SCANCODE_RIGHT: return KeyPlace::arrowRight;
    case SDL_SCANCODE_UP: return KeyPlace::arrowUp;
    case SDL_SCANCODE_DOWN: return KeyPlace::arrowDown;
    case SDL_SCANCODE_A: return KeyPlace::a;
    case SDL_SCANCODE_S: return KeyPlace::s;
    case SDL_SCANCODE_D: return KeyPlace::d;
    case SDL_SCANCODE_Q: return KeyPlace::q;
    case SDL_SCANCODE_W: return KeyPlace::w;
    case SDL_SCANCODE_E: return KeyPlace::e;
    case SDL_SCANCODE_Z: return KeyPlace::z;
    case SDL_SCANCODE_C: return KeyPlace::c;
    // The window's own keys and the modifiers.
    case SDL_SCANCODE_F10:
    case SDL_SCANCODE_F11:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK:
    case SDL_SCANCODE_MODE:
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_UNKNOWN: return KeyPlace::none;
    default: break;
  }
  // Covers both Shift keys too, which the modifier test above lets through and which would
  // otherwise count as `other`.
  if (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) return KeyPlace::none;
  return KeyPlace::other;
}

std::string keysFromText(std::string_view utf8) {
  std::string keys;
  for (const char c : toCp866(utf8)) {
    // Where char is signed, Cyrillic bytes from 128 up are negative and would fail the test for 32
    // without this cast.
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 32 && code != 127) keys.push_back(c);
  }
  return keys;
}

}  // namespace zomp::sdl
