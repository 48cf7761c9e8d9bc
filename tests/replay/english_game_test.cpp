// The game in English through the scripted machine: chosen by --lang or the locale, its
// pictures and console English, its table and names those of the Russian game, and its
// recording replayed whatever language the replaying program would speak.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/cp866.h"
#include "frame/game_files.h"
#include "frame/language.h"
#include "host/replay/digest.h"
#include "plain_pictures.h"
#include "screens/lose_geometry.h"
#include "screens/title_geometry.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;
using testing::point;
using testing::runScript;

// Whether the screen shows the picture file at (x, y), leaving out its see-through colour.
::testing::AssertionResult pictureShown(const testing::ScreenDump& dump, const GamePicture& file,
                                        const std::string& path, int x, int y) {
  const std::string bytes = fileBytes(path);
  if (bytes.size() != static_cast<std::size_t>(file.width) * file.height) {
    return ::testing::AssertionFailure() << path << " is not there";
  }
  for (int row = 0; row < file.height; ++row) {
    for (int column = 0; column < file.width; ++column) {
      const auto colour = static_cast<std::uint8_t>(bytes[row * file.width + column]);
      if (colour != file.transparent && dump.at(x + column, y + row) != colour) {
        return ::testing::AssertionFailure() << path << " differs at " << column << "," << row;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Sets an environment variable for the programs the test starts, and puts it back after.
class LocaleOfTheRun {
 public:
  explicit LocaleOfTheRun(const char* value) { setenv("LC_ALL", value, 1); }
  ~LocaleOfTheRun() { setenv("LC_ALL", "C", 1); }
};

class EnglishGame : public ::testing::Test {
 protected:
  void SetUp() override { dir.copyGameData(); }
  testing::TempDir dir;
};

TEST_F(EnglishGame, APlayedGameShowsTheEnglishSetKeepsTheTableAndItsRecordingReplays) {
  // Lost untouched; a Cyrillic name and then a Latin one go into the one table.
  const std::string script = "wait 0.5\ndump title.dump\nclick 1 " + point(testing::startButton) +
                             "\nwait 0.5\ndump board.dump\nwait 90\ndump lose.dump\nkey 32\n"
                             "wait 0.5\ntype Зоя\nkey 13\nwait 0.5\nkey 27\nwait 0.2\nclick 1 " +
                             point(testing::menuItem(4)) +
                             "\nwait 0.5\ntype Ann\nkey 13\nwait 0.5\n";
  auto run = runScript(script, "--lang en --record english.zrp");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "ZOMP Sorter :\n");
  EXPECT_TRUE(
      pictureShown(testing::readDump("title.dump"), logoPicture, "en/zomp.dta", logoX, logoY));
  EXPECT_FALSE(
      pictureShown(testing::readDump("title.dump"), logoPicture, "zomp.dta", logoX, logoY));
  EXPECT_TRUE(pictureShown(testing::readDump("board.dump"), boardPicture, "en/mdispl.dta", 0, 0));
  EXPECT_TRUE(pictureShown(testing::readDump("lose.dump"), losePicture, "en/lose.dta", losePictureX,
                           losePictureY));
  EXPECT_EQ(fileBytes("best.dta").substr(0, 16), "Ann\r\n0\r\n" + toCp866("Зоя") + "\r\n0\r\n");

  // The replay finds the English set by the recording's digest, whatever it is told.
  for (const char* language : {"", "--lang ru ", "--lang en "}) {
    run = runScript("", std::string(language) + "--replay english.zrp");
    EXPECT_EQ(run.exitCode, 0) << language << run.err;
    EXPECT_NE(run.err.find("the replay matches its recording"), std::string::npos) << run.err;
  }
  // Without the English set the English recording would go astray: it is refused.
  fs::remove_all("en");
  run = runScript("", "--replay english.zrp");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("other pictures than those of this folder, in neither language"),
            std::string::npos)
      << run.err;
}

// What every host's replay asks before its program starts (the page's too): which set of this
// folder a recording's digest names, whichever language the host would speak.
TEST_F(EnglishGame, ADigestNamesItsSetWhateverTheGameWouldSpeak) {
  const std::uint64_t russian = replay::pictureDigest(Language::russian);
  const std::uint64_t english = replay::pictureDigest(Language::english);
  ASSERT_NE(russian, english);
  for (const Language spoken : {Language::russian, Language::english}) {
    gameLanguage = spoken;
    EXPECT_EQ(replay::setWithDigest(russian), Language::russian);
    EXPECT_EQ(replay::setWithDigest(english), Language::english);
    EXPECT_EQ(replay::setWithDigest(russian ^ 1), std::nullopt);
  }
  fs::remove(fs::path("en") / "zomp.dta");  // the English set changed: its old digest is gone
  EXPECT_EQ(replay::setWithDigest(english), std::nullopt);
  EXPECT_EQ(replay::setWithDigest(russian), Language::russian);
  gameLanguage = Language::russian;
}

TEST_F(EnglishGame, ACommittedRecordingReplaysOnAProgramToldToSpeakEnglish) {
  testing::writePlainPictures(dir.path());  // those the recordings were made with
  const auto run =
      runScript("", "--lang en --replay '" + std::string(ZOMP_REPLAY_FIXTURES) + "/lost-game.zrp'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("the replay matches its recording"), std::string::npos) << run.err;
}

TEST_F(EnglishGame, TheLocaleOrTheOptionChoosesTheSetTheFileCheckLooksFor) {
  fs::remove(fs::path("en") / "help.dta");
  const std::string english =
      "ZOMP Sorter :\nRequired file not found in the current directory: en/help.dta\n"
      "Press enter\n";
  const std::string russian = "Сортировщик ZOMP :\n";  // the Russian set is whole
  const struct {
    const char* locale;
    const char* arguments;
    const std::string& out;
  } cases[] = {
      {"C", "--lang en", english},           {"en_US.UTF-8", "", english},
      {"en_US.UTF-8", "--lang ru", russian}, {"ru_RU.UTF-8", "", russian},
      {"uk_UA.UTF-8", "", russian},          {"C", "", russian},
      {"de_DE.UTF-8", "", english},
  };
  for (const auto& c : cases) {
    const LocaleOfTheRun locale(c.locale);
    const auto run = runScript("wait 0.2\nkey 13\nwait 0.2\n", c.arguments);
    EXPECT_EQ(run.out, c.out) << c.locale << " " << c.arguments;
  }
  // Nothing but ru and en is a language the option names.
  const auto run = runScript("", "--lang de");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--lang ru|en"), std::string::npos) << run.err;
}

TEST_F(EnglishGame, AllTheEnglishSetMissingIsListedInItsFolder) {
  fs::remove_all("en");
  const auto run = runScript("wait 0.2\nkey 13\nwait 0.2\n", "--lang en");
  std::string expected = "ZOMP Sorter :\n";
  for (const GamePicture& picture : checkedPictures) {
    if (picture.words) {
      expected += "Required file not found in the current directory: en/" +
                  std::string(picture.name) + "\n";
    }
  }
  EXPECT_EQ(run.out, expected + "Press enter\n");
}

}  // namespace
}  // namespace zomp
