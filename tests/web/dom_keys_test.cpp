/*
 * Runs two tables of browser key events through two separate questions: which bytes a key gives
 * the game, and which place on the keyboard it is. translateDomKey goes mainly by the character
 * the key typed, so a changed layout changes the bytes; keyPlaceOf goes by the physical code, so
 * the layout makes no difference to it. The same event may therefore give the Russian letter's
 * byte in one table and the place of A in the other. The rows share no state and their order does
 * not matter.
 */
#include "host/web/dom_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace zomp::web {
namespace {

using Codes = std::vector<std::uint8_t>;
using K = DomKeyDown::Kind;

// One key press with the answer expected for it. The label is printed on a failure, since
// otherwise nothing would tell which row of the table broke.
struct KeyCase {
  const char* what;
  // Filled in order: the typed key, the physical code, then flags for Alt, Ctrl, the system key
  // and AltGr. Flags a row leaves out are not held, so a new field in the middle would silently
  // shift the meaning of the rows.
  DomKey key;
  K kind;
  // One byte for a typed character, or 0 and a scan code for a key that types none: the up arrow
  // is 0, 72. Empty when the game gets nothing.
  Codes codes;
};

// Alt switches from the typed character to the place: ф at KeyA with Alt gives 0, 30, the scan
// code of A. AltGr arrives with the Alt and Ctrl flags set too, so it must be told apart before
// either of them, or @ would become a scan code or a browser shortcut.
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
    // The kind has to be checked beside the codes: € and F5 both give no bytes, but € is still a
    // key of the game while F5 is left to the browser.
    EXPECT_EQ(down.kind, c.kind) << c.what;
    EXPECT_EQ(down.codes, c.codes) << c.what;
  }
}

struct PlaceCase {
  const char* what;
  DomKey key;
  // other is a plain key that has no place of its own here, such as 0, X or F1; none is a press
  // that must not count at all, such as a lone modifier, a key held with Ctrl or Alt, or a key of
  // the browser or the page.
  common::KeyPlace place;
};

// The keypad shares the digits' places with or without Num Lock: End at Numpad1 is still digit1.
// An event without a code has no place, so it gives none even when its key is Enter.
TEST(DomKeys, KeysThatStandForThePointerAreKnownByTheirPlaceWhateverTheLayout) {
  using P = common::KeyPlace;
  const PlaceCase cases[] = {
      {"A", {"a", "KeyA"}, P::a},
      {"A typing ф on a Russian layout", {"ф", "KeyA"}, P::a},
      {"A with Shift", {"A", "KeyA"}, P::a},
      {"S typing ы", {"ы", "KeyS"}, P::s},
      {"D typing в", {"в", "KeyD"}, P::d},
      {"Q typing й", {"й", "KeyQ"}, P::q},
      {"W typing ц", {"ц", "KeyW"}, P::w},
      {"E typing у", {"у", "KeyE"}, P::e},
      {"Z typing я", {"я", "KeyZ"}, P::z},
      {"C typing с", {"с", "KeyC"}, P::c},
      {"A on a French layout types q", {"q", "KeyA"}, P::a},
      {"Q on a French layout types a", {"a", "KeyQ"}, P::q},
      {"Enter", {"Enter", "Enter"}, P::enter},
      {"the keypad's Enter", {"Enter", "NumpadEnter"}, P::enter},
      {"Space", {" ", "Space"}, P::space},
      {"Esc", {"Escape", "Escape"}, P::escape},
      {"←", {"ArrowLeft", "ArrowLeft"}, P::arrowLeft},
      {"→", {"ArrowRight", "ArrowRight"}, P::arrowRight},
      {"↑", {"ArrowUp", "ArrowUp"}, P::arrowUp},
      {"↓", {"ArrowDown", "ArrowDown"}, P::arrowDown},
      {"1", {"1", "Digit1"}, P::digit1},
      {"4 typing ; on a Russian layout", {";", "Digit4"}, P::digit4},
      {"9", {"9", "Digit9"}, P::digit9},
      {"the keypad's 3", {"3", "Numpad3"}, P::digit3},
      {"the keypad's 1 without Num Lock", {"End", "Numpad1"}, P::digit1},
      {"0 is no item", {"0", "Digit0"}, P::other},
      {"the keypad's 0", {"0", "Numpad0"}, P::other},
      {"another letter", {"x", "KeyX"}, P::other},
      {"a dead key", {"Dead", "Quote"}, P::other},
      {"Backspace", {"Backspace", "Backspace"}, P::other},
      {"F1", {"F1", "F1"}, P::other},
      {"Ctrl+A selects, as the browser does", {"a", "KeyA", false, true}, P::none},
      {"Alt+A", {"a", "KeyA", true}, P::none},
      {"the system key with A", {"a", "KeyA", false, false, true}, P::none},
      {"AltGr with Q", {"@", "KeyQ", true, true, false, true}, P::none},
      {"Ctrl+Enter", {"Enter", "Enter", false, true}, P::none},
      {"Shift alone", {"Shift", "ShiftLeft"}, P::none},
      {"Ctrl alone", {"Control", "ControlRight"}, P::none},
      {"AltGr alone", {"AltGraph", "AltRight"}, P::none},
      {"the system key alone", {"Meta", "MetaLeft"}, P::none},
      {"Caps Lock", {"CapsLock", "CapsLock"}, P::none},
      {"Num Lock", {"NumLock", "NumLock"}, P::none},
      {"the menu key", {"ContextMenu", "ContextMenu"}, P::none},
      {"F5 reloads", {"F5", "F5"}, P::none},
      {"F10 is the page's", {"F10", "F10"}, P::none},
      {"F11 is the browser's", {"F11", "F11"}, P::none},
      {"F12 is the browser's", {"F12", "F12"}, P::none},
      {"a volume key", {"AudioVolumeUp", "AudioVolumeUp"}, P::none},
      {"the browser's back key", {"BrowserBack", "BrowserBack"}, P::none},
      {"a key the browser does not know", {"Unidentified", "Unidentified"}, P::none},
      {"the touch bar's Enter, without a code", {"Enter", ""}, P::none},
      {"a letter from the name field, without a code", {"a", ""}, P::none},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(keyPlaceOf(c.key), c.place) << c.what;
}

}  // namespace
}  // namespace zomp::web
