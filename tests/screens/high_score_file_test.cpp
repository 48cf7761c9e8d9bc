/*
 * Checks how a score is parsed and how the ten-place table is read from and written to best.dta,
 * down to exact bytes, exit codes and messages. A typical test prepares a folder, calls
 * loadHighScores or saveHighScores, then looks at the table, the file and the folder's entries;
 * the names are relative, so the current directory is state they share. A fatal error arrives as a
 * ProgramExit, which exitCodeOf turns into a number. Where permission bits matter,
 * runAsOrdinaryUser runs the action in a forked child instead, because root would pass them.
 */
#include "screens/high_score_table.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "frame/program_exit.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;

// Binary mode keeps CR, LF and byte 26 as given. The stream is a temporary, closed at the end of
// the statement, so the bytes are in the file before the next call reads it.
void writeText(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A set, because directory order is unspecified. Comparing the whole set also catches a temporary
// file left behind.
std::set<std::string> entries() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

// Gives -1 when the action returns normally, so that an exit with code 0 stays distinct from no
// exit.
int exitCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramExit& end) {
    return end.code;
  }
  return -1;
}

// What a child process ended with: its exit code (0 when the action returned) and what it
// wrote to standard error.
struct ChildEnd {
  // Stays -1 when no pipe could be made, and is -1 too when a signal killed the child.
  int code = -1;
  std::string err;
};

// Runs the action in a child process in the current directory, as an ordinary user: as
// "nobody" when the tests run as root (as on CI), so that permissions hold.
ChildEnd runAsOrdinaryUser(const std::function<void()>& action) {
  constexpr uid_t nobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    // Ownership is handed over while still root. Otherwise the child would be judged by the bits
    // for others, not by the owner bits that the tests set. lchown changes a link itself and not
    // its target.
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
      EXPECT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
    }
    EXPECT_EQ(::chown(".", nobody, nobody), 0);
  }
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  // Output still buffered at the fork would be copied into the child and written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 2);
    ::close(pipeEnds[0]);
    // The groups go first: once the user ID is dropped, the process may no longer change them. 99
    // is a code that no test here expects, so a failed drop cannot pass for a result.
    if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                 ::setresuid(nobody, nobody, nobody) != 0)) {
      ::_exit(99);
    }
    int code = 0;
    try {
      action();
    } catch (const ProgramExit& end) {
      code = end.code;
    }
    // _exit does not flush stdio buffers, so that is done by hand. It is used because the child
    // must not return into the test runner.
    std::fflush(nullptr);
    std::cerr.flush();
    ::_exit(code);
  }
  ::close(pipeEnds[1]);
  ChildEnd end;
  char buffer[512];
  // Reading ends when no write end is open, hence the parent closed its own above. Reading comes
  // before waitpid, or a child blocked on a full pipe would never end.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) end.err.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  end.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return end;
}

// symlink_status does not follow a link, so for a link this gives the link's own permissions.
fs::perms permissionsOf(const fs::path& file) {
  return fs::symlink_status(file).permissions();
}

// Values at the edges: empty names, one of the full 255 characters, bytes above 127, a name that
// looks like a score, equal scores, zeros, and 65535, the largest 16-bit score.
HighScoreTable sampleTable() {
  HighScoreTable table;
  table.names = {"Ann", "\x80\xAF\xE0", "", std::string(255, 'N'), "\xB0\xDF", "7", "a b", "", "x",
                 "Z"};
  table.scores = {65535, 4000, 300, 300, 42, 10, 9, 1, 0, 0};
  return table;
}

// The text is read as a signed 32-bit number, in hexadecimal after "$", and its low 16 bits are
// the score. So 70000 gives 70000 - 65536 = 4464, -1 gives 65535, and -2147483647, which is
// 80000001 in hexadecimal, gives 1. Leading blanks are allowed; a trailing blank, a stray
// character or a number out of range makes the score 0.
TEST(ScoreFromText, ReadsOnlyAWholeNumberThatFitsInThirtyTwoBits) {
  const std::pair<const char*, int> cases[] = {
      {"42", 42},
      {" 42", 42},
      {"   7", 7},
      {"42 ", 0},
      {"4x", 0},
      {"x4", 0},
      {"", 0},
      {" ", 0},
      {"-1", 65535},
      {"+5", 5},
      {"-", 0},
      {"- 1", 0},
      {"0042", 42},
      {"$1F", 31},
      {"$1f", 31},
      {"$", 0},
      {"$G", 0},
      {"-$10", 65520},
      {"1F", 0},
      {"65535", 65535},
      {"65536", 0},
      {"70000", 4464},
      {"2147483647", 65535},
      {"-2147483647", 1},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"$7FFFFFFF", 65535},
      {"$80000000", 0},
      {"$FFFFFFFF", 0},
      {"1 2", 0},
  };
  for (const auto& [text, score] : cases) {
    EXPECT_EQ(scoreFromText(text), score) << '"' << text << '"';
  }
}

