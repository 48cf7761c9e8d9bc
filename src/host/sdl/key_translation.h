#pragma once
// The keyboard in the PC's terms: SDL keys and text into code page 866 bytes and scan codes.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/pointer_keys.h"

namespace zomp::sdl {

struct KeyDown {
  enum class Kind {
    ignored,           // the key gives nothing here (typed characters come as text)
    key,               // one key for the game: `codes` holds one byte, or 0 and a scan code
    toggleFullscreen,  // Alt+Enter and F11 belong to the window
    toggleScaling,     // and so does F10: crisp or smoothly filled
  };
  Kind kind = Kind::ignored;
  std::vector<std::uint8_t> codes;
  bool altLetter = false;  // Alt with a letter: the text the system sends with it is no key
};

KeyDown translateKeyDown(SDL_Scancode scancode, std::uint16_t modifiers);

// The key's place, for the keys that stand for the pointer; none with Ctrl, Alt or the system
// key held, and for modifiers.
common::KeyPlace keyPlaceOf(SDL_Scancode scancode, std::uint16_t modifiers);

// Typed text (UTF-8) as keys, one byte each: code page 866 characters; characters the code
// page lacks and control characters are dropped.
std::string keysFromText(std::string_view utf8);

}  // namespace zomp::sdl
