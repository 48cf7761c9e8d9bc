// The window's score server: --scores wins and is kept in window.conf beside the other
// settings, the next start sends to the kept one, "off" forgets it, and a damaged file is
// neither believed nor overwritten.
#include "host/sdl/window_scores.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/sdl/window_settings.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace zomp::sdl {
namespace {

namespace fs = std::filesystem;

class WindowScores : public ::testing::Test {
 protected:
  testing::TempDir folder;
  fs::path file = folder.path() / "zomp" / "window.conf";
};

TEST_F(WindowScores, ANamedServerIsKeptForTheNextStartAndOffForgetsIt) {
  EXPECT_EQ(windowScores(std::nullopt, file).url, std::nullopt);  // none: nothing is sent
  EXPECT_FALSE(fs::exists(file));

  WindowSettings settings;
  settings.fullscreen = true;
  ASSERT_EQ(saveSettings(file, settings), "");
  const ChosenScores named = windowScores("http://127.0.0.1:8080", file);
  EXPECT_EQ(named.url, "http://127.0.0.1:8080");
  EXPECT_EQ(named.notKept, "");
  EXPECT_EQ(loadSettings(file).settings.scores, "http://127.0.0.1:8080");
  EXPECT_TRUE(loadSettings(file).settings.fullscreen);
  EXPECT_EQ(windowScores(std::nullopt, file).url, "http://127.0.0.1:8080");

  EXPECT_EQ(windowScores(noScores, file).url, std::nullopt);
  EXPECT_EQ(loadSettings(file).settings.scores, std::nullopt);
  EXPECT_EQ(windowScores(std::nullopt, file).url, std::nullopt);
  EXPECT_TRUE(loadSettings(file).settings.fullscreen);
}

TEST_F(WindowScores, ADamagedFileIsNeitherBelievedNorOverwritten) {
  const std::string damaged = "scores=http://127.0.0.1:8080\nthis is no setting\n";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << damaged;
  EXPECT_EQ(windowScores(std::nullopt, file).url, std::nullopt);
  EXPECT_EQ(windowScores("https://scores.example.org", file).url, "https://scores.example.org");
  EXPECT_EQ(testing::fileBytes(file), damaged);
}

TEST_F(WindowScores, ASettingsFileThatCannotBeWrittenSaysWhyAndTheNamedServerIsUsed) {
  std::ofstream(folder.path() / "blocked") << "x";
  const ChosenScores chosen =
      windowScores("https://scores.example.org", folder.path() / "blocked" / "window.conf");
  EXPECT_EQ(chosen.url, "https://scores.example.org");
  EXPECT_NE(chosen.notKept, "");
}

}  // namespace
}  // namespace zomp::sdl
