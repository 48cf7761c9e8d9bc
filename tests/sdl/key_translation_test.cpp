/*
 * Checks the two ways a key press becomes bytes for the game. translateKeyDown turns a scan code
 * and its modifiers into PC codes or a display switch, and ignores keys that type a character;
 * keysFromText turns typed characters into code page 866. Between them a key must count once, not
 * twice.
 */
#include "host/sdl/key_translation.h"

#include <gtest/gtest.h>

#include <vector>

namespace zomp::sdl {
namespace {

using Codes = std::vector<std::uint8_t>;

struct KeyCase {
  const char* what;
  SDL_Scancode key;
  std::uint16_t modifiers;
  KeyDown::Kind kind;
  Codes codes;
};

TEST(KeyTranslation, KeysGiveTheirPcCodesAndExtendedKeysZeroThenTheScanCode) {
  using K = KeyDown::Kind;
  // Modifiers decide which way a key goes. Keypad 8 gives 0 and 72 without Num Lock but is ignored
  // with it, since the digit comes as text. Right Alt with Q gives 0 and 16, but is ignored once
  // KMOD_MODE marks it as AltGr.
  const KeyCase cases[] = {
      {"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, K::key, {13}},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, K::key, {13}},
      {"Backspace", SDL_SCANCODE_BACKSPACE, KMOD_NONE, K::key, {8}},
      {"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, K::key, {27}},
      {"Tab", SDL_SCANCODE_TAB, KMOD_NONE, K::key, {9}},
      {"up", SDL_SCANCODE_UP, KMOD_NONE, K::key, {0, 72}},
      {"left", SDL_SCANCODE_LEFT, KMOD_NONE, K::key, {0, 75}},
      {"right", SDL_SCANCODE_RIGHT, KMOD_NONE, K::key, {0, 77}},
      {"down", SDL_SCANCODE_DOWN, KMOD_NONE, K::key, {0, 80}},
      {"Home", SDL_SCANCODE_HOME, KMOD_NONE, K::key, {0, 71}},
      {"End", SDL_SCANCODE_END, KMOD_NONE, K::key, {0, 79}},
      {"PgUp", SDL_SCANCODE_PAGEUP, KMOD_NONE, K::key, {0, 73}},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, K::key, {0, 81}},
      {"Ins", SDL_SCANCODE_INSERT, KMOD_NONE, K::key, {0, 82}},
      {"Del", SDL_SCANCODE_DELETE, KMOD_NONE, K::key, {0, 83}},
      {"F1", SDL_SCANCODE_F1, KMOD_NONE, K::key, {0, 59}},
      {"F12", SDL_SCANCODE_F12, KMOD_NONE, K::key, {0, 134}},
      {"keypad 8 without Num Lock", SDL_SCANCODE_KP_8, KMOD_NONE, K::key, {0, 72}},
      {"keypad . without Num Lock", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, K::key, {0, 83}},
      {"keypad 8 with Num Lock: a digit, typed", SDL_SCANCODE_KP_8, KMOD_NUM, K::ignored, {}},
      {"Alt+A", SDL_SCANCODE_A, KMOD_LALT, K::key, {0, 30}},
      {"Alt+Q", SDL_SCANCODE_Q, KMOD_RALT, K::key, {0, 16}},
      {"Alt+M", SDL_SCANCODE_M, KMOD_LALT | KMOD_SHIFT, K::key, {0, 50}},
      {"Alt+Z", SDL_SCANCODE_Z, KMOD_LALT, K::key, {0, 44}},
      {"AltGr+Q types a character", SDL_SCANCODE_Q, KMOD_RALT | KMOD_MODE, K::ignored, {}},
      {"a letter alone is typed text", SDL_SCANCODE_A, KMOD_NONE, K::ignored, {}},
      {"Space is typed text", SDL_SCANCODE_SPACE, KMOD_NONE, K::ignored, {}},
      {"Alt+Enter", SDL_SCANCODE_RETURN, KMOD_LALT, K::toggleFullscreen, {}},
      {"F11", SDL_SCANCODE_F11, KMOD_NONE, K::toggleFullscreen, {}},
      {"F10", SDL_SCANCODE_F10, KMOD_NONE, K::toggleScaling, {}},
      {"a modifier alone", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, K::ignored, {}},
  };
  for (const KeyCase& c : cases) {
    const KeyDown down = translateKeyDown(c.key, c.modifiers);
    EXPECT_EQ(down.kind, c.kind) << c.what;
    // Cases of a kind other than K::key expect no codes, so F11 must not also reach the game as a
    // key.
    EXPECT_EQ(down.codes, c.codes) << c.what;
  }
}

TEST(KeyTranslation, OnlyAltWithALetterSwallowsTheTextThatComesWithIt) {
  // Alt+F already gives its extended code, so text arriving with it would count the key twice. F1
  // and Esc are not letters, and the flag stays off.
  EXPECT_TRUE(translateKeyDown(SDL_SCANCODE_F, KMOD_LALT).altLetter);
  EXPECT_FALSE(translateKeyDown(SDL_SCANCODE_F1, KMOD_LALT).altLetter);
  EXPECT_FALSE(translateKeyDown(SDL_SCANCODE_ESCAPE, KMOD_NONE).altLetter);
}

TEST(KeyTranslation, TypedTextBecomesCodePage866WithUnknownAndControlCharactersDropped) {
  // Ж takes two bytes in UTF-8 but gives the single byte 0x86. Characters outside the code page
  // vanish while their neighbours stay, so "a€b" gives "ab".
  const struct {
    const char* utf8;
    std::string expected;
  } cases[] = {
      {"a", "a"},    {" ", " "}, {"Zz9!", "Zz9!"}, {"Ж", "\x86"}, {"жёЁ", "\xA6\xF1\xF0"},
      {"Я", "\x9F"}, {"€", ""},  {"é", ""},        {"a€b", "ab"}, {"\t", ""},
      {"\x7F", ""},  {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(keysFromText(c.utf8), c.expected) << c.utf8;
}

}  // namespace
}  // namespace zomp::sdl
