// Recordings played back on the scripted machine: the committed ones against their footers,
// fresh ones against the run that made them, and the games the recorder finds in a session.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "frame/file_size_signal.h"
#include "game/board_variables.h"
#include "host/common/clock_text.h"
#include "host/replay/kept_games.h"
#include "host/replay/player.h"
#include "host/replay/recorder.h"
#include "host/replay/replay_folder.h"
#include "host/script/script_host.h"
#include "plain_pictures.h"
#include "play_script.h"
#include "program/startup.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/question_tap.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp::replay {

using testing::menuItem;
using testing::point;
using testing::startButton;
using testing::wheel;
namespace {

namespace fs = std::filesystem;
using zomp::testing::fileBytes;
using zomp::testing::readState;
using zomp::testing::runScript;
using zomp::testing::TempDir;

class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copyGameData();
    testing::writePlainPictures(dir.path());
    // Every place holds 100 points: a game with fewer asks no name.
    std::ofstream out(dir.path() / "best.dta", std::ios::binary);
    for (int place = 0; place < 10; ++place) out << "bob\r\n100\r\n";
    out.close();
    table = fileBytes(dir.path() / "best.dta");
  }
  // A table unlike the one the recordings carry, so that a replay writing it would show.
  void writeOtherTable() {
    std::ofstream out(dir.path() / "best.dta", std::ios::binary);
    for (int place = 0; place < 10; ++place) out << "ann\r\n" << 900 - place << "\r\n";
    out.close();
    table = fileBytes(dir.path() / "best.dta");
  }
  TempDir dir;
  std::string table;
};

TEST_F(ReplayRun, EveryCommittedRecordingEndsAsItsFooterSays) {
  writeOtherTable();
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZOMP_REPLAY_FIXTURES)) {
    if (entry.path().extension() != ".zrp") continue;
    ++count;
    const auto result = runScript("", "--replay '" + entry.path().string() + "'");
    EXPECT_EQ(result.exitCode, 0)
        << entry.path().filename() << ": " << result.err
        << "(after a change of the pictures or of play, tests/replay/fixtures/make-fixtures "
           "records them anew)";
    EXPECT_NE(result.err.find("the replay matches its recording"), std::string::npos);
  }
  EXPECT_GE(count, 3);
  EXPECT_EQ(fileBytes(dir.path() / "best.dta"), table) << "a replay wrote the player's table";
}

// Between the program and the player: passes every call on, looks at the stores at each
// question, as any host may, and hears how games end.
class FixtureWatch : public Host {
 public:
  explicit FixtureWatch(Host& inner) : inner_(inner) {}
  bool lost = false, leftStoreUsed = false, rightStoreUsed = false;

  std::string startGraphics() override { return pass().startGraphics(); }
  void stopGraphics() override { pass().stopGraphics(); }
  void pictureRowDrawn(int pixels) override { look().pictureRowDrawn(pixels); }
  bool keyWaiting() override { return look().keyWaiting(); }
  std::uint8_t takeKey() override { return look().takeKey(); }
  void resetMouse() override { pass().resetMouse(); }
  void setCursorVisible(bool visible) override { pass().setCursorVisible(visible); }
  MouseState readMouse() override { return look().readMouse(); }
  int hundredthsSinceMidnight() override { return look().hundredthsSinceMidnight(); }
  void delay(int milliseconds) override { look().delay(milliseconds); }
  void clearConsole() override { pass().clearConsole(); }
  void writeConsoleLine(std::string_view text) override { pass().writeConsoleLine(text); }
  void readConsoleLine() override { look().readConsoleLine(); }
  void gameEnded(const GameResult& result) override {
    lost = lost || result.how == GameEnd::lost;
    pass().gameEnded(result);
  }

