// The web host gives the same codes as the window host for the same keys.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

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

// The keys that stand for the pointer are the same places in the window and on the page, and
// none of them is with Ctrl, Alt or the system key held.
TEST(DomKeys, TheWindowHostTakesTheSamePlacesForThePointer) {
  struct SamePlace {
    std::string code;
    SDL_Scancode scancode;
  };
  std::vector<SamePlace> places = {
      {"Enter", SDL_SCANCODE_RETURN},
      {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
      {"Space", SDL_SCANCODE_SPACE},
      {"Escape", SDL_SCANCODE_ESCAPE},
      {"ArrowLeft", SDL_SCANCODE_LEFT},
      {"ArrowRight", SDL_SCANCODE_RIGHT},
      {"ArrowUp", SDL_SCANCODE_UP},
      {"ArrowDown", SDL_SCANCODE_DOWN},
      {"Digit0", SDL_SCANCODE_0},
      {"Numpad0", SDL_SCANCODE_KP_0},
      {"Backspace", SDL_SCANCODE_BACKSPACE},
      {"Tab", SDL_SCANCODE_TAB},
      {"F1", SDL_SCANCODE_F1},
      {"F10", SDL_SCANCODE_F10},
      {"F11", SDL_SCANCODE_F11},
      {"ShiftLeft", SDL_SCANCODE_LSHIFT},
      {"ControlRight", SDL_SCANCODE_RCTRL},
      {"AltLeft", SDL_SCANCODE_LALT},
      {"AltRight", SDL_SCANCODE_RALT},
      {"MetaLeft", SDL_SCANCODE_LGUI},
      {"CapsLock", SDL_SCANCODE_CAPSLOCK},
      {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR},
      {"ScrollLock", SDL_SCANCODE_SCROLLLOCK},
      {"ContextMenu", SDL_SCANCODE_APPLICATION},
  };
  for (int digit = 1; digit <= 9; ++digit) {
    places.push_back({"Digit" + std::to_string(digit), SDL_Scancode(SDL_SCANCODE_1 + digit - 1)});
    places.push_back(
        {"Numpad" + std::to_string(digit), SDL_Scancode(SDL_SCANCODE_KP_1 + digit - 1)});
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    places.push_back({std::string("Key") + letter, SDL_Scancode(SDL_SCANCODE_A + (letter - 'A'))});
  }
  for (const SamePlace& p : places) {
    EXPECT_EQ(keyPlaceOf({"x", p.code}), sdl::keyPlaceOf(p.scancode, 0)) << p.code;
    for (const auto& [alt, ctrl, meta, mod] :
         {std::tuple{true, false, false, KMOD_LALT}, std::tuple{false, true, false, KMOD_LCTRL},
          std::tuple{false, false, true, KMOD_LGUI}}) {
      EXPECT_EQ(keyPlaceOf({"x", p.code, alt, ctrl, meta}), sdl::keyPlaceOf(p.scancode, mod))
          << p.code << " with a modifier";
    }
  }
}

}  // namespace
}  // namespace zomp::web
