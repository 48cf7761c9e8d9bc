/*
 * Runs the text-file operations against real files in a temporary folder and compares the bytes,
 * the folder's entries, the exit code and the exact line on standard error. A failing operation
 * only records its failure; ioCheck then reports it and stops, and exitCodeOf hands the resulting
 * code to the test, with noExit standing for a run that got through. Reading is tested as a
 * sequence of calls on one open file, since each call starts where the last one stopped. Replacing
 * is tested around closeFile, the step after which the new text stands under the target's name.
 * The link, pipe, device and folder cases check what must stay untouched.
 */
#include "frame/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/cp866.h"
#include "frame/file_size_signal.h"
#include "frame/runtime_error.h"
#include "support/exit_code.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::exitCodeOf;
using testing::fileBytes;
using testing::noExit;

// The bytes go in as a counted range, so CR, LF, byte 26 and even zero bytes reach the file as
// given.
void writeFile(const std::string& name, const std::string& bytes) {
  fixtures::writeBytes(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The names are sorted because a directory iterator promises no order; expected lists must
// therefore be written in byte order, capitals before small letters.
std::vector<std::string> entries(const std::filesystem::path& folder = ".") {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Files may grow to `bytes` only while the action runs, as on a disk that fills up; a write
// beyond fails with EFBIG.
template <typename Action>
void withFileSizeLimit(rlim_t bytes, Action action) {
  // Growing a file past RLIMIT_FSIZE also raises SIGXFSZ, which by default ends the process. It
  // has to be ignored first, or the write would never return EFBIG.
  ignoreFileSizeSignal();
  // The old limit is put back by a destructor, so it also returns when the action leaves by an
  // exception. Otherwise later writes in the same process would fail too.
  struct Limit {
    rlimit before{};
    explicit Limit(rlim_t bytes) {
      ::getrlimit(RLIMIT_FSIZE, &before);
      rlimit limited = before;
      // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process
      // may raise the soft one again afterwards.
      limited.rlim_cur = bytes;
      ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~Limit() { ::setrlimit(RLIMIT_FSIZE, &before); }
  } limit(bytes);
  action();
}

// A socket bound to `name` in the current directory; it stays while the object lives.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& name) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // std::string::copy adds no terminator. The structure is zeroed and its last path byte is left
    // out of the copy, so the name ends in a zero; a longer name would be cut short.
    name.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  // Closing the descriptor does not remove the socket's name from the folder; that entry outlives
  // the object.
  ~BoundSocket() { ::close(fd_); }

 private:
  int fd_;
};

// One read: 'L' readLine expecting `text`, 'C' readChar expecting the single byte of `text`,
// 'B' readBytes of four bytes expecting `text`.
struct Read {
  char op;
  // For 'C' only the first byte is compared, so the text must not be empty there.
  std::string text;
};

struct ReadingCase {
  const char* what;
  std::string bytes;
  std::vector<Read> reads;
};

// Each case is one file and the reads made on it in order, so a wrong stopping place shows up in
// the read that follows. At the end readLine gives an empty string and readChar gives 26, the same
// value as a stored byte 26; only a further read tells the two apart.
TEST(TextFile, ReadsLinesAndCharactersAsStored) {
  const std::string x255(255, 'x');
  const std::string eof(1, '\x1a');
  // In "a\r\n\nb\r" the CR ends "a", one LF is dropped with it, and the second LF becomes the
  // first character of the next line, "\nb". Of 300 x's the first 255 are returned and the other
  // 45 are dropped together with their CR LF, so the next read gives "next". The literal with byte
  // 26 before "cd" is written in two parts because c and d would otherwise count as further hex
  // digits of the escape.
  const ReadingCase cases[] = {
      {"CR ends a line", "ab\rcd", {{'L', "ab"}, {'L', "cd"}, {'L', ""}}},
      {"LF after CR is skipped", "ab\r\ncd\r\n", {{'L', "ab"}, {'L', "cd"}, {'L', ""}, {'C', eof}}},
      {"LF alone is a character of the line", "ab\ncd\r\nef", {{'L', "ab\ncd"}, {'L', "ef"}}},
      {"only one LF is skipped", "a\r\n\nb\r", {{'L', "a"}, {'L', "\nb"}, {'L', ""}}},
      {"CR CR LF is an empty line", "a\r\r\nb", {{'L', "a"}, {'L', ""}, {'L', "b"}}},
      {"byte 26 is left unread",
       "ab\x1a"
       "cd",
       {{'L', "ab"}, {'L', ""}, {'C', eof}, {'C', "c"}, {'L', "d"}}},
      {"255 characters are a whole line", x255 + "\r\nnext", {{'L', x255}, {'L', "next"}}},
      {"the rest of a 300-character line is skipped",
       std::string(300, 'x') + "\r\nnext\r\n",
       {{'L', x255}, {'L', "next"}, {'L', ""}}},
      {"a long line's rest ends at 26 too",
       std::string(300, 'x') + "\x1a",
       {{'L', x255}, {'C', eof}, {'C', eof}}},
      {"a CR just before the end", "ab\r", {{'L', "ab"}, {'L', ""}, {'C', eof}}},
      {"empty file", "", {{'L', ""}, {'C', eof}, {'L', ""}}},
      {"readChar gives every byte, then 26 for ever",
       "\r\n\x1a\n",
       {{'C', "\r"}, {'C', "\n"}, {'C', eof}, {'C', "\n"}, {'C', eof}, {'C', eof}}},
      {"readBytes takes four bytes as they are, fewer at the end",
       "ab\r\nc\x1a",
       {{'B', "ab\r\n"}, {'B', "c\x1a"}, {'B', ""}, {'C', eof}}},
      {"readBytes goes on where a line ended",
       "ab\r\ncdefg",
       {{'L', "ab"}, {'B', "cdef"}, {'C', "g"}}},
  };
  // One folder serves all the cases; case.txt is written anew for each.
  testing::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("case.txt", c.bytes);
    const int code = exitCodeOf([&] {
      TextFile file = openForReading("case.txt");
      ioCheck();
      for (std::size_t i = 0; i < c.reads.size(); ++i) {
        const Read& read = c.reads[i];
        SCOPED_TRACE("read " + std::to_string(i));
        if (read.op == 'L') {
          EXPECT_EQ(readLine(file), read.text);
        } else if (read.op == 'B') {
          EXPECT_EQ(readBytes(file, 4), read.text);
        } else {
          // The cast keeps bytes above 127 from turning negative where char is signed.
          EXPECT_EQ(readChar(file), static_cast<std::uint8_t>(read.text[0]));
        }
        // Checking after each read makes a failure stop at the read that caused it, and the code
        // then differs from noExit.
        ioCheck();
      }
      closeFile(file);
      ioCheck();
    });
    EXPECT_EQ(code, noExit);
  }
}

TEST(TextFile, WritesTextAsItIsWithCrLfLineEnds) {
  testing::TempDir dir;
  writeFile("best.dta", "old contents that must go away\r\n");
  // In CP866 each of these letters is a single byte. The file is later compared with these same
  // bytes, so writeString must pass them on without converting them.
  const std::string name = toCp866("Иван");
  const int code = exitCodeOf([&] {
    TextFile file = openForReplacing("BEST.DTA");  // the existing file, whatever its case
    ioCheck();
    writeString(file, name);
    endLine(file);
    writeString(file, "120");
    endLine(file);
    closeFile(file);
    ioCheck();
  });
  ASSERT_EQ(code, noExit);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  // A single entry shows both that no second file was made under the capital-letter name and that
  // no temporary was left behind.
  EXPECT_EQ(names, std::vector<std::string>{"best.dta"});
  EXPECT_EQ(fileBytes("best.dta"), name + "\r\n120\r\n");

  // What was written reads back line by line.
  EXPECT_EQ(exitCodeOf([&] {
              TextFile file = openForReading("best.dta");
              EXPECT_EQ(readLine(file), name);
              EXPECT_EQ(readLine(file), "120");
              EXPECT_EQ(readLine(file), "");
              closeFile(file);
              ioCheck();
            }),
            noExit);
}

// The code is the number that the message carries: "Runtime error 002" goes with 2. Both failure
// tests share this type.
struct FailureCase {
  const char* what;
  std::function<void()> operation;
  int code;
  std::string message;  // the whole line on standard error
};

TEST(TextFile, FailedOperationStopsWithItsRuntimeError) {
  testing::TempDir dir;
  std::filesystem::create_directory("folder.dta");
  ASSERT_EQ(::mkfifo("pipe.dta", 0644), 0);
  std::filesystem::create_symlink("/dev/zero", "zero.dta");
  const BoundSocket socket("socket.dta");
  // Messages repeat the name as the caller spelled it, so FOLDER.DTA stays in capitals although
  // the folder is folder.dta. With a missing folder, writing fails at creating the temporary and
  // the message shows that file's name pattern, while reading fails at opening the file itself.
  const FailureCase cases[] = {
      {"a missing file", [] { openForReading("missing.dta"); }, 2,
       "Runtime error 002 at opening missing.dta: file not found\n"},
      {"a directory opened for reading", [] { openForReading("FOLDER.DTA"); }, 5,
       "Runtime error 005 at opening FOLDER.DTA: access denied\n"},
      {"a directory opened for writing", [] { openForReplacing("folder.dta"); }, 5,
       "Runtime error 005 at opening folder.dta: access denied\n"},
      {"a file in a directory that does not exist", [] { openForReplacing("nowhere/best.dta"); }, 3,
       "Runtime error 003 at creating nowhere/best.dta.zomp-XXXXXX.tmp: path not found\n"},
      {"reading from a directory that does not exist", [] { openForReading("nowhere/best.dta"); },
       3, "Runtime error 003 at opening nowhere/best.dta: path not found\n"},
      {"a missing file in a directory that exists", [] { openForReading("folder.dta/best.dta"); },
       2, "Runtime error 002 at opening folder.dta/best.dta: file not found\n"},
      {"a named pipe opened for reading, with nobody at the other end",
       [] { openForReading("pipe.dta"); }, 5,
       "Runtime error 005 at opening pipe.dta (a named pipe): access denied\n"},
      {"a named pipe opened for writing", [] { openForReplacing("PIPE.DTA"); }, 5,
       "Runtime error 005 at opening PIPE.DTA (a named pipe): access denied\n"},
      {"a socket", [] { openForReading("socket.dta"); }, 5,
       "Runtime error 005 at opening socket.dta (a socket): access denied\n"},
      {"a link to a device that reads for ever", [] { openForReading("zero.dta"); }, 5,
       "Runtime error 005 at opening zero.dta (a device): access denied\n"},
      {"a device opened for writing", [] { openForReplacing("/dev/null"); }, 5,
       "Runtime error 005 at opening /dev/null (a device): access denied\n"},
      {"a write that cannot reach the disk",
       [] {
         TextFile file = openForReplacing("big.dta");
         writeString(file, std::string(100, 'x'));
         // The limit covers closeFile alone, yet the 100 bytes still fail at 10. The text given to
         // writeString must therefore reach the disk only at closing, which is where the message
         // places the error.
         withFileSizeLimit(10, [&] { closeFile(file); });
       },
       101, "Runtime error 101 at closing big.dta: disk write error\n"},
      {"a read that fails",
       [] {
         // This counts as a regular file, so opening it succeeds and the failure comes from the
         // read.
         TextFile file = openForReading("/proc/self/mem");  // offset 0 is never mapped
         readChar(file);
       },
       100, "Runtime error 100 at reading /proc/self/mem: disk read error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStderr();
    const int code = exitCodeOf([&] {
      c.operation();
      // Most operations only leave a failure recorded; this check turns it into the message and
      // the exit code.
      ioCheck();
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(err, c.message);
    EXPECT_EQ(ioResult(), 0) << "the failure is cleared once reported";
  }
}

TEST(TextFile, OperationsAfterAnUncheckedFailureWaitForTheCheck) {
  testing::TempDir dir;
  writeFile("there.dta", "abc");
  // The failure is deliberately left unchecked, so it is still pending at the next call.
  TextFile missing = openForReading("missing.dta");
  TextFile there = openForReading("there.dta");  // does nothing until the failure is checked
  EXPECT_FALSE(there.isOpen());
  // ioResult hands over the code and clears it, so the second call gives 0. The code is 2, from
  // the missing file, as the second opening added nothing of its own.
  EXPECT_EQ(ioResult(), 2);
  EXPECT_EQ(ioResult(), 0);
}

// Writes the text through openForReplacing, as the high-score save does.
void replaceWith(const std::string& name, const std::string& text) {
  TextFile file = openForReplacing(name);
  ioCheck();
  writeString(file, text);
  ioCheck();
  closeFile(file);
  ioCheck();
}

TEST(TextFileReplacement, TheOldFileStaysUntilTheNewOneIsWholeAndKeepsItsMode) {
  namespace fs = std::filesystem;
  testing::TempDir dir;
  writeFile("BEST.DTA", "old");
  fs::permissions("BEST.DTA",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Stands for a temporary whose writer is gone; the final listing expects it to have been cleared
  // away.
  writeFile(testing::plantedTemporary("BEST.DTA"), "left by a save that was killed");
  ASSERT_EQ(exitCodeOf([] {
              TextFile file = openForReplacing("best.dta");  // the file, whatever its case
              ioCheck();
              writeString(file, "new table");
              // Text already written must not show under the target's name before closeFile.
              EXPECT_EQ(fileBytes("BEST.DTA"), "old");
              closeFile(file);
              ioCheck();
            }),
            noExit);
  EXPECT_EQ(fileBytes("BEST.DTA"), "new table");
  // The mode set above, 0640, has to be carried over to the file that takes the old one's place.
  EXPECT_EQ(fs::status("BEST.DTA").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(), std::vector<std::string>{"BEST.DTA"});
}

TEST(TextFileReplacement, GoesThroughSymbolicLinksAndKeepsThem) {
  namespace fs = std::filesystem;
  testing::TempDir dir;
  fs::create_directory("tables");
  writeFile("tables/mine.dta", "old");
  fs::create_symlink("tables/mine.dta", "link.dta");
  fs::create_symlink("link.dta", "best.dta");         // a link to a link
  fs::create_symlink("tables/fresh.dta", "new.dta");  // to a file not made yet
  // best.dta leads through link.dta to tables/mine.dta, so the text must land at the end of the
  // chain. Renaming over best.dta itself would turn the link into a plain file and leave mine.dta
  // old.
  ASSERT_EQ(exitCodeOf([] {
              replaceWith("best.dta", "new table");
              replaceWith("new.dta", "first table");
            }),
            noExit);
  EXPECT_TRUE(fs::is_symlink("best.dta"));
  EXPECT_TRUE(fs::is_symlink("link.dta"));
  EXPECT_TRUE(fs::is_symlink("new.dta"));
  EXPECT_EQ(fileBytes("tables/mine.dta"), "new table");
  EXPECT_EQ(fileBytes("tables/fresh.dta"), "first table");
  EXPECT_EQ(entries(), (std::vector<std::string>{"best.dta", "link.dta", "new.dta", "tables"}));
  EXPECT_EQ(entries("tables"), (std::vector<std::string>{"fresh.dta", "mine.dta"}));
}

TEST(TextFileReplacement, ALeftoverTemporaryThatIsALinkIsNeverWrittenThrough) {
  namespace fs = std::filesystem;
  testing::TempDir dir;
  writeFile("best.dta", "old");
  writeFile("other.txt", "someone else's file");
  const std::string link = testing::plantedTemporary("best.dta");
  fs::create_symlink("other.txt", link);
  ASSERT_EQ(exitCodeOf([] { replaceWith("best.dta", "new table"); }), noExit);
  EXPECT_EQ(fileBytes("best.dta"), "new table");
  EXPECT_EQ(fileBytes("other.txt"), "someone else's file");
  // Not a file of the game's: it stays as it is.
  EXPECT_EQ(entries(), (std::vector<std::string>{"best.dta", link, "other.txt"}));
}

TEST(TextFileReplacement, AFailureOnTheWayLeavesTheOldFileAndErasesTheTemporary) {
  namespace fs = std::filesystem;
  const FailureCase cases[] = {
      {"a write beyond the file-size limit",
       [] {
         TextFile file = openForReplacing("best.dta");
         writeString(file, "a table too long");
         withFileSizeLimit(5, [&] { closeFile(file); });
       },
       101, "Runtime error 101 at closing best.dta: disk write error\n"},
      {"a failure before closeFile",
       [] {
         TextFile file = openForReplacing("best.dta");
         writeString(file, "half");
         // A failure from elsewhere is already pending when closeFile runs. The half-written text
         // must not replace the old file, and the report must still name the first failure.
         recordIoFailure(diskReadError, "somewhere else");
         closeFile(file);
       },
       100, "Runtime error 100 at somewhere else: disk read error\n"},
      {"a stop before closeFile",
       [] {
         TextFile file = openForReplacing("best.dta");
         writeString(file, "half");
         recordIoFailure(diskWriteError, "writing best.dta");
         // The run stops here with the file still open, so the temporary has to disappear without
         // closeFile being called.
         ioCheck();
       },
       101, "Runtime error 101 at writing best.dta: disk write error\n"},
      {"a named pipe in the file's place",
       [] {
         fs::remove("best.dta");
         ::mkfifo("best.dta", 0644);
         replaceWith("best.dta", "new");
       },
       5, "Runtime error 005 at opening best.dta (a named pipe): access denied\n"},
      {"a directory in the file's place",
       [] {
         fs::remove("best.dta");
         fs::create_directory("best.dta");
         replaceWith("best.dta", "new");
       },
       5, "Runtime error 005 at opening best.dta: access denied\n"},
      {"a loop of links",
       [] {
         fs::remove("best.dta");
         fs::create_symlink("best.dta", "best.dta");
         replaceWith("best.dta", "new");
       },
       3, "Runtime error 003 at opening best.dta: path not found\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Some operations swap best.dta for a pipe, a folder or a link, so each case needs a folder of
    // its own.
    testing::TempDir dir;
    writeFile("best.dta", "old");
    // Only names are compared, so a pipe or folder put in the file's place still matches; an extra
    // name would be a temporary left behind.
    const auto before = entries();
    ::testing::internal::CaptureStderr();
    const int code = exitCodeOf([&] {
      c.operation();
      ioCheck();
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message);
    EXPECT_EQ(code, c.code);
    std::error_code error;
    // With the link that points to itself the lookup fails; the error_code form then answers
    // false, where the other form would throw. The content is compared only in the cases that
    // leave a regular file.
    if (fs::is_regular_file("best.dta", error)) {
      EXPECT_EQ(fileBytes("best.dta"), "old");
    }
    EXPECT_EQ(entries(), before);
  }
}

}  // namespace
}  // namespace zomp