 private:
  Host& pass() {
    if (inner_.screen.version != screen.version) inner_.screen = screen;
    return inner_;
  }
  Host& look() {
    leftStoreUsed = leftStoreUsed || leftStore != 0;
    rightStoreUsed = rightStoreUsed || rightStore != 0;
    return pass();
  }
  Host& inner_;
};

TEST_F(ReplayRun, TheCommittedRecordingsAreTheGamesTheirNamesSay) {
  const auto watch = [](const Recording& recording) {
    script::ScriptHost machine({}, clockAtEnd(recording) * 10);
    Player player(recording, machine, Player::Pace::fast);
    FixtureWatch seen(player);
    attachHost(seen);
    try {
      runProgram();
      player.programEnded();
    } catch (const script::ScriptFinished&) {
    }
    return std::array{seen.lost, seen.leftStoreUsed && seen.rightStoreUsed};
  };
  const auto fixture = [](const char* name) {
    return readRecording(std::string(ZOMP_REPLAY_FIXTURES) + "/" + name);
  };
  const auto keyTaken = [](const Recording& r, int code) {
    return std::any_of(r.events.begin(), r.events.end(),
                       [&](const Event& e) { return e.kind == Kind::key && e.value == code; });
  };
  const auto clocks = [](const Recording& r) {
    std::vector<int> times{r.startClock};
    for (const Event& e : r.events) {
      if (e.kind == Kind::clock) times.push_back(e.value);
    }
    return times;
  };

  EXPECT_TRUE(watch(fixture("lost-game.zrp"))[0]) << "no column filled up";

  const Recording space = fixture("space-and-stores.zrp");
  const auto [spaceLost, storesUsed] = watch(space);
  EXPECT_TRUE(keyTaken(space, 32)) << "no Space";
  EXPECT_TRUE(storesUsed) << "a store stayed empty";
  EXPECT_FALSE(spaceLost) << "the game that quits from the menu was lost";

  const int oneOClock = 13 * 60 * 60 * 100;
  const std::vector<int> times = clocks(fixture("across-the-hour.zrp"));
  EXPECT_LT(times.front(), oneOClock);
  EXPECT_GT(times.back(), oneOClock) << common::clockText(times.back() * 10LL);
}

TEST_F(ReplayRun, AFooterThatDoesNotHoldEndsWithThreeAndSaysWhy) {
  Recording r = readRecording(std::string(ZOMP_REPLAY_FIXTURES) + "/across-the-hour.zrp");
  const struct {
    void (*change)(Recording&);
    std::string says;
  } cases[] = {
      {[](Recording& r) { r.footer.score += 1; }, "score 17, recorded 18"},
      {[](Recording& r) { r.footer.level = 2; }, "level 1, recorded 2"},
      {[](Recording& r) { r.footer.screen ^= 1; }, "the screen differs"},
      {[](Recording& r) { r.footer.end = End::exit; }, "the replayed one asks on"},
      // A click that lands elsewhere: the game goes another way.
      {[](Recording& r) {
         for (Event& e : r.events) {
           if (e.kind == Kind::mouse && e.value == 2) e.value = 1;
         }
       },
       "the replay does not match its recording"},
  };
  for (const auto& c : cases) {
    Recording changed = r;
    c.change(changed);
    writeRecording(changed, "changed.zrp");
    const auto result = runScript("", "--replay changed.zrp");
    EXPECT_EQ(result.exitCode, 3) << c.says << ": " << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

TEST_F(ReplayRun, OtherPicturesOrADamagedFileStopTheReplayBeforeItStarts) {
  const std::string fixture = std::string(ZOMP_REPLAY_FIXTURES) + "/lost-game.zrp";
  std::string packed = fileBytes(fixture);
  std::ofstream("cut.zrp", std::ios::binary) << packed.substr(0, packed.size() / 2);
  auto result = runScript("", "--replay cut.zrp");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("cut.zrp: line "), std::string::npos) << result.err;
  // Neither is read, and the pipe is not waited on.
  fs::create_directory("folder.zrp");
  ASSERT_EQ(::mkfifo("pipe.zrp", 0600), 0);
  for (const std::string name : {"folder.zrp", "pipe.zrp"}) {
    result = runScript("", "--replay " + name);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("cannot read " + name), std::string::npos) << result.err;
  }

  std::ofstream("zomp.dta", std::ios::binary | std::ios::app) << 'x';
  result = runScript("", "--replay '" + fixture + "'");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("other pictures"), std::string::npos) << result.err;
}

