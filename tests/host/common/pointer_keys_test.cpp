/*
 * Checks how pointerKey turns a key, the screen shown and the current pointer position into a
 * pointer position with a button, or into no value when the key stays a key. A table of cases
 * covers the screens, with expected points taken from the shared screen places through a small
 * conversion. A second test takes the points that board keys give and counts the click areas they
 * fall in, so a key's press cannot land on two targets or on none.
 */
#include "host/common/pointer_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/screen_places.h"

namespace zomp::common {
namespace {

using testing::menuItem;
using testing::startButton;
using testing::wheel;
using K = KeyPlace;
using S = ShownScreen;

ScreenPoint at(ScreenPlace place) {
  return {place.x, place.y};
}

TEST(PointerKeys, EachScreenTurnsItsKeysIntoPressesWhereTheClicksCount) {
  const ScreenPoint nowhere{600, 20};  // over no target of any screen
  // Item 3 has a neighbour on either side, so the arrows lead from it to items 2 and 4 without
  // wrapping; wrapping is checked from items 4 and 1.
  const ScreenPoint onItem3 = at(menuItem(3));
  const struct {
    S shown;
    K key;
    ScreenPoint pointer;
    // No value and button 0 are different answers: without a value the key is left to the game,
    // while button 0 uses the key up and places the pointer without pressing.
    std::optional<PointerKey> expected;
  } cases[] = {
      {S::title, K::enter, nowhere, PointerKey{at(startButton), 1}},
      {S::title, K::space, nowhere, PointerKey{at(startButton), 1}},
      {S::title, K::a, nowhere, std::nullopt},
      {S::title, K::escape, nowhere, std::nullopt},
      {S::board, K::a, nowhere, PointerKey{at(wheel(0)), 1}},
      {S::board, K::s, nowhere, PointerKey{at(wheel(1)), 1}},
      {S::board, K::d, nowhere, PointerKey{at(wheel(2)), 1}},
      {S::board, K::q, nowhere, PointerKey{at(wheel(0)), 2}},
      {S::board, K::w, nowhere, PointerKey{at(wheel(1)), 2}},
      {S::board, K::e, nowhere, PointerKey{at(wheel(2)), 2}},
      {S::board, K::z, nowhere, PointerKey{at(testing::leftStore), 1}},
      {S::board, K::c, nowhere, PointerKey{at(testing::rightStore), 1}},
      // The game's own keys, and keys it ignores, stay keys.
      {S::board, K::space, nowhere, std::nullopt},
      {S::board, K::escape, nowhere, std::nullopt},
      {S::board, K::enter, nowhere, std::nullopt},
      {S::board, K::digit1, nowhere, std::nullopt},
      {S::menu, K::digit1, nowhere, PointerKey{at(menuItem(1)), 1}},
      {S::menu, K::digit4, onItem3, PointerKey{at(menuItem(4)), 1}},
      {S::menu, K::digit5, nowhere, std::nullopt},
      {S::menu, K::arrowRight, nowhere, PointerKey{at(menuItem(1)), 0}},
      {S::menu, K::arrowLeft, nowhere, PointerKey{at(menuItem(4)), 0}},
      {S::menu, K::arrowRight, onItem3, PointerKey{at(menuItem(4)), 0}},
      {S::menu, K::arrowDown, onItem3, PointerKey{at(menuItem(4)), 0}},
      {S::menu, K::arrowLeft, onItem3, PointerKey{at(menuItem(2)), 0}},
      {S::menu, K::arrowUp, onItem3, PointerKey{at(menuItem(2)), 0}},
      {S::menu, K::arrowRight, at(menuItem(4)), PointerKey{at(menuItem(1)), 0}},
      {S::menu, K::arrowLeft, at(menuItem(1)), PointerKey{at(menuItem(4)), 0}},
      {S::menu, K::enter, onItem3, PointerKey{onItem3, 1}},
      // Not over an item Enter presses nothing, and is no key for later either.
      {S::menu, K::enter, nowhere, PointerKey{nowhere, 0}},
      {S::menu, K::escape, nowhere, std::nullopt},
      {S::menu, K::a, nowhere, std::nullopt},
      {S::help, K::other, nowhere, PointerKey{nowhere, 1}},
      {S::help, K::escape, onItem3, PointerKey{onItem3, 1}},
      {S::help, K::space, nowhere, PointerKey{nowhere, 1}},
      {S::help, K::none, nowhere, std::nullopt},
      // The screens that read keys themselves get every key.
      {S::lose, K::enter, nowhere, std::nullopt},
      {S::topTen, K::space, nowhere, std::nullopt},
      {S::nameEntry, K::a, nowhere, std::nullopt},
      {S::nameEntry, K::enter, nowhere, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << int(c.shown) << ", key " << int(c.key));
    const std::optional<PointerKey> got = pointerKey(c.shown, c.key, c.pointer);
    // Both sides must agree before either is dereferenced below. A mismatch ends the whole test,
    // so later rows are not run.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->at, c.expected->at);
    EXPECT_EQ(got->button, c.expected->button);
  }
}

TEST(PointerKeys, ABoardKeyReachesOneTargetOnly) {
  for (const K key : {K::a, K::s, K::d, K::z, K::c}) {
    // The result is dereferenced unchecked, which relies on each of these keys having a value on
    // the board, as the table above expects. Q, W and E are left out because they share their
    // points with A, S and D.
    const ScreenPoint p = pointerKey(S::board, key, {})->at;
    // Each area holding the point adds one, so 0 means a miss and 2 an overlap. The sum does not
    // tell which area was hit.
    const int hits = pointInRect(boardArea, p.x, p.y) + pointInRect(leftStoreArea, p.x, p.y) +
                     pointInRect(rightStoreArea, p.x, p.y) + pointInRect(menuButtonArea, p.x, p.y);
    EXPECT_EQ(hits, 1) << int(key);
  }
}

}  // namespace
}  // namespace zomp::common
