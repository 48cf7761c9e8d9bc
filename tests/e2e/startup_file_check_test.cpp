// Start-up through the scripted machine: the check of the fifteen data files, what it
// writes, and how the program goes on or stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;

using testing::runScript;

const std::string banner = "Сортировщик ZOMP :\n";
const std::string missingLine = "В текущем каталоге не найден необходимый файл ";

class StartupCheck : public ::testing::Test {
 protected:
  void SetUp() override { dir.copyGameData(); }
  testing::TempDir dir;
};

// The title is up: the logo covers its place and the rest of the screen is black.
bool titleShown(const testing::ScreenDump& dump) {
  return dump.at(220, 160) != 0 && dump.at(0, 0) == 0 && dump.at(639, 479) == 0;
}

TEST_F(StartupCheck, AllFilesPresentWritesOnlyTheBannerAndGoesOn) {
  fixtures::writePicture(logoPicture, [](int, int) { return 5; });
  const auto result = runScript("wait 0.1\ndump title.raw\n");
  EXPECT_EQ(result.out, banner);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(titleShown(testing::readDump("title.raw")));
}

TEST_F(StartupCheck, MissingFilesAreListedInTableOrderThenEnterEndsTheProgram) {
  for (const char* name : {"signs.dta", "kol_gor.dta", "quit.dta"}) fs::remove(name);
  // The program ends on the Enter, during the wait that follows it on line 5.
  const auto result = runScript("wait 0.5\ntype abc\nwait 0.5\nkey 13\nwait 10\n");
  EXPECT_EQ(result.out, banner + missingLine + "kol_gor.dta\n" + missingLine + "quit.dta\n" +
                            missingLine + "signs.dta\nPress enter\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(
      result.err.rfind("zomp-script: the program ended with exit code 0 at script line 5,", 0), 0u)
      << result.err;
}

TEST_F(StartupCheck, EachOfTheFifteenFilesIsNeeded) {
  // Even quit.dta, which nothing draws; best.dta is left to the high-score table.
  std::vector<std::string> names;
  for (const GamePicture& picture : checkedPictures) names.emplace_back(picture.name);
  names.emplace_back(highScoreFileName);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    fs::rename(name, "aside");
    const auto result = runScript("wait 0.1\nkey 13\nwait 1\n");
    fs::rename("aside", name);
    if (name != highScoreFileName) {
      EXPECT_EQ(result.out, banner + missingLine + name + "\nPress enter\n");
      EXPECT_NE(result.err.find("the program ended with exit code 0 at script line 3"),
                std::string::npos)
          << result.err;
    } else {
      EXPECT_EQ(result.out, banner);
    }
    EXPECT_EQ(result.exitCode, 0);
  }
}

TEST_F(StartupCheck, AFolderWithoutAnyOfTheFilesIsNamedInOneLine) {
  // Started somewhere else: one line that names the folder it looked in, not fifteen.
  const fs::path elsewhere = dir.path() / "Папка без игры";
  fs::create_directory(elsewhere);
  fs::copy_file("best.dta", elsewhere / "best.dta");  // the table alone is not the game
  fs::current_path(elsewhere);
  const auto result = runScript("wait 0.1\nkey 13\nwait 1\n");
  fs::current_path(dir.path());
  EXPECT_EQ(result.out, banner + "Файлы игры не найдены в каталоге " + elsewhere.string() +
                            "; запустите игру из каталога, где они лежат\nPress enter\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.err.find("the program ended with exit code 0 at script line 3"),
            std::string::npos)
      << result.err;

  // One file of the fifteen is enough for the usual line for each missing one.
  for (const GamePicture& picture : checkedPictures) {
    if (picture.name != helpPicture.name) fs::remove(std::string(picture.name));
  }
  const auto fourteen = runScript("wait 0.1\nkey 13\nwait 1\n");
  std::string expected = banner;
  for (const GamePicture& picture : checkedPictures) {
    if (picture.name != helpPicture.name)
      expected += missingLine + std::string(picture.name) + "\n";
  }
  EXPECT_EQ(fourteen.out, expected + "Press enter\n");
  EXPECT_EQ(fourteen.exitCode, 0);
}

TEST_F(StartupCheck, AnyEntryOfTheNameInAnyCaseCountsAsPresent) {
  fs::remove("quit.dta");
  fs::create_directory("quit.dta");  // a directory: present, and nothing reads it
  fs::rename("help.dta", "HELP.DTA");
  fs::rename("kol_60.dta", "Kol_60.Dta");  // read by the picture bank under its own name
  fs::permissions("stages.dta", fs::perms::owner_read);
  fixtures::writePicture(logoPicture, [](int, int) { return 5; });
  const auto result = runScript("wait 0.1\ndump title.raw\n");
  EXPECT_EQ(result.out, banner);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(titleShown(testing::readDump("title.raw")));
}

TEST_F(StartupCheck, MessagesUseTheTableSpelling) {
  fs::rename("kol_30.dta", "KOL_30.DTA.OLD");
  fs::rename("top_ten.dta", "TOP-TEN.DTA");
  const auto result = runScript("wait 0.1\nkey 13\nwait 1\n");
  EXPECT_EQ(result.out,
            banner + missingLine + "kol_30.dta\n" + missingLine + "top_ten.dta\nPress enter\n");
}

TEST_F(StartupCheck, APictureThatCannotBeReadStopsWithItsRuntimeError) {
  // The check counts a directory as present; drawing from it fails.
  const struct {
    const char* name;
    std::string script;
    const char* err;
  } cases[] = {
      {"zomp.dta", "wait 1\n", "Runtime error 005 at opening zomp.dta: access denied\n"},
      {"sferes.dta", "wait 1\n", "Runtime error 005 at opening sferes.dta: access denied\n"},
      {"head.dta", "wait 0.1\nclick 1 " + testing::point(testing::head) + "\nwait 1\n",
       "Runtime error 005 at opening head.dta: access denied\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::rename(c.name, "aside");
    fs::create_directory(c.name);
    const auto result = runScript(c.script);
    fs::remove(c.name);
    fs::rename("aside", c.name);
    EXPECT_EQ(result.out, banner);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
    EXPECT_NE(result.err.find("the program ended with exit code 5"), std::string::npos)
        << result.err;
  }

  // A link to nothing is an entry of the directory too, but there is no file to open.
  fs::remove("head.dta");
  fs::create_symlink("gone.dta", "head.dta");
  const auto result =
      runScript("wait 0.1\nclick 2 " + testing::point(testing::head) + "\nwait 1\n");
  EXPECT_EQ(result.out, banner);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err.rfind("Runtime error 002 at opening head.dta: file not found\n", 0), 0u)
      << result.err;
}

}  // namespace
}  // namespace zomp