// A replay's folder that cannot be set up is refused, and nothing of it stays behind.
TEST_F(ReplayRun, AReplayFolderWhoseTableCannotBeWrittenIsRefusedAndRemoved) {
  const Recording r = readRecording(std::string(ZOMP_REPLAY_FIXTURES) + "/lost-game.zrp");
  ASSERT_TRUE(r.table && !r.table->empty());
  fs::create_directory("temporary");
  const char* const oldTemporary = std::getenv("TMPDIR");
  const std::string keptTemporary = oldTemporary ? oldTemporary : "";
  ::setenv("TMPDIR", fs::absolute("temporary").c_str(), 1);
  // No file may grow, as on a full disk: the table is the first thing written.
  ignoreFileSizeSignal();
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit none = before;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
  std::string error;
  try {
    ReplayFolder folder(r);
  } catch (const RecordingError& e) {
    error = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  if (oldTemporary) {
    ::setenv("TMPDIR", keptTemporary.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_NE(error.find("the replay's table"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty("temporary"));
  EXPECT_EQ(fs::current_path(), dir.path());
}

TEST_F(ReplayRun, AReplayEndsInTheStateTheRecordingEndedInAndTheScriptGoesOn) {
  const std::string play = "wait 0.5\nclick 1 " + point(startButton) + "\nwait 3\nclick 1 " +
                           point(wheel(0)) + "\nwait 1\nclick 2 " + point(wheel(1)) +
                           "\nwait 4\nclick 1 " + point(wheel(2)) +
                           "\nwait 0.3\nkey 32\nwait 2\nstate recorded.json\ndump recorded.dump\n";
  ASSERT_EQ(runScript(play, "--clock 23:59:58 --record game.zrp").exitCode, 0);
  const auto result = runScript(
      "state replayed.json\ndump replayed.dump\nwait 5\n"
      "state later.json\n",
      "--replay game.zrp");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto recorded = readState("recorded.json"), replayed = readState("replayed.json");
  EXPECT_TRUE(recorded["inGame"].get<bool>());
  recorded.erase("clock");
  replayed.erase("clock");
  EXPECT_EQ(recorded, replayed);
  EXPECT_EQ(fileBytes("recorded.dump"), fileBytes("replayed.dump"));
  // The script's machine takes over: the game plays on, the drop cycle with it.
  EXPECT_NE(readState("later.json")["columnCells"], replayed["columnCells"]);
}

TEST_F(ReplayRun, ARunStoppedByAFailingCommandKeepsItsRecording) {
  const auto stopped = runScript("wait 0.5\nclick 1 " + point(startButton) + "\nwait 3\nclick 1 " +
                                     point(wheel(0)) + "\nwait 1\nshot no/such/folder.png\n",
                                 "--record game.zrp");
  ASSERT_EQ(stopped.exitCode, 2) << stopped.err;
  ASSERT_TRUE(fs::exists("game.zrp")) << stopped.err;
  const auto replayed = runScript("", "--replay game.zrp");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_NE(replayed.err.find("the replay matches its recording"), std::string::npos)
      << replayed.err;
}

// A game lost, a second one left by the menu's "new game", a third quit from the menu.
const std::string threeGames =
    "wait 0.5\nclick 1 " + point(startButton) +
    "\nwait 100\nkey 13\nwait 2\nclick 1 300 300\nwait 2\n"
    "click 1 " +
    point(wheel(0)) + "\nwait 1\nclick 2 " + point(wheel(1)) + "\nwait 1\nclick 1 " +
    point(wheel(2)) + "\nwait 1\nclick 1 " + point(wheel(0)) + "\nwait 1\nclick 1 " +
    point(wheel(1)) + "\nwait 1\nclick 2 " + point(wheel(2)) +
    "\nwait 3\nkey 27\nwait 1\nclick 1 " + point(menuItem(1)) +
    "\nwait 3\nkey 27\nwait 1\nclick 1 " + point(menuItem(4)) + "\nwait 2\n";

// The recorder in this process, on the scripted machine: the games it finds in a session.
struct FoundGame {
  Recording recording;
  bool lost;
  bool named;
};

// Around the recorder: the question, counted as the recorder counts them, at which each
// game-begins notice came. The program draws on this host's screen, handed down at each question.
class BeginningsSeen final : public testing::QuestionTap {
 public:
  explicit BeginningsSeen(Host& recorder) : QuestionTap(recorder) {}
  std::vector<std::uint64_t> asked;  // the questions asked before each beginning

  void gameBegan() override {
    asked.push_back(questions_);
    QuestionTap::gameBegan();
  }

 private:
  void questionAsked() override { ++questions_; }
  std::uint64_t questions_ = 0;
};

std::vector<FoundGame> gamesOf(const std::string& script, Recording* session = nullptr,
                               std::vector<std::uint64_t>* beginnings = nullptr) {
  script::ScriptHost machine(script::parseScript(script), 12 * 3600 * 1000);
  Recorder recorder(machine);
  std::vector<FoundGame> games;
  recorder.onGameEnded([&](const Recording& r, bool lost, bool named) {
    games.push_back({r, lost, named});
  });
  BeginningsSeen seen(recorder);
  attachHost(seen);
  try {
    runProgram();
  } catch (const script::ScriptFinished&) {
  }
  recorder.finish();
  if (beginnings) *beginnings = seen.asked;
  if (session) {
    *session = recorder.session();
    // Written from the recorder's own blocks, it is the same recording.
    recorder.writeSession("session.zrp");
    EXPECT_EQ(toText(readRecording("session.zrp")), toText(*session));
  }
  return games;
}

void expectReplays(const Recording& recording) {
  script::ScriptHost machine({}, clockAtEnd(recording) * 10);
  Player player(recording, machine, Player::Pace::fast);
  attachHost(player);
  try {
    runProgram();
    player.programEnded();
  } catch (const script::ScriptFinished&) {
    EXPECT_TRUE(player.handedOver());
  } catch (const ReplayMismatch& error) {
    ADD_FAILURE() << error.what();
  }
}

TEST_F(ReplayRun, TheRecorderFindsEachGameOfASessionAndEachReplaysOnItsOwn) {
  Recording session;
  std::vector<std::uint64_t> beginnings;
  const auto games = gamesOf(threeGames, &session, &beginnings);
  ASSERT_EQ(games.size(), 3u);
  ASSERT_EQ(beginnings.size(), 3u);
  for (std::size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE("game " + std::to_string(i + 1));
    // A kept game begins at the first question after its board is set up ...
    EXPECT_EQ(games[i].recording.from, beginnings[i] + 1);
    // ... and the one before it ends as the last question before that set-up is asked.
    if (i > 0) {
      EXPECT_EQ(games[i - 1].recording.footer.questions, beginnings[i] - 1);
    }
  }
  EXPECT_TRUE(games[0].lost);
  EXPECT_FALSE(games[1].lost);
  // The lost game scored nothing: no name was asked for.
  EXPECT_FALSE(games[0].named || games[1].named || games[2].named);
  EXPECT_EQ(games[0].recording.footer.end, End::asked);
  EXPECT_EQ(games[2].recording.footer.end, End::exit);
  EXPECT_LT(games[0].recording.from, games[1].recording.from);
  EXPECT_LT(games[1].recording.from, games[2].recording.from);
  EXPECT_LT(games[1].recording.footer.questions, games[2].recording.from);
  EXPECT_EQ(session.footer.questions, games[2].recording.footer.questions);
  for (const FoundGame& game : games) expectReplays(game.recording);
  expectReplays(session);

  // Kept as the window keeps them: the lost game; the two without a point are no games.
  for (const FoundGame& game : games) keepGame(game.recording, game.lost, dir.path());
  EXPECT_EQ(readRecording(lastGameFile).from, games[0].recording.from);
  EXPECT_EQ(fileBytes(lastGameFile), fileBytes(bestGameFile));
  const auto result = runScript("", std::string("--replay ") + lastGameFile);
  EXPECT_EQ(result.exitCode, 0) << result.err;

  // The quit game's recording ends the program itself, before any line of a script.
  writeRecording(games[2].recording, "quit.zrp");
  const auto quit = runScript("wait 1\n", "--replay quit.zrp");
  EXPECT_EQ(quit.exitCode, 0) << quit.err;
  EXPECT_NE(quit.err.find("the program ended with exit code 0 during the replay, clock "),
            std::string::npos)
      << quit.err;
}

TEST_F(ReplayRun, AGameIsHandedOverAsNamedOnlyWhenANameWasTypedForIt) {
  // A game that scores, lost, and named for an empty table; the next one begun and left.
  std::filesystem::remove(dir.path() / "best.dta");
  std::string script = "wait 0.5\nclick 1 " + point(startButton) + "\n";
  for (int i = 0; i < 20; ++i) {
    script +=
        "click " + std::string(i % 3 == 1 ? "2 " : "1 ") + point(wheel(i % 3)) + "\nwait 0.6\n";
  }
  script += "wait 100\nkey 13\nwait 2\nkey 65\nkey 66\nkey 13\nwait 2\n";
  const auto games = gamesOf(script);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_TRUE(games[0].lost);
  EXPECT_GT(games[0].recording.footer.score, 0);
  EXPECT_TRUE(games[0].named);
  EXPECT_FALSE(games[1].named);
}

TEST_F(ReplayRun, GamesAreHandedOverOffThePlaysThreadInTheOrderTheyEnded) {
  // Each game is handed over more slowly than play goes on, so that later games wait for the
  // earlier ones while the session's events keep growing under them.
  struct Handed {
    Recording recording;
    std::thread::id thread;
  };
  std::mutex handing;
  std::vector<Handed> handed;
  const auto hand = [&](const Recording& r, bool, bool) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const std::lock_guard<std::mutex> lock(handing);
    handed.push_back({r, std::this_thread::get_id()});
  };
  const auto play = [&](bool finish) {
    handed.clear();
    script::ScriptHost machine(script::parseScript(threeGames), 12 * 3600 * 1000);
    Recording session;
    {
      Recorder recorder(machine);
      recorder.onGameEnded(hand);
      attachHost(recorder);
      try {
        runProgram();
      } catch (const script::ScriptFinished&) {
      }
      if (finish) {
        recorder.finish();
        // finish() returns once every game is handed over, the last one too.
        const std::lock_guard<std::mutex> lock(handing);
        EXPECT_EQ(handed.size(), 3u);
      }
      session = recorder.session();
    }
    return session;
  };

  const Recording session = play(true);
  ASSERT_EQ(handed.size(), 3u);
  for (std::size_t i = 0; i < handed.size(); ++i) {
    SCOPED_TRACE("game " + std::to_string(i + 1));
    const Recording& game = handed[i].recording;
    EXPECT_NE(handed[i].thread, std::this_thread::get_id());
    if (i > 0) {
      EXPECT_LT(handed[i - 1].recording.from, game.from);
    }
    // The session's events up to the game's end, untouched by what came after.
    ASSERT_LE(game.events.size(), session.events.size());
    for (std::size_t e = 0; e < game.events.size(); ++e) {
      ASSERT_EQ(game.events[e].question, session.events[e].question) << e;
      ASSERT_EQ(game.events[e].kind, session.events[e].kind) << e;
      ASSERT_EQ(game.events[e].value, session.events[e].value) << e;
    }
    if (!game.events.empty()) {
      EXPECT_LE(game.events.back().question, game.footer.questions);
    }
    EXPECT_TRUE(session.events.size() == game.events.size() ||
                session.events[game.events.size()].question > game.footer.questions);
  }
  expectReplays(handed[1].recording);

  // Without finish(), the games that ended in play are handed over all the same, before the
  // recorder is gone.
  play(false);
  EXPECT_EQ(handed.size(), 2u);
}

TEST_F(ReplayRun, ARecordingStopsAtItsCapAndTheGamesEndedBeforeItStayKept) {
  // Minutes of play, game after game, that pass a small cap.
  const std::string script = bench::windowLikeScript(8);
  const std::size_t cap = 400u << 10;
  const std::size_t uncapped = gamesOf(script).size();
  std::vector<FoundGame> games;
  ::testing::internal::CaptureStderr();
  {
    script::ScriptHost machine(script::parseScript(script), 12 * 3600 * 1000);
    machine.echoConsole = false;
    Recorder recorder(machine, cap);
    recorder.onGameEnded([&](const Recording& r, bool lost, bool named) {
      games.push_back({r, lost, named});
    });
    attachHost(recorder);
    try {
      runProgram();
    } catch (const script::ScriptFinished&) {
    }
    recorder.finish();
    EXPECT_TRUE(recorder.full());
    EXPECT_THROW(recorder.session(), std::runtime_error);
    EXPECT_THROW(recorder.writeSession("session.zrp"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists("session.zrp"));
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("reached the most a recording holds at clock 12:"), std::string::npos)
      << said;
  EXPECT_NE(said.find("play goes on unrecorded"), std::string::npos) << said;
  // The games that ended before the cap were handed over whole, those after it not at all.
  ASSERT_GE(games.size(), 1u);
  EXPECT_LT(games.size(), uncapped);
  for (const FoundGame& game : games) EXPECT_LE(toText(game.recording).size(), cap);
  expectReplays(games.back().recording);
}

TEST_F(ReplayRun, SpaceEmptyingTheBoardEarlyIsNoNewGame) {
  // Twice in the first seconds, while the next drop is a few seconds ahead, then a new game
  // from the menu: two games, each replaying on its own.
  const auto games =
      gamesOf("wait 0.5\nclick 1 " + point(startButton) +
              "\nwait 1.5\nkey 32\nwait 0.5\nkey 32\nwait 3\nkey 27\nwait 1\nclick 1 " +
              point(menuItem(1)) + "\nwait 5\n");
  ASSERT_EQ(games.size(), 2u);
  for (const FoundGame& game : games) expectReplays(game.recording);
}

TEST_F(ReplayRun, APaceMarkIsWrittenOnceTheUnaskedClockHasMovedFiveHundredths) {
  script::ScriptHost machine;
  const long long start = machine.clockMs;
  Recorder recorder(machine);
  const auto paceMarks = [&] {
    std::vector<int> marks;
    for (const Event& event : recorder.session().events) {
      if (event.kind == Kind::pace) marks.push_back(event.value);
    }
    return marks;
  };
  const int at = static_cast<int>(start / 10);
  // The mouse read with the clock moved on, never asked: 4 hundredths are no mark, 5 are one;
  // the next is counted from it, and so is one back the other way.
  const struct {
    int moved;  // hundredths since the start
    std::vector<int> marks;
  } steps[] = {
      {4, {}},
      {5, {at + 5}},
      {9, {at + 5}},
      {10, {at + 5, at + 10}},
      {6, {at + 5, at + 10}},
      {5, {at + 5, at + 10, at + 5}},
  };
  for (const auto& step : steps) {
    machine.clockMs = start + 10LL * step.moved;
    recorder.readMouse();
    EXPECT_EQ(paceMarks(), step.marks) << "moved " << step.moved;
  }
  // Asked, the clock is an answer and no mark; the marks count from it.
  machine.clockMs = start + 200;
  recorder.hundredthsSinceMidnight();
  machine.clockMs = start + 240;
  recorder.readMouse();
  EXPECT_EQ(paceMarks().size(), 3u);
  machine.clockMs = start + 250;
  recorder.readMouse();
  EXPECT_EQ(paceMarks().size(), 4u);
  // As the reader takes them back.
  writeRecording(recorder.session(), "marks.zrp");
  EXPECT_EQ(readRecording("marks.zrp").events.size(), recorder.session().events.size());
}

TEST_F(ReplayRun, AScriptsDumpsShowTheProgramsScreenWhetherItIsRecordedOrNot) {
  const std::string script = "wait 0.5\ndump title.dump\nclick 1 " + point(startButton) +
                             "\nwait 1\nclick 1 " + point(wheel(0)) +
                             "\nwait 0.15\ndump turning.dump\nwait 2\ndump board.dump\n";
  ASSERT_EQ(runScript(script).exitCode, 0);
  const std::string names[] = {"title.dump", "turning.dump", "board.dump"};
  std::vector<std::string> plain;
  for (const std::string& name : names) plain.push_back(fileBytes(name));
  EXPECT_NE(plain[0], plain[1]);
  EXPECT_NE(plain[1], plain[2]);
  ASSERT_EQ(runScript(script, "--record game.zrp").exitCode, 0);
  for (std::size_t i = 0; i < plain.size(); ++i)
    EXPECT_EQ(fileBytes(names[i]), plain[i]) << names[i];
  // After a replay, the script's dump shows the replayed screen.
  ASSERT_EQ(runScript("dump replayed.dump\n", "--replay game.zrp").exitCode, 0);
  EXPECT_EQ(fileBytes("replayed.dump"), plain[2]);
}

TEST_F(ReplayRun, TheLastGameIsAlwaysKeptAndTheBestOnlyWhenItScoresHigher) {
  Recording game = readRecording(std::string(ZOMP_REPLAY_FIXTURES) + "/lost-game.zrp");
  const auto keep = [&](int score, bool lost) {
    game.footer.score = score;
    keepGame(game, lost, dir.path());
  };
  const auto scoreIn = [&](const char* file) {
    return readRecording((dir.path() / file).string()).footer.score;
  };
  keep(5, false);
  EXPECT_EQ(scoreIn(lastGameFile), 5);
  EXPECT_EQ(scoreIn(bestGameFile), 5);
  keep(3, true);
  EXPECT_EQ(scoreIn(lastGameFile), 3);
  EXPECT_EQ(scoreIn(bestGameFile), 5);
  keep(0, false);  // a look at the menu: no game
  EXPECT_EQ(scoreIn(lastGameFile), 3);
  keep(0, true);  // a game lost without a point is a game
  EXPECT_EQ(scoreIn(lastGameFile), 0);
  keep(9, false);
  EXPECT_EQ(scoreIn(bestGameFile), 9);
  std::ofstream(dir.path() / bestGameFile) << "damaged";
  keep(1, false);
  EXPECT_EQ(scoreIn(bestGameFile), 1);
  // A named pipe in its place neither holds up play nor stays.
  fs::remove(dir.path() / bestGameFile);
  ASSERT_EQ(::mkfifo((dir.path() / bestGameFile).c_str(), 0600), 0);
  keep(2, false);
  EXPECT_EQ(scoreIn(bestGameFile), 2);
  EXPECT_EQ(zomp::testing::temporariesIn(dir.path()), std::set<std::string>{});
}

}  // namespace
}  // namespace zomp::replay
