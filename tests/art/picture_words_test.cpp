// The words of the pictures in both sets: every text inside the room it was given and clear of
// every other, the English set in English, and both sets alike but for their words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/picture_reader.h"
#include "canvas.h"
#include "frame/cp866.h"
#include "pictures.h"

namespace zomp::testing {
namespace {

using art::Box;
using art::NamedPicture;
using art::PlacedText;

// Builds the readable half of a failure message: the words turned back from CP866, then the text's
// box and its room, each as left,top-right,bottom.
std::string shown(const PlacedText& text) {
  const Box& b = text.box;
  const Box& r = text.room;
  return "\"" + fromCp866(text.cp866) + "\" at " + std::to_string(b.left) + "," +
         std::to_string(b.top) + "-" + std::to_string(b.right) + "," + std::to_string(b.bottom) +
         " in room " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// What is wrong with the words of a picture: a text out of its room or the picture, or over
// another text.
std::vector<std::string> misplacedTexts(const art::Canvas& canvas) {
  std::vector<std::string> faults;
  // Box corners are inclusive, hence the minus one: a 100 x 40 canvas gives 0,0-99,39.
  const Box whole{0, 0, canvas.width() - 1, canvas.height() - 1};
  const std::vector<PlacedText>& texts = canvas.texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The checks are independent, so one text can add several faults.
    if (!texts[i].room.holds(texts[i].box)) faults.push_back("out of its room: " + shown(texts[i]));
    if (!whole.holds(texts[i].box)) faults.push_back("out of the picture: " + shown(texts[i]));
    // Starting at i + 1 reports each pair once, with the text recorded earlier named first, and
    // never compares a text with itself.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].box.meets(texts[j].box)) {
        faults.push_back("over another: " + shown(texts[i]) + " and " + shown(texts[j]));
      }
    }
  }
  return faults;
}

std::vector<NamedPicture> wordedPictures(Language set) {
  std::vector<NamedPicture> worded;
  // The loop owns the temporary vector, so its pictures can be moved out instead of copied.
  for (NamedPicture& picture : art::makeAllPictures(set)) {
    if (picture.file.words) worded.push_back(std::move(picture));
  }
  return worded;
}

TEST(PictureWords, EveryTextOfBothSetsStaysInItsRoomAndOffTheOthers) {
  for (const Language set : {Language::russian, Language::english}) {
    for (const NamedPicture& picture : wordedPictures(set)) {
      SCOPED_TRACE(picture.file.path(set));
      // Without this, a picture marked as having words but recording none would pass with nothing
      // checked.
      EXPECT_FALSE(picture.canvas.texts().empty());
      for (const std::string& fault : misplacedTexts(picture.canvas)) ADD_FAILURE() << fault;
    }
  }
}

TEST(PictureWords, TheCheckSeesATextOutOfItsRoomAndOneOverAnother) {
  art::Canvas canvas(100, 40);
  // A room holds for the texts drawn after it, until the next call: FITS and TOO LONG are measured
  // against 0..40, OVER and SHADOW against the whole canvas.
  canvas.textRoom({0, 0, 40, 20});
  canvas.text(2, 2, "FITS", 15);       // 2..33
  canvas.text(2, 12, "TOO LONG", 15);  // to 65, past the room's 40
  canvas.textRoom({0, 0, 99, 39});
  // Starts at x 30 while FITS runs to 33, so the two share columns 30 to 33.
  canvas.text(30, 4, "OVER", 15);             // on FITS
  canvas.shadowText(2, 28, "SHADOW", 15, 8);  // one text with its shadow
  const std::vector<std::string> faults = misplacedTexts(canvas);
  ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
  // Matches only the start of a fault, so the expectations need not spell out the coordinates that
  // follow the words.
  const auto found = [&](const std::string& fault) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.rfind(fault, 0) == 0; });
  };
  EXPECT_TRUE(found("out of its room: \"TOO LONG\"")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(found("over another: \"FITS\"")) << ::testing::PrintToString(faults);
  // A shadow recorded as a text of its own would make this five, and would be reported as lying
  // over its own words.
  EXPECT_EQ(canvas.texts().size(), 4u);
}

TEST(PictureWords, TheEnglishSetHasNoRussianWord) {
  for (const NamedPicture& picture : wordedPictures(Language::english)) {
    for (const PlacedText& text : picture.canvas.texts()) {
      // The cast matters where char is signed: a Cyrillic CP866 code would be negative there and
      // pass as below 0x80.
      EXPECT_TRUE(std::all_of(text.cp866.begin(), text.cp866.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
          << picture.file.name << ": " << fromCp866(text.cp866);
    }
  }
}

TEST(PictureWords, BothSetsAreTheSameButInsideTheRoomsOfTheirWords) {
  // Same sizes, and every pixel outside the rooms of either set's words the same: the places
  // the game draws into, the colours of play and every picture around the words.
  const std::vector<NamedPicture> russian = art::makeAllPictures(Language::russian);
  const std::vector<NamedPicture> english = art::makeAllPictures(Language::english);
  // The sets are paired by index, so a differing count must stop the test before english[i] is
  // read.
  ASSERT_EQ(russian.size(), english.size());
  for (std::size_t i = 0; i < russian.size(); ++i) {
    const art::Canvas& ru = russian[i].canvas;
    const art::Canvas& en = english[i].canvas;
    SCOPED_TRACE(russian[i].file.name);
    ASSERT_EQ(ru.width(), en.width());
    ASSERT_EQ(ru.height(), en.height());
    std::vector<Box> rooms;
    for (const art::Canvas* canvas : {&ru, &en}) {
      for (const PlacedText& text : canvas->texts()) rooms.push_back(text.room);
    }
    int differing = 0;
    for (int y = 0; y < ru.height(); ++y) {
      for (int x = 0; x < ru.width(); ++x) {
        const Box pixel{x, y, x, y};
        const bool inRoom = std::any_of(rooms.begin(), rooms.end(),
                                        [&](const Box& room) { return room.holds(pixel); });
        // The count rises only for a differing pixel outside every room, and only the first five
        // are listed: 7 such pixels give five messages and a final count of 7.
        if (!inRoom && ru.at(x, y) != en.at(x, y) && ++differing <= 5) {
          ADD_FAILURE() << "differs at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(differing, 0);
    // Compares the whole picture, so a text recorded in a picture not marked as worded cannot
    // excuse a difference inside its room.
    if (!russian[i].file.words) {
      EXPECT_EQ(ru.pixels(), en.pixels()) << "a picture without words";
    }
  }
}

// Checks the built files rather than freshly drawn canvases. A picture with words needs a separate
// English file with different bytes; one without words has the same path in both sets.
TEST(PictureWords, TheBuildWritesTheEnglishSetBesideTheRussianOne) {
  for (const GamePicture& picture : checkedPictures) {
    SCOPED_TRACE(picture.name);
    const std::string english = picture.path(Language::english);
    const std::vector<std::uint8_t> bytes = readGameFile(english);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(picture.width) * picture.height);
    EXPECT_EQ(bytes != readGameFile(std::string(picture.name)), picture.words);
    EXPECT_EQ(english == picture.name, !picture.words);
  }
}

}  // namespace
}  // namespace zomp::testing
