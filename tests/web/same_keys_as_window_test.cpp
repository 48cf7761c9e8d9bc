// The web host gives the same codes as the window host for the same keys.
#include <gtest/gtest.h>

#include "host/sdl/key_translation.h"
#include "host/web/dom_keys.h"

namespace zomp::web {
namespace {

struct SameKey {
  const char* key;
  const char* code;
  SDL_Scancode scancode;
};

TEST(DomKeys, TheWindowHostGivesTheSameCodesForTheSameKeys) {
  const SameKey keys[] = {
      {"Enter", "Enter", SDL_SCANCODE_RETURN},
      {"Backspace", "Backspace", SDL_SCANCODE_BACKSPACE},
      {"Escape", "Escape", SDL_SCANCODE_ESCAPE},
      {"Tab", "Tab", SDL_SCANCODE_TAB},
      {"ArrowUp", "ArrowUp", SDL_SCANCODE_UP},
      {"ArrowLeft", "ArrowLeft", SDL_SCANCODE_LEFT},
      {"ArrowRight", "ArrowRight", SDL_SCANCODE_RIGHT},
      {"ArrowDown", "ArrowDown", SDL_SCANCODE_DOWN},
      {"Home", "Home", SDL_SCANCODE_HOME},
      {"End", "End", SDL_SCANCODE_END},
      {"PageUp", "PageUp", SDL_SCANCODE_PAGEUP},
      {"PageDown", "PageDown", SDL_SCANCODE_PAGEDOWN},
      {"Insert", "Insert", SDL_SCANCODE_INSERT},
      {"Delete", "Delete", SDL_SCANCODE_DELETE},
      {"F1", "F1", SDL_SCANCODE_F1},
      {"F2", "F2", SDL_SCANCODE_F2},
      {"F3", "F3", SDL_SCANCODE_F3},
      {"F4", "F4", SDL_SCANCODE_F4},
      {"F6", "F6", SDL_SCANCODE_F6},
      {"F7", "F7", SDL_SCANCODE_F7},
      {"F8", "F8", SDL_SCANCODE_F8},
      {"F9", "F9", SDL_SCANCODE_F9},
      // F10 and F11 belong to the window (its scaling and full screen), not to the game.
  };
  for (const SameKey& k : keys) {
    EXPECT_EQ(translateDomKey({k.key, k.code}).codes, sdl::translateKeyDown(k.scancode, 0).codes)
        << k.key;
  }
  // Alt with each letter: the scan code of the letter's place.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string code = std::string("Key") + letter;
    const auto scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter - 'A'));
    EXPECT_EQ(translateDomKey({"x", code, true}).codes,
              sdl::translateKeyDown(scancode, KMOD_LALT).codes)
        << "Alt+" << letter;
  }
  // Typed text: the window host's text and the page's key give the same byte.
  for (const char* typed : {"a", "Z", "5", " ", "Ж", "я", "ё", "№"}) {
    const std::string text = sdl::keysFromText(typed);
    EXPECT_EQ(translateDomKey({typed, ""}).codes,
              std::vector<std::uint8_t>(text.begin(), text.end()))
        << typed;
  }
}

}  // namespace
}  // namespace zomp::web
