// Recordings as files that come from outside and go back out: a recording never writes
// through a planted link, a file that no session could make is refused before it costs memory
// or time, and a replay's temporary folder goes whatever ends the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "gzip_pieces.h"
#include "host/replay/kept_games.h"
#include "host/replay/recording.h"
#include "plain_pictures.h"
#include "reader_error.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp::replay {

using testing::menuItem;
using testing::point;
using testing::startButton;
namespace {

namespace fs = std::filesystem;
using zomp::testing::fileBytes;
using zomp::testing::runScript;

// A short game: the start button, then the first balls fall for a while.
const std::string shortGame = "wait 0.5\nclick 1 " + point(startButton) + "\nwait 20\n";
// The same, quit through the menu, with a name for the table, which is saved before the end.
const std::string quitGame = "wait 0.5\nclick 1 " + point(startButton) +
                             "\nwait 0.5\nkey 27\nwait 0.2\nclick 1 " + point(menuItem(4)) +
                             "\nwait 0.5\ntype Ann\nkey 13\nwait 0.5\n";

class RecordingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copyGameData();
    testing::writePlainPictures(dir.path());
  }
  // A recording of `script`, made here.
  std::string record(const std::string& script, const std::string& file = "good.zrp") {
    const auto made = runScript(script, "--record " + file);
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return file;
  }
  zomp::testing::TempDir dir;
};

// The environment of one run, as it was before afterwards.
class Environment {
 public:
  Environment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Environment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// `head`, then `piece` over and over to `total` bytes, compressed without the whole in memory.
std::string gzippedRepeat(const std::string& head, const std::string& piece, std::size_t total) {
  std::string block;
  while (block.size() < (1u << 20)) block += piece;
  GzipPieces packed;
  packed.add(head);
  for (std::size_t fed = head.size(); fed < total; fed += block.size()) packed.add(block);
  return packed.finish();
}

// zomp-script replaying `recording` and then a script that waits for days: it runs until it is
// stopped.
pid_t startEndlessReplay(const std::string& recording) {
  if (!fs::exists("long.script")) {
    std::ofstream script("long.script");
    for (int i = 0; i < 5000; ++i) script << "wait 3600\n";
  }
  const pid_t child = ::fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stderr);
    ::execl(ZOMP_SCRIPT, ZOMP_SCRIPT, "--replay", recording.c_str(), "long.script", nullptr);
    ::_exit(127);
  }
  return child;
}

TEST_F(RecordingFiles, ALinkAtTheTemporarysNameIsNeverWrittenThrough) {
  fs::create_directory("outside");
  std::ofstream("outside/victim") << "victim";
  fs::create_directory("games");
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "a hard link" : "a symbolic link");
    fs::remove("games/out.zrp");
    const std::string planted = zomp::testing::plantedTemporary("games/out.zrp");
    fs::remove(planted);
    if (hard) {
      fs::create_hard_link("outside/victim", planted);
    } else {
      fs::create_symlink("../outside/victim", planted);
    }
    record(shortGame, "games/out.zrp");
    EXPECT_EQ(fileBytes("outside/victim"), "victim");
    EXPECT_TRUE(fs::exists(fs::symlink_status(planted)));  // not the game's: left as it is
    EXPECT_EQ(readRecording("games/out.zrp").footer.end, End::asked);
  }
}

// The games the window keeps by itself are written the same way.
TEST_F(RecordingFiles, AKeptGameNeverWritesThroughALinkAtItsTemporarysName) {
  const Recording game = readRecording(record(shortGame));
  fs::create_directory("outside");
  std::ofstream("outside/victim") << "victim";
  fs::create_directory("games");
  const std::string lastLink = zomp::testing::plantedTemporary("games/last-game.zrp");
  const std::string bestLink = zomp::testing::plantedTemporary("games/best-game.zrp");
  fs::create_symlink("../outside/victim", lastLink);
  fs::create_hard_link("outside/victim", bestLink);
  Recording scored = game;
  scored.footer.score = 4;
  keepGame(scored, false, dir.path() / "games");
  EXPECT_EQ(fileBytes("outside/victim"), "victim");
  EXPECT_EQ(readRecording("games/last-game.zrp").footer.score, 4);
  EXPECT_EQ(readRecording("games/best-game.zrp").footer.score, 4);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator("games")) {
    left.insert(entry.path().filename().string());
  }
  EXPECT_EQ(left, (std::set<std::string>{"best-game.zrp", "last-game.zrp",
                                         fs::path(lastLink).filename().string(),
                                         fs::path(bestLink).filename().string()}));
}