// The file's bytes and the first two places expected from them; the test expects the other eight
// to be empty.
struct LoadCase {
  const char* what;
  std::string file;
  std::string name1, name2;
  int score1, score2;
};

TEST(LoadHighScores, ReadsTwentyLinesAndTreatsMissingOnesAsEmpty) {
  // The text with byte 26 is split into two literals because a hexadecimal escape would take the
  // following "00" as more digits. Reading stops at that byte, so the score is 5 and Bob is lost.
  // In the last case "42 " scores 0 for its trailing blank.
  const LoadCase cases[] = {
      {"a whole file", "Ann\r\n500\r\nBob\r\n400\r\n", "Ann", "Bob", 500, 400},
      {"fewer than 20 lines", "Ann\r\n500\r\nBob", "Ann", "Bob", 500, 0},
      {"byte 26 ends the text",
       "Ann\r\n5\x1a"
       "00\r\nBob\r\n400\r\n",
       "Ann", "", 5, 0},
      {"a lone LF belongs to the line", "Ann\nBob\r\n300\r\nCy\r\n7\r\n", "Ann\nBob", "Cy", 300, 7},
      {"a long name keeps 255 characters", std::string(300, 'N') + "\r\n123\r\nBob\r\n1\r\n",
       std::string(255, 'N'), "Bob", 123, 1},
      {"score lines as numbers", "Ann\r\n-1\r\nBob\r\n42 \r\n", "Ann", "Bob", 65535, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    writeText("best.dta", c.file);
    // Starts from a full table, so that a place which loading failed to clear would show.
    HighScoreTable table = sampleTable();
    loadHighScores(table);
    EXPECT_EQ(table.names[0], c.name1);
    EXPECT_EQ(table.scores[0], c.score1);
    EXPECT_EQ(table.names[1], c.name2);
    EXPECT_EQ(table.scores[1], c.score2);
    for (int k = 2; k < 10; ++k) {
      EXPECT_EQ(table.names[k], "");
      EXPECT_EQ(table.scores[k], 0);
    }
  }
}

TEST(LoadHighScores, AMissingFileIsAnEmptyTable) {
  testing::TempDir dir;
  HighScoreTable table = sampleTable();
  loadHighScores(table);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(table.names[k], "");
    EXPECT_EQ(table.scores[k], 0);
  }
  // Loading must not create the file it missed.
  EXPECT_TRUE(entries().empty());
}

TEST(LoadHighScores, FindsTheFileWhateverItsLetterCase) {
  testing::TempDir dir;
  writeText("BEST.DTA", "Ann\r\n77\r\n");
  HighScoreTable table;
  loadHighScores(table);
  EXPECT_EQ(table.names[0], "Ann");
  EXPECT_EQ(table.scores[0], 77);
}

TEST(LoadHighScores, AFileThatCannotBeReadStopsTheProgram) {
  testing::TempDir dir;
  // A directory under the table's name is there but cannot be read as a file, unlike a missing
  // file, which is no error.
  fs::create_directory("best.dta");
  HighScoreTable table;
  EXPECT_EQ(exitCodeOf([&] { loadHighScores(table); }), 5);
}

TEST(LoadHighScores, AFileWithoutReadPermissionStopsTheProgram) {
  testing::TempDir dir;
  writeText("best.dta", "Ann\r\n500\r\n");
  fs::permissions("best.dta", fs::perms::none);
  // In a child, because root could read the file in spite of its mode.
  const ChildEnd end = runAsOrdinaryUser([] {
    HighScoreTable table;
    loadHighScores(table);
  });
  EXPECT_EQ(end.code, 5);
  EXPECT_EQ(end.err, "Runtime error 005 at opening best.dta: access denied\n");
}

