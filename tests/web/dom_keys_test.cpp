#include "host/web/dom_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace zomp::web {
namespace {

using Codes = std::vector<std::uint8_t>;
using K = DomKeyDown::Kind;

struct KeyCase {
  const char* what;
  DomKey key;
  K kind;
  Codes codes;
};

TEST(DomKeys, KeysGiveTheirPcCodesAndTypedCharactersTheirCodePage866Byte) {
  const KeyCase cases[] = {
      {"Enter", {"Enter", "Enter"}, K::key, {13}},
      {"keypad Enter", {"Enter", "NumpadEnter"}, K::key, {13}},
      {"Backspace", {"Backspace", "Backspace"}, K::key, {8}},
      {"Esc", {"Escape", "Escape"}, K::key, {27}},
      {"Tab", {"Tab", "Tab"}, K::key, {9}},
      {"Space", {" ", "Space"}, K::key, {32}},
      {"a letter", {"a", "KeyA"}, K::key, {'a'}},
      {"a capital", {"Q", "KeyQ"}, K::key, {'Q'}},
      {"a digit", {"7", "Digit7"}, K::key, {'7'}},
      {"the keypad's digit with Num Lock", {"8", "Numpad8"}, K::key, {'8'}},
      {"the keypad without Num Lock", {"ArrowUp", "Numpad8"}, K::key, {0, 72}},
      {"Russian Ж", {"Ж", "Semicolon"}, K::key, {0x86}},
      {"Russian я", {"я", "KeyZ"}, K::key, {0xEF}},
      {"Russian ё", {"ё", "Backquote"}, K::key, {0xF1}},
      {"a character the code page lacks types nothing", {"€", "KeyE"}, K::key, {}},
      {"Shift+Alt+letter", {"M", "KeyM", true}, K::key, {0, 50}},
      {"Alt+letter by its place, whatever the layout", {"ф", "KeyA", true}, K::key, {0, 30}},
      {"AltGr types the layout's third level",
       {"@", "KeyQ", true, true, false, true},
       K::key,
       {'@'}},
      {"Alt+Enter", {"Enter", "Enter", true}, K::toggleFullscreen, {}},
      {"F10 is the page's scaling, not the game's", {"F10", "F10"}, K::toggleScaling, {}},
      {"Ctrl+R reloads", {"r", "KeyR", false, true}, K::browser, {}},
      {"the system key", {"c", "KeyC", false, false, true}, K::browser, {}},
      {"F5 reloads", {"F5", "F5"}, K::browser, {}},
      {"F11 is the browser's full screen", {"F11", "F11"}, K::browser, {}},
      {"F12 opens the developer tools", {"F12", "F12"}, K::browser, {}},
      {"a modifier alone", {"Shift", "ShiftLeft"}, K::browser, {}},
      {"a dead key", {"Dead", "Quote"}, K::browser, {}},
      {"a key without a name", {"Unidentified", ""}, K::browser, {}},
  };
  for (const KeyCase& c : cases) {
    const DomKeyDown down = translateDomKey(c.key);
    EXPECT_EQ(down.kind, c.kind) << c.what;
    EXPECT_EQ(down.codes, c.codes) << c.what;
  }
}

}  // namespace
}  // namespace zomp::web