// The name a kept game is offered under on the page: the day it was kept, its score, its
// pictures' language.
TEST(SharedGameName, NamesTheDayTheScoreAndTheLanguage) {
  const struct {
    int year, month, day, score;
    Language language;
    const char* name;
  } cases[] = {
      {2027, 1, 4, 1234, Language::russian, "zomp-2027-01-04-1234-ru.zrp"},
      {2026, 12, 31, 0, Language::english, "zomp-2026-12-31-0-en.zrp"},
      {2030, 10, 9, 17, Language::english, "zomp-2030-10-09-17-en.zrp"},
  };
  for (const auto& c : cases) {
    std::tm day{};
    day.tm_year = c.year - 1900;
    day.tm_mon = c.month - 1;
    day.tm_mday = c.day;
    EXPECT_EQ(sharedGameName(day, c.score, c.language), c.name);
  }
}

TEST_F(RecordingFiles, NothingLargerThanASessionMakesIsRead) {
  {
    SCOPED_TRACE("a plain file past the cap, refused before a byte is read");
    std::ofstream("huge.zrp");
    fs::resize_file("huge.zrp", std::uintmax_t{3} << 30);
    try {
      readRecording("huge.zrp");
      ADD_FAILURE() << "read";
    } catch (const RecordingError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot read huge.zrp: it is larger than 64 MiB");
    }
  }
  {
    SCOPED_TRACE("a gzip bomb of zeros stops at its first line");
    const std::string bomb = gzippedRepeat("", std::string(4096, '\0'), std::size_t{256} << 20);
    EXPECT_LT(bomb.size(), 1u << 20);
    EXPECT_NE(errorOf(bomb).find("line 1: the line is longer than"), std::string::npos)
        << errorOf(bomb);
  }
  {
    SCOPED_TRACE("a gzip bomb of events inflates no further than the cap");
    const std::string head =
        "zomp-replay 1 1.1.0\nclock 12:00:00.00\npictures 0000000000000000\n"
        "table none\nfrom 1\nevents 16777216\n";
    const std::string bomb = gzippedRepeat(head, "1w0\n1w1\n1t1\n", maxRecordingBytes + (1u << 20));
    EXPECT_NE(errorOf(bomb).find("the recording inflates beyond 64 MiB"), std::string::npos)
        << errorOf(bomb);
  }
}

// A file is its text compressed in one go at the recorder's level, with the header of a Unix
// system, however many pieces the writer took it in: every system writes the same bytes, and a
// recording that does not compress to a few KB still comes out whole.
TEST_F(RecordingFiles, AFileIsItsTextCompressedInOneGo) {
  Recording r;
  r.gameVersion = "1.1.0";
  r.table = std::string("bob\r\n9000\r\n");
  std::uint32_t seed = 1;
  for (std::uint64_t q = 1; q <= 200'000; ++q) {
    seed = seed * 1664525u + 1013904223u;  // the pointer all over the screen: no two lines alike
    if (q % 64 == 0) {                     // the clock moves as it does while a host asks
      r.events.push_back({q, Kind::clock, static_cast<int>(q / 64)});
      continue;
    }
    r.events.push_back({q, Kind::mouse, static_cast<int>(seed >> 29),
                        static_cast<int>(seed >> 8) % 640, static_cast<int>(seed >> 19) % 480});
  }
  r.footer = {200'000, End::exit, 0, 1, 0, ""};
  writeRecording(r, "pieces.zrp");
  const std::string file = fileBytes("pieces.zrp");
  ASSERT_GT(file.size(), std::size_t{1} << 18);

  const std::string text = toText(r);
  z_stream s{};
  ASSERT_EQ(deflateInit2(&s, 3, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  gz_header header{};
  header.os = 3;
  deflateSetHeader(&s, &header);
  std::string once(deflateBound(&s, static_cast<uLong>(text.size())), '\0');
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  s.avail_in = static_cast<uInt>(text.size());
  s.next_out = reinterpret_cast<Bytef*>(once.data());
  s.avail_out = static_cast<uInt>(once.size());
  ASSERT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
  once.resize(s.total_out);
  deflateEnd(&s);
  EXPECT_TRUE(file == once) << "the file differs from its text compressed in one go";
  EXPECT_EQ(toText(readRecording("pieces.zrp")), text);
}

TEST_F(RecordingFiles, ARecordingLargerThanAReaderTakesIsNotWritten) {
  Recording r;
  r.gameVersion = "1.1.0";
  r.footer.state = "{\"x\":\"" + std::string(maxRecordingBytes, 'a') + "\"}";
  try {
    writeRecording(r, "too-long.zrp");
    ADD_FAILURE() << "written";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("larger than 64 MiB"), std::string::npos);
  }
  // Neither the recording nor a temporary of it is left.
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string().rfind("too-long.zrp", 0), 0u) << entry.path();
  }
}

