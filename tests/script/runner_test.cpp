// The scripted runner from the outside: its arguments, its end messages and exit codes, and
// the files its commands write.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "frame/palette.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::fileBytes;
using testing::runScript;

// Each test works on its own copy of the game's data, so it can remove or replace files there
// without affecting the others.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override { dir.copyGameData(); }
  testing::TempDir dir;
};

TEST_F(Runner, SaysHowTheRunEndedAndExitsWithTheProgramsCode) {
  namespace fs = std::filesystem;
  // The clock in the messages is the starting time plus the script's waits, 12:00:00 unless
  // --clock is given. It wraps at midnight: 2.5 seconds after 23:59:59 is 00:00:01.50. "end" stops
  // the script at once, so the wait of 5 after it adds nothing.
  const struct {
    std::string script;
    const char* arguments;
    const char* aside;      // a data file taken away for the run
    const char* directory;  // a data file replaced by a directory for the run
    int exitCode;
    const char* err;  // the whole of standard error
  } cases[] = {
      {"", "", nullptr, nullptr, 0,
       "zomp-script: the script ended at clock 12:00:00.00; the program was stopped\n"},
      {"wait 2\nend\nwait 5\n", "", nullptr, nullptr, 0,
       "zomp-script: the script ended at clock 12:00:02.00; the program was stopped\n"},
      {"wait 2.5\n", "--clock 23:59:59", nullptr, nullptr, 0,
       "zomp-script: the script ended at clock 00:00:01.50; the program was stopped\n"},
      // The Enter after a failed check ends the program during the wait that follows it.
      {"wait 0.1\n# Enter\nkey 13\nwait 1\n", "--clock 07:05:09", "menu.dta", nullptr, 0,
       "zomp-script: the program ended with exit code 0 at script line 4, clock 07:05:09.10\n"},
      {"wait 0.1\nclick 1 " + testing::point(testing::head) + "\nwait 1\n", "", nullptr, "head.dta",
       5,
       "Runtime error 005 at opening head.dta: access denied\n"
       "zomp-script: the program ended with exit code 5 at script line 2, clock 12:00:00.10\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Both kinds of case first move the real file aside; the second then puts a directory under
    // the same name, which makes opening it fail.
    const char* away = c.aside ? c.aside : c.directory;
    if (away) fs::rename(away, "aside");
    if (c.directory) fs::create_directory(c.directory);
    const auto result = runScript(c.script, c.arguments);
    // The directory has to go before the file is moved back, since a file cannot be renamed onto a
    // directory.
    if (c.directory) fs::remove(c.directory);
    if (away) fs::rename("aside", away);
    // When the program itself ends, its code becomes the runner's, as with runtime error 5; a
    // script that simply runs out gives 0.
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST_F(Runner, RefusesBadArgumentsAndMalformedScripts) {
  const struct {
    std::string script;
    const char* arguments;
    const char* errPart;
  } cases[] = {
      {"wait 1\nclick 1 2\n", "", "line 2"},
      {"wait 1\n\n# fine so far\nwiat 1\n", "", "line 4"},
      {"", "--clock 24:00:00", "usage"},
      {"", "--clock 12:00", "usage"},
      {"", "--clock 12:60:00", "usage"},
      {"", "--clock noon", "usage"},
      {"", "--speed 2", "usage"},
      {"", "other.script", "usage"},
      {"", "--clock", "usage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arguments) + " / " + c.script);
    const auto result = runScript(c.script, c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(c.errPart), std::string::npos) << result.err;
    // The first line of both malformed scripts is valid, so empty output here means the whole
    // script is checked before any of it is run.
    EXPECT_EQ(result.out, "") << "the program never started";
  }
}

// What is not a readable file is no script at all: the run does not start with an empty one.
TEST_F(Runner, AScriptThatCannotBeReadIsRefused) {
  namespace fs = std::filesystem;
  fs::create_directory("folder");
  // Opening a pipe for reading waits for a writer, and none comes. The runner has to recognise the
  // pipe without such a wait, or this test would hang, as no timeout surrounds the command.
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  const struct {
    const char* name;
    const char* why;
  } cases[] = {{"folder", "Is a directory"},
               {"pipe", "a named pipe"},
               {"missing.script", "No such file or directory"}};
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    const std::string command =
        std::string("'") + ZOMP_SCRIPT + "' " + name + " > out.txt 2> err.txt";
    // The result is a wait status rather than an exit code, so it is taken apart with the macros
    // below.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(fileBytes("err.txt"),
              std::string("zomp-script: cannot read ") + name + ": " + why + "\n");
    EXPECT_EQ(fileBytes("out.txt"), "") << "the program never started";
  }
}

TEST_F(Runner, ReadsTheScriptFromStandardInputWhenNoneIsNamed) {
  // Without this file the program fails its check and waits for Enter, which gives a two-line
  // script that ends the program by itself.
  std::filesystem::remove("menu.dta");
  std::ofstream("input.script") << "wait 0.1\nkey 13\n";
  const std::string command =
      std::string("'") + ZOMP_SCRIPT + "' --clock 10:00:00 < input.script > out.txt 2> err.txt";
  // A raw status of 0 means a normal exit with code 0, so it needs no decoding here.
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream err("err.txt");
  std::string line;
  std::getline(err, line);
  EXPECT_EQ(line,
            "zomp-script: the program ended with exit code 0 at script line 2, clock "
            "10:00:00.10");
}

TEST_F(Runner, StateHoldsTheClockAndTheCursor) {
  const auto result = runScript("state s0.json\nwait 1.5\nstate s1.json\n", "--clock 08:30:00");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Written before any wait, so it must show exactly the starting time; the second state comes 1.5
  // seconds later.
  const auto s0 = testing::readState("s0.json");
  const auto s1 = testing::readState("s1.json");
  EXPECT_EQ(s0["clock"], "08:30:00.00");
  EXPECT_EQ(s1["clock"], "08:30:01.50");
  EXPECT_EQ(s0["cursorShown"], true) << "the title waits for a click with the cursor shown";

  // Before graphics, waiting for Enter after a failed check, the cursor is hidden.
  std::filesystem::remove("menu.dta");
  // The exit code is not looked at here; the fields read from s2.json are what is checked.
  runScript("wait 0.2\nstate s2.json\n");
  const auto s2 = testing::readState("s2.json");
  EXPECT_EQ(s2["cursorShown"], false);
  EXPECT_EQ(s2["clock"], "12:00:00.20");
}

TEST_F(Runner, ShotIsAPngOfTheScreenInTheStandardPalette) {
  // A logo with every colour, so that the whole palette shows on the title.
  fixtures::writePicture(logoPicture, [](int x, int y) { return (x + y / 4) % 16; });
  // No wait separates the two commands, so the picture and the dump show the same moment and can
  // be compared pixel by pixel.
  const auto result = runScript("wait 0.1\nshot title.png\ndump title.raw\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto dump = testing::readDump("title.raw");
  int width = 0, height = 0, channels = 0;
  // The last argument asks for three bytes per pixel whatever the file holds, which the index
  // arithmetic below relies on. The buffer belongs to the caller.
  unsigned char* rgb = stbi_load("title.png", &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << "title.png is not a PNG";
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  int mismatches = 0;
  // The size is part of the loop's condition because the checks above do not stop the test, and a
  // smaller picture would be read past its end.
  for (int y = 0; y < 480 && width == 640 && height == 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The mask keeps the index within the 16 colours of the palette.
      const Rgb expected = standardPalette[dump.at(x, y) & 15];
      const unsigned char* p = rgb + 3 * (y * 640 + x);
      // Differences are counted and checked once after the loop, so a wrong palette gives one
      // failure instead of up to 307200.
      mismatches += p[0] != expected.red || p[1] != expected.green || p[2] != expected.blue;
    }
  }
  stbi_image_free(rgb);
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(dump.at(220, 160), 0);
  // The logo's colour rises by one per column, so 15 columns to the right of a 0 in the same row
  // it must be 15. An empty screen could not show both.
  EXPECT_EQ(dump.at(235, 160), 15) << "the logo is on the screen";
}

}  // namespace
}  // namespace zomp
