// The window's language: --lang wins and is kept in window.conf beside the other settings; the
// next start without it plays in the kept one; with nothing kept, the system's. A damaged file
// is neither believed nor overwritten, and where no settings folder is known nothing is kept.
#include "host/sdl/window_language.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/sdl/window_settings.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace zomp::sdl {
namespace {

namespace fs = std::filesystem;

constexpr Language ru = Language::russian, en = Language::english;

class WindowLanguage : public ::testing::Test {
 protected:
  void write(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::optional<Language> kept() { return loadSettings(file).settings.language; }

  testing::TempDir folder;
  fs::path file = folder.path() / "zomp" / "window.conf";
};

TEST_F(WindowLanguage, ANamedLanguageWinsAndIsKeptForTheNextStartWithTheOtherSettings) {
  WindowSettings settings;
  settings.fullscreen = true;
  settings.language = ru;
  ASSERT_EQ(saveSettings(file, settings), "");

  const ChosenLanguage named = windowLanguage(en, file, ru);
  EXPECT_EQ(named.language, en);
  EXPECT_EQ(named.notKept, "");
  EXPECT_EQ(kept(), en);
  EXPECT_TRUE(loadSettings(file).settings.fullscreen);

  // The next start, unnamed, in a Russian locale: the kept English.
  EXPECT_EQ(windowLanguage(std::nullopt, file, ru).language, en);
}

TEST_F(WindowLanguage, WithNothingKeptTheSystemsLanguageAndNothingWritten) {
  for (const Language system : {ru, en}) {
    EXPECT_EQ(windowLanguage(std::nullopt, file, system).language, system);
  }
  EXPECT_FALSE(fs::exists(file));
  write("fullscreen=yes\n");
  EXPECT_EQ(windowLanguage(std::nullopt, file, en).language, en);
  EXPECT_EQ(testing::fileBytes(file), "fullscreen=yes\n");
}

TEST_F(WindowLanguage, ADamagedFileIsNeitherBelievedNorOverwritten) {
  const std::string damaged = "language=en\nthis is no setting\n";
  write(damaged);
  EXPECT_EQ(windowLanguage(std::nullopt, file, ru).language, ru);
  EXPECT_EQ(windowLanguage(en, file, ru).language, en);
  EXPECT_EQ(testing::fileBytes(file), damaged);
}

TEST_F(WindowLanguage, WithoutASettingsFolderTheNamedLanguageStillPlays) {
  const ChosenLanguage chosen = windowLanguage(en, fs::path(), ru);
  EXPECT_EQ(chosen.language, en);
  EXPECT_EQ(chosen.notKept, "");
}

TEST_F(WindowLanguage, ASettingsFileThatCannotBeWrittenSaysWhyAndTheNamedLanguagePlays) {
  // A plain file where the settings folder should be.
  std::ofstream(folder.path() / "blocked") << "x";
  const ChosenLanguage chosen = windowLanguage(en, folder.path() / "blocked" / "window.conf", ru);
  EXPECT_EQ(chosen.language, en);
  EXPECT_NE(chosen.notKept, "");
}

}  // namespace
}  // namespace zomp::sdl
