#include "frame/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/cp866.h"
#include "support/exit_code.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::exitCodeOf;
using testing::noExit;

void writeFile(const std::string& name, const std::string& bytes) {
  fixtures::writeBytes(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One read: 'L' readLine expecting `text`, 'C' readChar expecting the single byte of `text`.
struct Read {
  char op;
  std::string text;
};

struct ReadingCase {
  const char* what;
  std::string bytes;
  std::vector<Read> reads;
};

TEST(TextFile, ReadsLinesAndCharactersAsStored) {
  const std::string x255(255, 'x');
  const std::string eof(1, '\x1a');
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
  };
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
        } else {
          EXPECT_EQ(readChar(file), static_cast<std::uint8_t>(read.text[0]));
        }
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
  const std::string name = toCp866("Иван");
  const int code = exitCodeOf([&] {
    TextFile file = openForWriting("BEST.DTA");  // the existing file, whatever its case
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

struct FailureCase {
  const char* what;
  std::function<void()> operation;
  int code;
  std::string message;  // the whole line on standard error
};

TEST(TextFile, FailedOperationStopsWithItsRuntimeError) {
  testing::TempDir dir;
  std::filesystem::create_directory("folder.dta");
  const FailureCase cases[] = {
      {"a missing file", [] { openForReading("missing.dta"); }, 2,
       "Runtime error 002 at opening missing.dta: file not found\n"},
      {"a directory opened for reading", [] { openForReading("FOLDER.DTA"); }, 5,
       "Runtime error 005 at opening FOLDER.DTA: access denied\n"},
      {"a directory opened for writing", [] { openForWriting("folder.dta"); }, 5,
       "Runtime error 005 at opening folder.dta: access denied\n"},
      {"a file in a directory that does not exist", [] { openForWriting("nowhere/best.dta"); }, 3,
       "Runtime error 003 at opening nowhere/best.dta: path not found\n"},
      {"reading from a directory that does not exist", [] { openForReading("nowhere/best.dta"); },
       3, "Runtime error 003 at opening nowhere/best.dta: path not found\n"},
      {"a missing file in a directory that exists", [] { openForReading("folder.dta/best.dta"); },
       2, "Runtime error 002 at opening folder.dta/best.dta: file not found\n"},
      {"bytes that cannot reach the disk when flushed",
       [] {
         TextFile file = openForWriting("/dev/full");
         writeString(file, "x");
         flushToDisk(file);
       },
       101, "Runtime error 101 at writing /dev/full: disk write error\n"},
      {"a write that cannot reach the disk",
       [] {
         TextFile file = openForWriting("/dev/full");
         writeString(file, "x");
         closeFile(file);
       },
       101, "Runtime error 101 at closing /dev/full: disk write error\n"},
      {"a read that fails",
       [] {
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
  TextFile missing = openForReading("missing.dta");
  TextFile there = openForReading("there.dta");  // does nothing until the failure is checked
  EXPECT_FALSE(there.isOpen());
  EXPECT_EQ(ioResult(), 2);
  EXPECT_EQ(ioResult(), 0);
}

}  // namespace
}  // namespace zomp
