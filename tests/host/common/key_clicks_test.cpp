#include "host/common/key_clicks.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/screen_places.h"

namespace zomp::common {
namespace {

using K = KeyPlace;

// A host's buttons with the keys' clicks on them, asked as the game asks: each query first
// lets a waiting press go to the buttons, and tells the keys what the game saw.
struct Buttons {
  PressLatch latch;
  KeyClicks keys{latch};

  int query() {
    keys.beforeQuery();
    const int answer = latch.query();
    keys.queried(answer);
    return answer;
  }
  // The game's click wait (input/mouse.cpp): the buttons up first, then a press, then its
  // position; nullopt when no press came within `polls` queries.
  std::optional<ScreenPoint> waitClick(int polls = 20) {
    while (query() != 0) {
      if (--polls == 0) return std::nullopt;
    }
    return pressRead(polls);
  }
  // The same wait, from where the game waits for the press.
  std::optional<ScreenPoint> pressRead(int polls = 20) {
    while (query() == 0) {
      if (--polls == 0) return std::nullopt;
    }
    keys.beforeQuery();
    latch.query();
    return keys.arrow();
  }
};

ScreenPoint at(ScreenPlace place) {
  return {place.x, place.y};
}

TEST(KeyClicks, AKeyPressedWhileTheScreenIsDrawnIsTheClickItWaitsFor) {
  // A quick key, down and up before the game asks a thing, as on a screen still drawing: a
  // press put straight on the buttons would be waited out as one held from before.
  Buttons buttons;
  buttons.keys.screenShown(ShownScreen::title);
  EXPECT_TRUE(buttons.keys.keyDown(K::enter, false, {}));
  buttons.keys.keyUp(K::enter);
  EXPECT_EQ(buttons.waitClick(), at(testing::startButton));
  // Pressed once, it clicks once.
  EXPECT_EQ(buttons.waitClick(), std::nullopt);
}

TEST(KeyClicks, KeysOneAfterAnotherAreClicksOneAfterAnother) {
  Buttons buttons;
  buttons.keys.screenShown(ShownScreen::board);
  // Rolled over: S goes down before A comes up.
  buttons.keys.keyDown(K::a, false, {});
  buttons.keys.keyDown(K::s, false, {});
  buttons.keys.keyUp(K::a);
  buttons.keys.keyUp(K::s);
  EXPECT_EQ(buttons.waitClick(), at(testing::wheel(0)));
  EXPECT_EQ(buttons.waitClick(), at(testing::wheel(1)));
  EXPECT_EQ(buttons.waitClick(), std::nullopt);
}

TEST(KeyClicks, AKeyHeldDownHoldsItsButtonAndItsRepeatsPressNothing) {
  Buttons buttons;
  buttons.keys.screenShown(ShownScreen::board);
  buttons.keys.keyDown(K::q, false, {});
  EXPECT_EQ(buttons.query(), 0);  // the game sees the buttons up first
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(buttons.query(), 2) << i;  // the right button, as long as the key is down
    EXPECT_TRUE(buttons.keys.keyDown(K::q, true, {}));
  }
  buttons.keys.keyUp(K::q);
  EXPECT_EQ(buttons.query(), 0);
  EXPECT_EQ(buttons.waitClick(), std::nullopt);
}

TEST(KeyClicks, TheMenusArrowsMoveTheArrowAndEnterPressesTheItemUnderIt) {
  Buttons buttons;
  buttons.keys.screenShown(ShownScreen::menu);
  ScreenPoint pointer{600, 20};
  for (int step = 0; step < 3; ++step) {
    EXPECT_TRUE(buttons.keys.keyDown(K::arrowRight, false, pointer));
    pointer = *buttons.keys.arrow();
  }
  EXPECT_EQ(pointer, at(testing::menuItem(3)));
  EXPECT_EQ(buttons.waitClick(4), std::nullopt) << "a move is no click";
  buttons.keys.keyDown(K::enter, false, pointer);
  buttons.keys.keyUp(K::enter);
  EXPECT_EQ(buttons.pressRead(), at(testing::menuItem(3)));
  // The mouse moved: the arrow is the mouse's again.
  buttons.keys.pointerMoved();
  EXPECT_EQ(buttons.keys.arrow(), std::nullopt);
}

TEST(KeyClicks, APressWaitingForAScreenGoneIsDroppedAndNameEntryTakesEveryKey) {
  Buttons buttons;
  buttons.keys.screenShown(ShownScreen::help);
  buttons.keys.keyDown(K::other, false, {});
  buttons.keys.keyUp(K::other);
  buttons.keys.screenShown(ShownScreen::board);
  EXPECT_EQ(buttons.waitClick(), std::nullopt);
  buttons.keys.screenShown(ShownScreen::nameEntry);
  EXPECT_FALSE(buttons.keys.keyDown(K::a, false, {}));
  buttons.keys.screenGone();  // the name stored: until the next screen, no key is the pointer's
  EXPECT_FALSE(buttons.keys.keyDown(K::enter, false, {}));
  EXPECT_EQ(buttons.waitClick(), std::nullopt);
}

TEST(KeyClicks, FocusLostLetsAHeldKeysButtonUp) {
  Buttons buttons;
  buttons.keys.screenShown(ShownScreen::board);
  buttons.keys.keyDown(K::d, false, {});
  EXPECT_EQ(buttons.query(), 0);
  EXPECT_EQ(buttons.query(), 1);
  buttons.keys.allKeysUp();
  EXPECT_EQ(buttons.query(), 1);  // the press is reported to the position read as well
  EXPECT_EQ(buttons.query(), 0);
}

}  // namespace
}  // namespace zomp::common
