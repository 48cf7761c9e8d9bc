// The window's settings file: read back as written, missing or damaged files give the
// defaults (a damaged one says why), anything but a small regular file in its place is
// refused without waiting, a save never writes through a link at the temporary file's name,
// and the folder follows XDG_CONFIG_HOME. Which size the window remembers across a trip to
// full screen is here too.
#include "host/sdl/window_settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <vector>

#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/temp_dir.h"

namespace zomp::sdl {
namespace {

namespace fs = std::filesystem;

// Constructing the fixture only works out the paths below the test's folder: "zomp" is not made
// here, so a test can start with no settings folder at all and see how a load or a save copes.
class SettingsFile : public ::testing::Test {
 protected:
  // Binary mode keeps CR LF and junk bytes as given. The stream is a temporary that closes at the
  // end of its statement, so the text is in the file before a load follows.
  void write(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // What a save would write for these settings, and what stands in the file after it.
  std::string savedText(const WindowSettings& settings) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string. After a failed save the file is still read, and the test is marked failed.
    EXPECT_EQ(saveSettings(file, settings), "");
    return testing::fileBytes(file);
  }

  // The order of these three matters: members are initialised as declared, and each path is built
  // from the member before it.
  testing::TempDir folder;
  fs::path file = folder.path() / "zomp" / "window.conf";
  fs::path temporary = testing::plantedTemporary(file.string());
};

// Loads on another thread: a read that waits for a pipe's other end fails the test instead of
// hanging it (and is then let go by opening that end).
LoadedSettings loadWithoutWaiting(const fs::path& file) {
  // The launch policy forces a real thread; a deferred task would run inside get() and could hang
  // the test there. Capturing the path by reference is fine, since get() below waits for the
  // thread before this function returns.
  auto loading = std::async(std::launch::async, [&] { return loadSettings(file); });
  if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "reading the settings waits";
    // Opening the write end releases a reader blocked in its own open, and closing it gives that
    // reader an end of file, so get() can return. O_NONBLOCK makes this open fail at once, instead
    // of blocking in turn, when nobody is reading.
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return loading.get();
}

TEST_F(SettingsFile, WhatIsSavedIsLoadedBack) {
  // The values differ from the defaults, so a field that the save or the load dropped would show
  // up below.
  const WindowSettings saved{true, ScaleMode::smooth, Size{1000, 750}, Language::english,
                             "https://scores.example.org/zomp"};
  ASSERT_EQ(saveSettings(file, saved), "");  // the folder is made on the way
  const LoadedSettings loaded = loadSettings(file);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_TRUE(loaded.settings.fullscreen);
  EXPECT_EQ(loaded.settings.scaling, ScaleMode::smooth);
  // ASSERT, as the next two lines dereference the optional, which is undefined when it is empty.
  ASSERT_TRUE(loaded.settings.windowSize);
  EXPECT_EQ(loaded.settings.windowSize->width, 1000);
  EXPECT_EQ(loaded.settings.windowSize->height, 750);
  EXPECT_EQ(loaded.settings.language, Language::english);
  EXPECT_EQ(loaded.settings.scores, "https://scores.example.org/zomp");
  EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsQuietly) {
  const LoadedSettings loaded = loadSettings(file);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_FALSE(loaded.settings.fullscreen);
  EXPECT_EQ(loaded.settings.scaling, ScaleMode::crisp);
  EXPECT_FALSE(loaded.settings.windowSize);
  EXPECT_FALSE(loaded.settings.language) << "the locale's";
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
      {"size of a pixel", "fullscreen=yes\nwindow=1x1\n"},
      {"a column short of the screen", "fullscreen=yes\nwindow=639x480\n"},
      {"a row short of the screen", "fullscreen=yes\nwindow=640x479\n"},
      {"binary junk", "fullscreen=yes\n\x01\x02\xff\n"},
      {"a language the game does not speak", "fullscreen=yes\nlanguage=de\n"},
      {"a language by its locale's name", "fullscreen=yes\nlanguage=en_GB\n"},
      {"a score server of another scheme", "fullscreen=yes\nscores=ftp://example.org\n"},
      {"a score server with a query", "fullscreen=yes\nscores=http://example.org/?x=1\n"},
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

// The accepting side of the limit: 639x480 and 640x479 are refused as damage in the test above,
// while exactly 640x480 is taken.
TEST_F(SettingsFile, TheScreensOwnSizeIsTheSmallestWindowTaken) {
  write("window=640x480");  // the last line needs no line end
  const LoadedSettings loaded = loadSettings(file);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_EQ(loaded.settings.windowSize, (Size{640, 480}));
}

// Each case puts one kind of object at the file's path, and the load must name the reason. The
// makers run later, in the loop, once an empty folder is ready; an ASSERT inside one leaves only
// that lambda, not the test.
TEST_F(SettingsFile, AnythingButASmallRegularFileInItsPlaceIsRefusedAtOnceWithTheReason) {
  const struct {
    const char* what;
    std::function<void()> make;
    const char* problem;
  } cases[] = {
      {"a named pipe nobody writes to", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       "it is a named pipe"},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }, "it is a device"},
      {"a folder", [&] { fs::create_directory(file); }, "it cannot be read: Is a directory"},
      {"comment lines past 16 KiB",
       [&] {
         // A line is 28 bytes, so the loop stops after 586 lines at 16408 bytes, just past the
         // limit of 16384. All of the lines are valid, so only the size can be the reason for
         // refusing, and the last one would turn full screen on if the file were read regardless.
         std::string text;
         while (text.size() <= 16 * 1024) text += "# a comment of the player's\n";
         write(text + "fullscreen=yes\n");
       },
       "it is larger than 16 KiB"},
      {"a single line of 300 MB (on a sparse file)",
       [&] {
         // Fifteen good bytes, then zeros up to 314572800: a reader looking for the end of the
         // first line would have to take in the whole file before it could judge it.
         write("window=1000x750");
         fs::resize_file(file, 300u << 20);  // the rest is zero bytes, no line end
       },
       "it is larger than 16 KiB"},
  };
  for (const auto& c : cases) {
    // Starts each case from an empty folder. remove_all deletes a symbolic link itself and does
    // not follow it, so /dev/zero is not touched.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    c.make();
    const LoadedSettings loaded = loadWithoutWaiting(file);
    EXPECT_EQ(loaded.problem, c.problem) << c.what;
    EXPECT_FALSE(loaded.settings.fullscreen) << c.what;
    EXPECT_FALSE(loaded.settings.windowSize) << c.what;
  }
}

TEST_F(SettingsFile, NothingOrADanglingLinkInItsPlaceGivesTheDefaultsQuietly) {
  fs::create_directories(file.parent_path());
  // The link's target is never created, so opening the path fails just as it does for a missing
  // file, and it must count as one rather than as damage.
  fs::create_symlink(folder.path() / "gone.conf", file);
  const LoadedSettings loaded = loadSettings(file);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_FALSE(loaded.settings.windowSize);
}

TEST_F(SettingsFile, AWindowSmallerThanTheScreenIsNotKept) {
  // Width and height are judged separately: 2000x400 has area enough but is too low, so it is not
  // kept.
  const struct {
    Size size;
    bool kept;
  } cases[] = {
      {{1, 1}, false},    {{639, 480}, false},  {{640, 479}, false},
      {{640, 480}, true}, {{2000, 400}, false},
  };
  for (const auto& c : cases) {
    // Such a size is no error: savedText expects the save to succeed, only without a window line.
    const std::string text =
        savedText({false, ScaleMode::crisp, c.size, std::nullopt, std::nullopt});
    const std::string line =
        "window=" + std::to_string(c.size.width) + "x" + std::to_string(c.size.height) + "\n";
    // A kept size must appear as its exact line. For one not kept the search is for any "window=",
    // so a size adjusted to fit, say 640x480 written for 639x480, would fail as well.
    EXPECT_EQ(text.find(c.kept ? line : "window=") != std::string::npos, c.kept) << text;
    // Whatever a save writes must load again; a window line below the minimum would make the
    // loader reject the other settings with it.
    EXPECT_EQ(loadSettings(file).problem, "") << text;
  }
}

TEST_F(SettingsFile, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
  const fs::path victim = folder.path() / "victim";
  std::ofstream(victim, std::ios::binary) << "the player's own file\n";
  fs::create_directories(file.parent_path());
  fs::create_symlink(victim, temporary);
  const std::string text =
      savedText({true, ScaleMode::smooth, Size{1000, 750}, std::nullopt, std::nullopt});
  EXPECT_NE(text.find("fullscreen=yes\n"), std::string::npos) << text;
  EXPECT_EQ(testing::fileBytes(victim), "the player's own file\n");
  // Had the planted link been renamed into place, the settings file would now be a link to the
  // victim.
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_TRUE(fs::is_symlink(temporary));  // not the game's: left as it is
}

TEST_F(SettingsFile, ALeftoverTemporaryIsReplacedAndAFileHardLinkedToItIsLeftAlone) {
  write("fullscreen=no\n");
  const fs::path other = folder.path() / "other";
  std::ofstream(other, std::ios::binary) << "another file\n";
  // Both names share one file, so opening the temporary name and truncating it would destroy the
  // contents of "other" too.
  fs::create_hard_link(other, temporary);  // not the game's: a file of two names
  // In contrast to the hard link, this is a half-written file with a single name, following the
  // pattern of a save that was cut short; the next save clears it away.
  const fs::path leftover = file.string() + ".zomp-K1ll3d.tmp";
  std::ofstream(leftover, std::ios::binary) << "fullscreen=n";
  const std::string text =
      savedText({true, ScaleMode::crisp, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_NE(text.find("fullscreen=yes\n"), std::string::npos) << text;
  EXPECT_EQ(testing::fileBytes(other), "another file\n");
  EXPECT_EQ(testing::fileBytes(temporary), "another file\n");
  EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(SettingsFile, ThroughALinkAtItsNameTheLinksTargetIsWrittenAndTheLinkStays) {
  const fs::path kept = folder.path() / "dotfiles" / "zomp.conf";
  fs::create_directories(kept.parent_path());
  std::ofstream(kept, std::ios::binary) << "fullscreen=no\n";
  fs::create_directories(file.parent_path());
  fs::create_symlink(kept, file);
  // Renaming a new file over the link would replace it and leave the target with its old text. So
  // the checks below look at both: the link is still there and points to the same place, and the
  // target holds the new settings.
  ASSERT_EQ(
      saveSettings(file, {true, ScaleMode::smooth, Size{800, 600}, std::nullopt, std::nullopt}),
      "");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(fs::read_symlink(file), kept);
  const std::string text = testing::fileBytes(kept);
  EXPECT_NE(text.find("fullscreen=yes\n"), std::string::npos) << text;
  EXPECT_NE(text.find("window=800x600\n"), std::string::npos) << text;
  EXPECT_TRUE(loadSettings(file).settings.fullscreen);
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeIsReportedNotThrown) {
  // Makes window.conf an empty regular file, so that no folder can be created at that path. The
  // save has to return the reason as text; an exception would fail the test.
  write("");
  const fs::path blocked = file / "window.conf";  // a folder where a file stands
  EXPECT_NE(saveSettings(blocked, {}), "");
}

// What the window reports, step by step, and the size it remembers as its own after.
struct SizeStep {
  std::optional<bool> fullscreen;  // full screen asked for (true) or left (false)
  std::optional<Size> size;        // or the window's size changed to this
};
// A step fills one of the two fields and leaves the other empty; these two are the full-screen
// requests, and size() below makes the others.
const SizeStep on{true, {}}, off{false, {}};
SizeStep size(int width, int height) {
  return {{}, Size{width, height}};
}

TEST(WindowedSize, TheSizeRememberedIsTheWindowsOwnNeverTheOneFullScreenLendsIt) {
  const Size desktop{1920, 1080}, own{1280, 960};
  // After full screen is left, a report repeating the size it lent is a late answer and not the
  // player's choice. The panel case shows that comparing with the desktop alone is not enough:
  // 1920x1050 was lent, so 1920x1050 afterwards is ignored. Once another size has arrived, the
  // same numbers count: 1280x960 and then 1920x1080 is a window maximised by the player.
  const struct {
    const char* what;
    bool startedFullscreen;
    std::vector<SizeStep> steps;
    Size remembered;
  } cases[] = {
      {"no window manager: SDL claims the desktop's size there and back",
       false,
       {on, size(1920, 1080), off, size(1920, 1080)},
       own},
      {"no window manager: the real window never changes",
       false,
       {on, size(1280, 960), off, size(1280, 960)},
       own},
      {"both presses taken before any answer came", false, {on, off, size(1920, 1080)}, own},
      {"granted and restored, with a late answer to the way there",
       false,
       {on, size(1920, 1080), off, size(1920, 1080), size(1280, 960)},
       own},
      {"a panel keeps a strip of the desktop",
       false,
       {on, size(1920, 1050), off, size(1920, 1050)},
       own},
      {"dragged once back",
       false,
       {on, size(1920, 1080), off, size(1280, 960), size(1000, 750)},
       {1000, 750}},
      {"never restored: the next drag is the player's",
       false,
       {on, size(1920, 1080), off, size(1920, 1080), size(1100, 800)},
       {1100, 800}},
      {"maximised once back",
       false,
       {on, size(1920, 1080), off, size(1280, 960), size(1920, 1080)},
       desktop},
      {"dragged to the desktop's size without full screen", false, {size(1920, 1080)}, desktop},
      {"started in full screen", true, {size(1920, 1080), off, size(1920, 1080)}, own},
      {"started in full screen and restored",
       true,
       {size(1920, 1080), off, size(1280, 960), size(900, 700)},
       {900, 700}},
  };
  for (const auto& c : cases) {
    WindowedSize windowed(own, c.startedFullscreen, desktop);
    for (const SizeStep& step : c.steps) {
      // Tests whether a request is present, not its value: "off" holds false and must still reach
      // fullscreenAsked.
      if (step.fullscreen) windowed.fullscreenAsked(*step.fullscreen, desktop);
      if (step.size) windowed.sizeChanged(*step.size);
    }
    // Guards the dereferences below; a failure here ends the test, and the remaining cases do not
    // run.
    ASSERT_TRUE(windowed.remembered()) << c.what;
    EXPECT_EQ(windowed.remembered()->width, c.remembered.width) << c.what;
    EXPECT_EQ(windowed.remembered()->height, c.remembered.height) << c.what;
  }
}

TEST(SettingsPlace, ConfigHomeWhenAbsoluteElseTheHomeFolder) {
  const char* oldConfig = getenv("XDG_CONFIG_HOME");
  const char* oldHome = getenv("HOME");
  // Copies, because the setenv calls below may invalidate what getenv returned. The old pointers
  // are used afterwards only to tell a variable that was unset from one that was empty.
  const std::string keepConfig = oldConfig ? oldConfig : "", keepHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(settingsFile(), fs::path("/cfg/zomp/window.conf"));
  // A relative path is passed over in favour of the home folder, and so is an empty value, as if
  // the variable were not set.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(settingsFile(), fs::path("/home/player/.config/zomp/window.conf"));
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(settingsFile(), fs::path("/home/player/.config/zomp/window.conf"));
  // XDG_CONFIG_HOME is still empty at this point, so neither variable names a folder and the
  // result is an empty path.
  unsetenv("HOME");
  EXPECT_EQ(settingsFile(), fs::path());
  // The environment belongs to the whole process, so later tests would see the changes. The checks
  // above are EXPECTs, which do not return early, so these two lines are reached even after a
  // failure.
  oldConfig ? setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  oldHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace zomp::sdl
