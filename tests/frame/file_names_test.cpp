/*
 * Checks how names asked for in any case are matched to entries of a temporary folder, and which
 * entries a search by name and attribute mask reports. Files are created by relative name, so a
 * TempDir must exist before the first one is written.
 */
#include "frame/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/text_file.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;

// The single byte identifies the file, so a later read shows which one was really opened.
void writeFile(const std::string& name, std::uint8_t byte) {
  fixtures::writeBytes(name, {byte});
}

TEST(FileNames, MatchWithoutRegardToCaseAndPreferTheExactSpelling) {
  testing::TempDir dir;
  writeFile("lose.dta", 1);
  writeFile("Help.dta", 2);
  writeFile("best.dta", 3);
  // This name differs from the one before only in case, so the test needs a file system that keeps
  // both files apart.
  writeFile("BEST.DTA", 4);
  struct Case {
    const char* asked;
    std::optional<std::string> found;
  };
  const Case cases[] = {
      {"LOSE.DTA", "lose.dta"}, {"lose.dta", "lose.dta"},  {"Lose.Dta", "lose.dta"},
      {"help.dta", "Help.dta"}, {"HELP.DTA", "Help.dta"},  {"best.dta", "best.dta"},
      {"BEST.DTA", "BEST.DTA"}, {"lose.dt", std::nullopt}, {"lose.dta ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolveFileName(c.asked), c.found) << c.asked;
  }

  // Opening goes to the same file the name resolves to.
  for (const auto& [name, byte] : {std::pair{"best.dta", 3}, {"BEST.DTA", 4}, {"LOSE.DTA", 1}}) {
    TextFile file = openForReading(name);
    EXPECT_EQ(readChar(file), byte) << name;
    closeFile(file);
    // Checked in each pass, so that an error of one file is not carried over to the next.
    ioCheck();
  }
}

TEST(FileNames, FindFirstFindsEveryKindOfEntry) {
  testing::TempDir dir;
  writeFile("plain.dta", 0);
  writeFile("readonly.dta", 0);
  fs::permissions("readonly.dta", fs::perms::owner_read | fs::perms::group_read);
  writeFile("locked.dta", 0);
  // The file can't be read now, yet it must still be found: the search depends on the folder's
  // entry, not on access to the contents.
  fs::permissions("locked.dta", fs::perms::none);
  fs::create_directory("folder.dta");
  fs::create_directory("UPPER.DTA");
  writeFile(".hidden.dta", 0);
  struct Case {
    const char* name;
    int attributes;
    bool found;
  };
  const Case cases[] = {
      {"plain.dta", anyEntry, true},    {"PLAIN.DTA", anyEntry, true},
      {"readonly.dta", anyEntry, true}, {"locked.dta", anyEntry, true},
      {"folder.dta", anyEntry, true},   {"upper.dta", anyEntry, true},
      {".hidden.dta", anyEntry, true},  {"missing.dta", anyEntry, false},
      {"folder.dta", 0, false},         {"plain.dta", 0, true},
  };
  // With mask 0 a plain file is still found but a folder is not; anyEntry finds both.
  for (const auto& c : cases) {
    EXPECT_EQ(findFirst(c.name, c.attributes) == 0, c.found)
        << c.name << " with mask " << c.attributes;
  }
  EXPECT_NE(findFirst("missing.dta", anyEntry), 0);
}

}  // namespace
}  // namespace zomp
