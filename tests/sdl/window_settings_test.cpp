// The window's settings file: read back as written, missing or damaged files give the
// defaults (a damaged one says why), and the folder follows XDG_CONFIG_HOME.
#include "host/sdl/window_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "support/temp_dir.h"

namespace zomp::sdl {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
 protected:
  void write(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  testing::TempDir folder;
  fs::path file = folder.path() / "zomp" / "window.conf";
};

TEST_F(SettingsFile, WhatIsSavedIsLoadedBack) {
  const WindowSettings saved{true, ScaleMode::smooth, Size{1000, 750}};
  ASSERT_EQ(saveSettings(file, saved), "");  // the folder is made on the way
  const LoadedSettings loaded = loadSettings(file);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_TRUE(loaded.settings.fullscreen);
  EXPECT_EQ(loaded.settings.scaling, ScaleMode::smooth);
  ASSERT_TRUE(loaded.settings.windowSize);
  EXPECT_EQ(loaded.settings.windowSize->width, 1000);
  EXPECT_EQ(loaded.settings.windowSize->height, 750);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsQuietly) {
  const LoadedSettings loaded = loadSettings(file);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_FALSE(loaded.settings.fullscreen);
  EXPECT_EQ(loaded.settings.scaling, ScaleMode::crisp);
  EXPECT_FALSE(loaded.settings.windowSize);
}

TEST_F(SettingsFile, ADamagedFileGivesTheDefaultsAndSaysWhichLine) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"unknown value", "fullscreen=yes\nscaling=blurry\n"},
      {"no equals sign", "fullscreen=yes\nscaling\n"},
      {"unknown key", "fullscreen=yes\ncolour=red\n"},
      {"size without height", "fullscreen=yes\nwindow=800x\n"},
      {"size of nothing", "fullscreen=yes\nwindow=0x0\n"},
      {"size too large", "fullscreen=yes\nwindow=99999x700\n"},
      {"binary junk", "fullscreen=yes\n\x01\x02\xff\n"},
  };
  for (const auto& c : cases) {
    write(c.text);
    const LoadedSettings loaded = loadSettings(file);
    EXPECT_EQ(loaded.problem, "line 2 is not understood") << c.what;
    EXPECT_FALSE(loaded.settings.fullscreen) << c.what << ": the good first line is not kept";
  }
  write("# a comment\r\n\r\nscaling=smooth\r\n");  // comments, blank lines, CR LF are fine
  EXPECT_EQ(loadSettings(file).problem, "");
  EXPECT_EQ(loadSettings(file).settings.scaling, ScaleMode::smooth);
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeIsReportedNotThrown) {
  write("");
  const fs::path blocked = file / "window.conf";  // a folder where a file stands
  EXPECT_NE(saveSettings(blocked, {}), "");
}

TEST(SettingsPlace, ConfigHomeWhenAbsoluteElseTheHomeFolder) {
  const char* oldConfig = getenv("XDG_CONFIG_HOME");
  const char* oldHome = getenv("HOME");
  const std::string keepConfig = oldConfig ? oldConfig : "", keepHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(settingsFile(), fs::path("/cfg/zomp/window.conf"));
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(settingsFile(), fs::path("/home/player/.config/zomp/window.conf"));
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(settingsFile(), fs::path("/home/player/.config/zomp/window.conf"));
  unsetenv("HOME");
  EXPECT_EQ(settingsFile(), fs::path());
  oldConfig ? setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  oldHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace zomp::sdl
