#pragma once
// The browser's keyboard in the PC's terms: a KeyboardEvent (its `key`, its `code` and the
// modifiers) into code page 866 bytes and scan codes, the same as the window host gives; and
// its place on the keyboard, for the keys that stand for the pointer.
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/common/pointer_keys.h"

namespace zomp::web {

struct DomKey {
  std::string_view key;   // KeyboardEvent.key: "a", "Ж", "Enter", "ArrowUp", "Dead", ...
  std::string_view code;  // KeyboardEvent.code: the key's place, "KeyA", "Numpad8", ...
  bool alt = false;
  bool ctrl = false;
  bool meta = false;
  bool altGraph = false;  // getModifierState("AltGraph"): the layout's third level
};

struct DomKeyDown {
  enum class Kind {
    browser,           // the browser's own key (reload, its full screen, developer tools)
    key,               // one key for the game: `codes` holds one byte, or 0 and a scan code
    toggleFullscreen,  // Alt+Enter: the page's full screen
    toggleScaling,     // F10: the picture fills the stage, or keeps to whole factors
  };
  Kind kind = Kind::browser;
  std::vector<std::uint8_t> codes;
};

DomKeyDown translateDomKey(const DomKey& key);

// The key's place by its `code`, whatever the layout types on it: none with Ctrl, Alt or the
// system key held, for modifiers, for the browser's and the page's own keys, and for a key
// without a code (the touch bar's and the name field's).
common::KeyPlace keyPlaceOf(const DomKey& key);

}  // namespace zomp::web