TEST(LoadHighScores, ANamedPipeOrADeviceStopsTheProgramAtOnce) {
  for (const char* what : {"pipe", "device"}) {
    SCOPED_TRACE(what);
    testing::TempDir dir;
    // Converted to std::string because comparing two char pointers would compare addresses.
    if (what == std::string("pipe")) {
      ASSERT_EQ(::mkfifo("best.dta", 0644), 0);  // opening it for reading would wait for ever
    } else {
      fs::create_symlink("/dev/zero", "best.dta");  // reading it would never end
    }
    HighScoreTable table;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(exitCodeOf([&] { loadHighScores(table); }), 5);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Only the start of the bracketed text is checked, since the wording after it depends on the
    // kind of file.
    EXPECT_NE(err.find("Runtime error 005 at opening best.dta (a "), std::string::npos) << err;
  }
}

TEST(SaveHighScores, WritesTwentyLinesEndedByCrLf) {
  testing::TempDir dir;
  saveHighScores(HighScoreTable{});
  std::string empty;
  // An empty place is an empty name line and a zero: 5 bytes with both line ends.
  for (int k = 0; k < 10; ++k) empty += "\r\n0\r\n";
  EXPECT_EQ(fileBytes("best.dta"), empty);

  HighScoreTable table;
  table.names[0] = "Ann";
  table.scores[0] = 65535;
  table.names[9] = "\x80\xE0";
  table.scores[9] = 7;
  saveHighScores(table);
  // Places 2 to 9 are still empty: eight places of 5 bytes, the first 40 bytes of the empty table.
  EXPECT_EQ(fileBytes("best.dta"),
            "Ann\r\n65535\r\n" + empty.substr(0, 8 * 5) + "\x80\xE0\r\n7\r\n");
}

TEST(SaveHighScores, LoadingTheSavedFileGivesTheTableBack) {
  testing::TempDir dir;
  const HighScoreTable saved = sampleTable();
  saveHighScores(saved);
  HighScoreTable loaded;
  loadHighScores(loaded);
  EXPECT_EQ(loaded.names, saved.names);
  EXPECT_EQ(loaded.scores, saved.scores);
}

TEST(SaveHighScores, ReplacesTheOldFileUnderItsOwnNameAndLeavesNothingElse) {
  testing::TempDir dir;
  writeText("BEST.DTA", "Old\r\n1\r\n");
  // A leftover from an earlier save must neither stop this one nor survive it.
  writeText(testing::plantedTemporary("BEST.DTA"), "half a table, left by a save that was killed");
  saveHighScores(sampleTable());
  // A second file named best.dta would show here, as would the leftover.
  EXPECT_EQ(entries(), (std::set<std::string>{"BEST.DTA"}));
  HighScoreTable loaded;
  loadHighScores(loaded);
  EXPECT_EQ(loaded.names, sampleTable().names);
}

TEST(SaveHighScores, AFailedSaveLeavesTheOldFileAsItWas) {
  testing::TempDir dir;
  // best.dta replaced by a directory: the same error as when loading it.
  fs::create_directory("best.dta");
  // The file inside shows whether the directory was replaced or emptied.
  writeText("best.dta/inside", "kept");
  EXPECT_EQ(exitCodeOf([] { saveHighScores(sampleTable()); }), 5);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
  EXPECT_EQ(fileBytes("best.dta/inside"), "kept");
}

TEST(SaveHighScores, AWriteThatFailsHalfwayLeavesTheOldFileAsItWas) {
  testing::TempDir dir;
  const std::string old = "Old\r\n1\r\n";
  writeText("best.dta", old);
  // Files may grow to 20 bytes only, as on a disk that fills up while the table is written.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before;
  ::getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered, so the process may raise it again. SIGXFSZ is ignored above
  // because its default action kills the process; ignored, the write fails with an error instead.
  rlimit small = before;
  small.rlim_cur = 20;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The code is kept in a variable so that the limit is lifted before any check: it holds for the
  // whole process, the test runner's own files included.
  const int code = exitCodeOf([] { saveHighScores(sampleTable()); });
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(fileBytes("best.dta"), old);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
}