// The footer's count and every step must fit what a recorder writes: a replay of a damaged
// file must not spin through trillions of questions.
TEST_F(RecordingFiles, AQuestionCountPastWhatTheEventsAllowIsRefused) {
  const std::string text = toText(readRecording(record(shortGame)));
  const std::size_t end = text.find("\nend ") + 5;
  const std::string count = text.substr(end, text.find(' ', end) - end);
  const auto withCount = [&](const std::string& n) {
    return text.substr(0, end) + n + text.substr(end + count.size());
  };
  EXPECT_EQ(errorOf(withCount(count)), "no error");
  const std::string error = errorOf(withCount("281474976710656"));
  EXPECT_NE(error.find("the footer ends at question 281474976710656"), std::string::npos) << error;
  EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  const std::size_t firstEvent = text.find('\n', text.find("\nevents ") + 1) + 1;
  const std::string bigStep = text.substr(0, firstEvent) + "70000" +
                              text.substr(text.find_first_not_of("0123456789", firstEvent));
  EXPECT_NE(
      errorOf(bigStep).find("line 7: a step of 70000 questions is more than a recording makes"),
      std::string::npos)
      << errorOf(bigStep);
}

TEST_F(RecordingFiles, AKeptGameThatCannotBeReplacedSaysWhy) {
  const Recording game = readRecording(record(shortGame));
  fs::create_directory(bestGameFile);
  ::testing::internal::CaptureStderr();
  Recording scored = game;
  scored.footer.score = 3;
  keepGame(scored, false, dir.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Is a directory"), std::string::npos) << err;
  EXPECT_EQ(err.find("Success"), std::string::npos) << err;
  EXPECT_EQ(readRecording(lastGameFile).footer.score, 3);
  EXPECT_TRUE(fs::is_directory(bestGameFile));
  EXPECT_FALSE(fs::exists(std::string(bestGameFile) + ".tmp"));
}

TEST_F(RecordingFiles, AnUnusableTemporaryFolderIsAClearErrorWithCodeTwo) {
  const std::string good = record(shortGame);
  std::ofstream("a-file");
  for (const std::string& tmp : {std::string("/nonexistent"), (dir.path() / "a-file").string()}) {
    SCOPED_TRACE(tmp);
    Environment environment("TMPDIR", tmp);
    const auto result = runScript("", "--replay " + good);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("cannot make a folder for the replay: the temporary folder (TMPDIR=" +
                              tmp + ") is unusable"),
              std::string::npos)
        << result.err;
  }
}

// As for mkstemp and the shell's tools, an empty TMPDIR is one not set: the replay runs in /tmp.
TEST_F(RecordingFiles, AnEmptyTmpdirIsOneNotSet) {
  const std::string good = record(shortGame);
  Environment environment("TMPDIR", std::string());
  const auto result = runScript("", "--replay " + good);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("the replay matches its recording"), std::string::npos) << result.err;
}

