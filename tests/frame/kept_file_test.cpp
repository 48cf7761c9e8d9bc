// The files the game keeps besides its table, written and read back as outside files: a
// planted link never redirects a write, a pipe or a device never holds the game up, and a file
// larger than its kind allows is refused before it is read.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/file_replacement.h"
#include "frame/kept_file.h"
#include "frame/whole_file.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;

void put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> entries(const fs::path& folder = ".") {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(KeptFile, ReplacesTheFileWholeAndKeepsItsMode) {
  testing::TempDir dir;
  EXPECT_EQ(writeKeptFile("game.zrp", "first"), "");
  EXPECT_EQ(fileBytes("game.zrp"), "first");
  fs::permissions("game.zrp", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(writeKeptFile("game.zrp", "second"), "");
  EXPECT_EQ(fileBytes("game.zrp"), "second");
  EXPECT_EQ(fs::status("game.zrp").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(), (std::set<std::string>{"game.zrp"}));
}

// Nothing planted at a temporary's name is written through, and only a leftover of a killed
// write is taken away: a symbolic link to a file elsewhere, a hard link to one, a named pipe or
// a folder stay as they are.
TEST(KeptFile, WhatStandsAtTheTemporarysNameIsNeverWrittenThrough) {
  const std::string planted = testing::plantedTemporary("game.zrp");
  struct Case {
    const char* what;
    void (*plant)(const std::string& name);
    bool removed;
  };
  const Case cases[] = {
      {"a symbolic link to a file outside",
       [](const std::string& name) { fs::create_symlink("../outside/victim", name); }, false},
      {"a symbolic link to a file that does not exist yet",
       [](const std::string& name) { fs::create_symlink("../outside/new", name); }, false},
      {"a hard link to a file outside",
       [](const std::string& name) { fs::create_hard_link("../outside/victim", name); }, false},
      {"a leftover of a killed write", [](const std::string& name) { put(name, "half a recor"); },
       true},
      {"a named pipe", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
       false},
      {"a folder", [](const std::string& name) { fs::create_directory(name); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    fs::create_directory("outside");
    put("outside/victim", "victim");
    fs::create_directory("game");
    fs::current_path("game");
    put("game.zrp", "old");
    c.plant(planted);
    EXPECT_EQ(writeKeptFile("game.zrp", "new"), "");
    EXPECT_EQ(fileBytes("game.zrp"), "new");
    std::set<std::string> left{"game.zrp"};
    if (!c.removed) left.insert(planted);
    EXPECT_EQ(entries(), left);
    EXPECT_EQ(fileBytes("../outside/victim"), "victim");
    EXPECT_EQ(entries("../outside"), (std::set<std::string>{"victim"}));
    fs::current_path(dir.path());
  }
}

// Two writers of one file at once: neither takes the other's temporary file for a leftover,
// and the file is whole whichever renames last.
TEST(KeptFile, AWriterAtWorkKeepsItsTemporaryWhileAnotherWritesTheSameFile) {
  testing::TempDir dir;
  put("game.zrp", "old");
  ReplacementStart first = startReplacement("game.zrp", "game.zrp", false);
  ASSERT_GE(first.fd, 0);
  EXPECT_EQ(writeKeptFile("game.zrp", "second"), "");
  EXPECT_EQ(fileBytes("game.zrp"), "second");
  ASSERT_TRUE(fs::exists(first.temporary));
  EXPECT_EQ(finishReplacement(first, "first").error, 0);
  EXPECT_EQ(fileBytes("game.zrp"), "first");
  EXPECT_EQ(entries(), (std::set<std::string>{"game.zrp"}));
}

TEST(KeptFile, ALinkAtTheTargetStaysAndItsTargetIsReplaced) {
  testing::TempDir dir;
  fs::create_directory("games");
  put("games/mine.zrp", "old");
  fs::create_symlink("games/mine.zrp", "game.zrp");
  EXPECT_EQ(writeKeptFile("game.zrp", "new"), "");
  EXPECT_TRUE(fs::is_symlink("game.zrp"));
  EXPECT_EQ(fileBytes("games/mine.zrp"), "new");
  EXPECT_EQ(entries("games"), (std::set<std::string>{"mine.zrp"}));
}

// A failure names what failed in the system's own words (never "Success"), leaves what stood
// at the target as it was, and leaves no temporary file.
TEST(KeptFile, AFailureSaysWhyAndLeavesTheTargetAsItWas) {
  struct Case {
    const char* what;
    void (*plant)();
    const char* why;
  };
  const Case cases[] = {
      {"a folder at the target", [] { fs::create_directory("game.zrp"); }, "Is a directory"},
      {"a link to a device at the target", [] { fs::create_symlink("/dev/null", "game.zrp"); },
       "(a device)"},
      {"a missing folder", [] {}, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    c.plant();
    const std::string target =
        std::string(c.why) == "No such file or directory" ? "nowhere/game.zrp" : "game.zrp";
    const std::set<std::string> before = entries();
    const std::string why = writeKeptFile(target, "new");
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(why.find("Success"), std::string::npos) << why;
    EXPECT_EQ(entries(), before);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(WholeFile, ReadsOnlyARegularFileUpToItsCap) {
  testing::TempDir dir;
  put("small", "12345");
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  fs::create_symlink("/dev/zero", "zero");
  fs::create_directory("folder");
  {
    std::ofstream("sparse", std::ios::binary);
    fs::resize_file("sparse", std::uintmax_t{3} << 30);  // 3 GB of nothing, refused unread
  }
  const struct {
    const char* file;
    std::size_t cap;
    const char* bytes;  // null: refused
    const char* why;
  } cases[] = {
      {"small", 5, "12345", ""},
      {"small", 4, nullptr, "it is larger than 4 bytes"},
      {"sparse", 64u << 20, nullptr, "it is larger than 64 MiB"},
      {"pipe", 1024, nullptr, "a named pipe"},
      {"zero", 1024, nullptr, "a device"},
      {"folder", 1024, nullptr, "Is a directory"},
      {"missing", 1024, nullptr, "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string why;
    const std::optional<std::string> bytes = readWholeFile(c.file, c.cap, why);
    if (c.bytes) {
      ASSERT_TRUE(bytes) << why;
      EXPECT_EQ(*bytes, c.bytes);
    } else {
      EXPECT_FALSE(bytes);
      EXPECT_EQ(why, c.why);
    }
  }
}

TEST(WholeFile, AStreamPastItsCapIsRefused) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "0123456789", 10), 10);
  ::close(ends[1]);
  std::string why;
  EXPECT_FALSE(readWholeStream(ends[0], 9, why));
  EXPECT_EQ(why, "it is larger than 9 bytes");
  ::close(ends[0]);
}

}  // namespace
}  // namespace zomp
