// The files a player names for the game to write, told apart from the game's own files by
// what the name leads to, and refused before a byte is written where nothing can be written.
#include "frame/output_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;

TEST(OutputTarget, TheGamesOwnFilesAreKnownByWhatTheNameLeadsTo) {
  testing::TempDir dir;
  dir.copyGameData();
  fs::create_directory("sub");
  std::ofstream("play.script") << "wait 1\n";
  fs::create_symlink("best.dta", "table-link");
  fs::create_symlink("sub/../zomp.dta", "sub-link");
  fs::create_hard_link("menu.dta", "sub/hard");
  fs::create_symlink(dir.path() / "play.script", "sub/script-link");
  const std::string here = dir.path().filename().string();
  const std::string table = "the game's high-score table";
  const struct {
    const char* what;
    std::string file;
    std::string own;  // empty: none of the game's files
  } cases[] = {
      {"the table", "best.dta", table},
      {"a data file", "head.dta", "the game's data file head.dta"},
      {"another letter case", "ZOMP.Dta", "the game's data file zomp.dta"},
      {"through ./", "./lose.dta", "the game's data file lose.dta"},
      {"through ../", "../" + here + "/Best.dta", table},
      {"through a folder and back", "sub/../signs.dta", "the game's data file signs.dta"},
      {"the whole path", (dir.path() / "time.dta").string(), "the game's data file time.dta"},
      {"a link to the table", "table-link", table},
      {"a link through a folder and back", "sub-link", "the game's data file zomp.dta"},
      {"a hard link elsewhere", "sub/hard", "the game's data file menu.dta"},
      {"the script", "play.script", "the script being run"},
      {"a link to the script", "sub/script-link", "the script being run"},
      {"a name of its own", "board.png", ""},
      {"a data file's name in another folder", "sub/zomp.dta", ""},
      {"a data file's name with more to it", "zomp.dta.png", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ownFileAt(c.file, "play.script"), c.own);
  }
  EXPECT_EQ(ownFileAt("play.script"), "") << "no script named, none to protect";

  // The table that is not there yet is the table all the same, by its name or through a link.
  fs::remove("best.dta");
  EXPECT_EQ(ownFileAt("BEST.DTA"), table);
  EXPECT_EQ(ownFileAt("table-link"), table);
}

TEST(OutputTarget, WhatCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
  testing::TempDir dir;
  dir.copyGameData();
  fs::create_directory("folder");
  std::ofstream("a-file") << "x";
  fs::create_symlink("/dev/null", "null-link");
  fs::create_symlink("folder", "folder-link");
  fs::create_symlink("loop", "loop");
  const struct {
    std::string file;
    std::string refused;  // empty: may be written
  } cases[] = {
      {"", "cannot write \"\": no file is named"},
      {".", "cannot write .: it is a directory"},
      {"folder", "cannot write folder: it is a directory"},
      {"folder-link", "cannot write folder-link: it is a directory"},
      {"/dev/null", "cannot write /dev/null: it is a device"},
      {"null-link", "cannot write null-link: it is a device"},
      {"no/such/out.zrp", "cannot write no/such/out.zrp: the folder no/such does not exist"},
      {"a-file/out.zrp", "cannot write a-file/out.zrp: a-file is no folder"},
      {"loop", "cannot write loop: Too many levels of symbolic links"},
      {"Head.DTA", "cannot write Head.DTA: it is the game's data file head.dta"},
      {"out.zrp", ""},
      {"folder/out.zrp", ""},
      {"a-file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(refusedOutput(c.file), c.refused);
  }
}

}  // namespace
}  // namespace zomp