// The table of a replayed game that quit cannot be saved in the replay's folder: that run
// proves nothing, and says so instead of claiming that the replay matches.
TEST_F(RecordingFiles, AReplayWhoseFolderTakesNoSaveDoesNotClaimAMatch) {
  if (std::system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is missing";
  const std::string good = record(quitGame);
  const std::string command = "strace -f -qq -o /dev/null -e inject=fsync:error=ENOSPC '" +
                              std::string(ZOMP_SCRIPT) + "' --replay " + good +
                              " > run.out 2> run.err";
  const int status = std::system(command.c_str());
  const std::string err = fileBytes("run.err");
  if (err.find("ptrace") != std::string::npos) GTEST_SKIP() << "strace may not trace here";
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << err;
  EXPECT_NE(err.find("Runtime error 101"), std::string::npos) << err;
  EXPECT_NE(err.find("the replay could not run to its end"), std::string::npos) << err;
  EXPECT_EQ(err.find("the replay matches its recording"), std::string::npos) << err;
}

TEST_F(RecordingFiles, AStoppedReplayRemovesItsFolder) {
  const std::string good = record(shortGame);
  fs::create_directory("tmp");
  Environment environment("TMPDIR", (dir.path() / "tmp").string());
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const pid_t child = startEndlessReplay(good);
    ASSERT_GE(child, 0);
    // Signalled once its folder is there, and so its handlers.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fs::is_empty("tmp") && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(fs::is_empty("tmp"));
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_TRUE(fs::is_empty("tmp"));
  }
}

// A replay killed by kill -9 leaves its folder under the temporary folder; the next replay
// removes it, and only it: a replay still running keeps its own, and nothing that is not a
// replay's folder of this user is touched.
TEST_F(RecordingFiles, AReplayRemovesTheFoldersOfKilledReplaysAndNothingElse) {
  const std::string good = record(shortGame);
  fs::create_directory("tmp");
  Environment environment("TMPDIR", (dir.path() / "tmp").string());
  const auto entries = [] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("tmp")) names.insert(entry.path().string());
    return names;
  };
  // A replay that runs on, and the folder it made.
  const auto startReplay = [&](pid_t& child) {
    const std::set<std::string> before = entries();
    child = startEndlessReplay(good);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (entries() == before && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string made;
    for (const std::string& name : entries()) {
      if (!before.count(name)) made = name;
    }
    return made;
  };
  pid_t killed = -1, living = -1;
  const std::string killedFolder = startReplay(killed);
  ASSERT_FALSE(killedFolder.empty());
  ::kill(killed, SIGKILL);
  ::waitpid(killed, nullptr, 0);
  ASSERT_TRUE(fs::is_directory(killedFolder)) << "kill -9 leaves the folder";
  const std::string livingFolder = startReplay(living);
  ASSERT_FALSE(livingFolder.empty());
  // What the game did not make: names of another pattern, a file, a link to a folder, and a
  // folder of another user.
  fs::create_directory("elsewhere");
  fs::create_directories("tmp/zomp-replay-short/inside");
  fs::create_directory("tmp/zomp-replay-Abc!23");
  std::ofstream("tmp/zomp-replay-File01");
  fs::create_directory_symlink(dir.path() / "elsewhere", "tmp/zomp-replay-Link01");
  std::set<std::string> strangers = entries();
  strangers.erase(killedFolder);
  strangers.erase(livingFolder);
  if (::geteuid() == 0) {
    fs::create_directory("tmp/zomp-replay-Other1");
    ASSERT_EQ(::chown("tmp/zomp-replay-Other1", 65534, 65534), 0);
    strangers.insert("tmp/zomp-replay-Other1");
  }

  const auto result = runScript("", "--replay " + good);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_FALSE(fs::exists(killedFolder));
  EXPECT_TRUE(fs::is_directory(livingFolder)) << "a running replay's folder was removed";
  std::set<std::string> left = entries();
  left.erase(livingFolder);
  EXPECT_EQ(left, strangers);
  EXPECT_TRUE(fs::is_directory("elsewhere"));
  ::kill(living, SIGTERM);
  ::waitpid(living, nullptr, 0);
  EXPECT_FALSE(fs::exists(livingFolder));
}

}  // namespace
}  // namespace zomp::replay