TEST(SaveHighScores, PermissionsHoldAsForARewriteInPlace) {
  const std::string old = "Old\r\n1\r\n";
  // The bytes a successful save gives, made in a scratch folder that is gone before the cases
  // start.
  const std::string saved = [] {
    testing::TempDir scratch;
    saveHighScores(sampleTable());
    return fileBytes("best.dta");
  }();
  constexpr auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto readWrite = readOnly | fs::perms::owner_write;
  // Entries can be listed and opened, but none can be created, renamed or removed.
  constexpr auto folderReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
  struct Case {
    const char* what;
    bool tableThere;
    fs::perms table, folder;
    int code;
    std::string message;
    bool rewritten;
  };
  // An existing table's own write bit decides whether it may be saved, even where the folder would
  // allow replacing it; the folder decides just how. With no table there is nothing to rewrite, so
  // a read-only folder makes creating one fail.
  const Case cases[] = {
      {"a write-protected table in a writable folder", true, readOnly, fs::perms::owner_all, 5,
       "Runtime error 005 at opening best.dta: access denied\n", false},
      {"a writable table in a read-only folder is rewritten in place", true, readWrite,
       folderReadOnly, 0, "", true},
      {"a write-protected table in a read-only folder", true, readOnly, folderReadOnly, 5,
       "Runtime error 005 at opening best.dta: access denied\n", false},
      {"no table in a read-only folder", false, readWrite, folderReadOnly, 5,
       "Runtime error 005 at creating best.dta.zomp-XXXXXX.tmp: access denied\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    if (c.tableThere) {
      writeText("best.dta", old);
      fs::permissions("best.dta", c.table);
    }
    // Comes after the table is written, since a read-only folder would refuse a new file.
    fs::permissions(".", c.folder);
    const ChildEnd end = runAsOrdinaryUser([] { saveHighScores(sampleTable()); });
    // Writable again, because files cannot be removed from a read-only folder.
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_EQ(end.code, c.code);
    EXPECT_EQ(end.err, c.message);
    if (c.tableThere) {
      EXPECT_EQ(fileBytes("best.dta"), c.rewritten ? saved : old);
      EXPECT_EQ(permissionsOf("best.dta"), c.table) << "the mode is kept";
      EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
    } else {
      EXPECT_TRUE(entries().empty());
    }
  }
}

TEST(SaveHighScores, ARewriteInPlaceThatFailsLeavesTheOldTableAsItWas) {
  // A read-only folder, so the table is rewritten in place; files may grow to 20 bytes only,
  // as on a disk that fills up while the longer table is written.
  testing::TempDir dir;
  const std::string old = "Old\r\n1\r\n";
  writeText("best.dta", old);
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  const ChildEnd end = runAsOrdinaryUser([] {
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit alike: the child never needs to raise it, and it ends with the child.
    const rlimit small{20, 20};
    ::setrlimit(RLIMIT_FSIZE, &small);
    saveHighScores(sampleTable());
  });
  fs::permissions(".", fs::perms::owner_all);
  EXPECT_EQ(end.code, 101);
  EXPECT_EQ(end.err, "Runtime error 101 at closing best.dta: disk write error\n");
  // The old table's 8 bytes fit under the limit of 20, while the sample's 255-character name alone
  // goes past it.
  EXPECT_EQ(fileBytes("best.dta"), old);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
}

TEST(SaveHighScores, TheReplacedTableKeepsItsMode) {
  testing::TempDir dir;
  writeText("best.dta", "Old\r\n1\r\n");
  // Group write is a bit that the common umask of 022 takes from new files, so a replacement that
  // did not copy the mode would show.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                    fs::perms::group_write;
  fs::permissions("best.dta", mode);
  saveHighScores(sampleTable());
  EXPECT_EQ(permissionsOf("best.dta"), mode);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
}

TEST(SaveHighScores, GoesThroughASymbolicLinkAndKeepsIt) {
  testing::TempDir dir;
  fs::create_directory("tables");
  writeText("tables/zomp.dta", "Old\r\n1\r\n");
  fs::create_symlink("tables/zomp.dta", "best.dta");
  saveHighScores(sampleTable());
  EXPECT_TRUE(fs::is_symlink("best.dta"));
  EXPECT_EQ(entries(), (std::set<std::string>{"best.dta", "tables"}));
  // One entry means that no temporary file stayed beside the link's target either.
  EXPECT_EQ(std::distance(fs::directory_iterator("tables"), fs::directory_iterator()), 1);
  HighScoreTable loaded;
  loadHighScores(loaded);
  EXPECT_EQ(loaded.names, sampleTable().names);
}

}  // namespace
}  // namespace zomp
