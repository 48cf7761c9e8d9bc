// Benchmark, by hand (make bench): how fast the scripted machine plays and replays, what
// recording costs on top of playing, and how long the game's thread spends on a game's end
// late in a long session; each beside its target and its figure from before the machine and
// the recorder were made fast. Those figures were measured with this same program built on the
// code of then, on the bench machine, in turns with the code of now: the median of three runs.
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench_measures.h"
#include "host/replay/kept_games.h"
#include "host/replay/player.h"
#include "host/replay/recorder.h"
#include "host/replay/wrapping_host.h"
#include "host/script/script.h"
#include "host/script/script_host.h"
#include "program/program_state.h"
#include "program/startup.h"
#include "replay/play_script.h"
#include "support/question_tap.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace zomp;
using Clock = std::chrono::steady_clock;

constexpr int rounds = 7;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Median, lowest and highest of a set of figures.
struct Spread {
  double median, low, high;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

void writeText(const std::string& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The program run once in this process on the scripted machine, as `zomp-script` runs it.
void runOnce(Host& attached) {
  attachHost(attached);
  try {
    runProgram();
  } catch (const script::ScriptFinished&) {
  }
}

replay::Recording recordInProcess(const std::vector<script::Command>& commands) {
  resetProgramState();
  script::ScriptHost machine(commands, script::defaultStartMilliseconds);
  machine.echoConsole = false;
  replay::Recorder recorder(machine);
  runOnce(recorder);
  return recorder.session();
}

// The notices of a game that begins, timed on their way through the recorder: there the
// recorder hands the game before over. The program draws on this host's screen, handed down
// at each question.
class GameEndTimer final : public testing::QuestionTap {
 public:
  explicit GameEndTimer(Host& recorder) : QuestionTap(recorder) {}
  std::vector<double> gameEnds;  // seconds on the game's thread

  void gameBegan() override {
    const auto start = Clock::now();
    QuestionTap::gameBegan();
    if (std::exchange(started_, true)) gameEnds.push_back(secondsSince(start));
  }

 private:
  bool started_ = false;
};

// A host between the program and the machine that only counts the questions on their way: the
// least that any host there does, a recorder included.
class QuestionCounter final : public replay::WrappingHost {
 public:
  explicit QuestionCounter(Host& inner) : WrappingHost(inner) {}
  std::uint64_t questions = 0;

  void pictureRowDrawn(int pixels) override {
    ++questions;
    inner_.pictureRowDrawn(pixels);
  }
  bool keyWaiting() override {
    ++questions;
    return inner_.keyWaiting();
  }
  std::uint8_t takeKey() override {
    ++questions;
    return inner_.takeKey();
  }
  MouseState readMouse() override {
    ++questions;
    return inner_.readMouse();
  }
  int hundredthsSinceMidnight() override {
    ++questions;
    return inner_.hundredthsSinceMidnight();
  }
  void delay(int milliseconds) override {
    ++questions;
    inner_.delay(milliseconds);
  }
  void readConsoleLine() override {
    ++questions;
    inner_.readConsoleLine();
  }
};

// Where a recorded hour's time goes: the hour played in this process, as zomp-script plays it,
// on the bare machine, through a host that only counts the questions, through the recorder,
// and through the recorder with the session written at the end.
void printRecordingBreakdown(const std::vector<script::Command>& hour) {
  enum Way { plain, counted, recorded, written, ways };
  const char* names[ways] = {
      "the scripted machine alone",
      "a host between that only counts the questions",
      "the recorder, the session not written",
      "the recorder, the session written (`--record`)",
  };
  std::vector<double> times[ways];
  for (int round = 0; round < rounds; ++round) {
    for (int way = plain; way < ways; ++way) {
      resetProgramState();
      script::ScriptHost machine(hour, script::defaultStartMilliseconds);
      machine.echoConsole = false;
      const auto start = Clock::now();
      if (way == plain) {
        runOnce(machine);
      } else if (way == counted) {
        QuestionCounter counter(machine);
        runOnce(counter);
      } else {
        replay::Recorder recorder(machine);
        runOnce(recorder);
        if (way == written) recorder.writeSession("breakdown.zrp");
      }
      times[way].push_back(secondsSince(start));
    }
  }
  std::printf("| an hour of play, in this process | time | against the machine alone |\n");
  std::printf("|---|---|---|\n");
  for (int way = plain; way < ways; ++way) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round)
      ratios.push_back(times[way][round] / times[plain][round]);
    const Spread t = spreadOf(times[way]), r = spreadOf(ratios);
    std::printf("| %s | %.1f ms | %.2f (%.2f–%.2f) |\n", names[way], t.median * 1e3, r.median,
                r.low, r.high);
  }
}

// Keeps this process, and the programs it starts, on one core.
void pinTo(int cpu) {
  cpu_set_t core;
  CPU_ZERO(&core);
  CPU_SET(cpu, &core);
  sched_setaffinity(0, sizeof core, &core);
}

// The quickest of the cores this process may run on, by a few milliseconds of arithmetic on
// each, the best of three tries.
int quickestCore() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  int best = sched_getcpu();
  double bestTime = 1e9;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    pinTo(cpu);
    for (int attempt = 0; attempt < 3; ++attempt) {
      const auto start = Clock::now();
      volatile std::uint32_t x = 1;
      for (int i = 0; i < 2'000'000; ++i) x = x * 1664525u + 1013904223u;
      const double time = secondsSince(start);
      if (time < bestTime) {
        bestTime = time;
        best = cpu;
      }
    }
  }
  return best;
}

void row(const char* target, const std::string& before, const std::string& now, const char* bar,
         bool met) {
  std::printf("| %s | %s | %s | %s, %s |\n", target, before.c_str(), now.c_str(), bar,
              met ? "met" : "not met");
}

std::string speedText(const Spread& s) {
  char text[96];
  std::snprintf(text, sizeof text, "%.0f× (%.0f–%.0f)", s.median, s.low, s.high);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // One part alone, when named (replay, script, window): for a profiler. "breakdown" prints
  // where a recorded hour's time goes, in a table of its own.
  const std::string only = argc > 1 ? argv[1] : "";
  const auto runs = [&](const char* part) { return only.empty() || only == part; };
  // Every round on one core, the programs it starts too: the cores of a shared machine run the
  // same code at speeds up to twice apart, and a ratio of two runs is only fair on one. The
  // quickest is taken, so that the figures do not depend on where the benchmark started.
  // "core" only prints that core's number, for the runs of other programs.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  const int core = quickestCore();
  pinTo(core);
  if (only == "core") {
    std::printf("%d\n", core);
    return 0;
  }
  testing::TempDir dir;
  dir.copyGameData();
  {
    // Better scores in every place: no name is asked, and the table stays as it is.
    std::string table;
    for (int place = 0; place < 10; ++place) table += "bob\r\n9000\r\n";
    writeText("best.dta", table);
  }
  const std::string script = "'" ZOMP_SCRIPT "'";
  writeText("hour.txt", bench::playScript(60));

  if (only == "breakdown") {
    printRecordingBreakdown(script::parseScript(bench::playScript(60)));
    return 0;
  }
  std::printf("| target | before | now | bar |\n|---|---|---|---|\n");

  if (runs("replay")) {
    // A 10-minute recording replayed in this process, as zomp-script --replay replays it.
    const replay::Recording recording = recordInProcess(script::parseScript(bench::playScript(10)));
    const double played = bench::playedSeconds(recording);
    std::vector<double> speeds;
    for (int round = 0; round < rounds; ++round) {
      resetProgramState();
      script::ScriptHost machine({}, replay::clockAtEnd(recording) * 10LL);
      machine.echoConsole = false;
      replay::Player player(recording, machine, replay::Player::Pace::fast);
      const auto start = Clock::now();
      runOnce(player);
      speeds.push_back(played / secondsSince(start));
    }
    const Spread s = spreadOf(speeds);
    row("10 min of scripted play replayed, in this process", "9,700×", speedText(s), "≥ 50,000×",
        s.median >= 50'000);
  }

  if (runs("script")) {
    // Before any other program is started: the peak taken is the largest of them all.
    writeText("day.txt", bench::playScript(24 * 60));
    bench::secondsOf(script + " day.txt > /dev/null 2>&1");
    rusage used{};
    getrusage(RUSAGE_CHILDREN, &used);
    char now[64];
    std::snprintf(now, sizeof now, "%.1f MB", static_cast<double>(used.ru_maxrss) / 1000);
    row("the peak memory of `zomp-script` playing a 24-hour script (5.4 MB; one run)", "173 MB",
        now, "≤ 64 MiB for a 16 MiB script", used.ru_maxrss * 1024 <= 64 << 20);
  }

  std::vector<double> plain, recorded;
  for (int round = 0; round < rounds && runs("script"); ++round) {
    plain.push_back(bench::secondsOf(script + " hour.txt > /dev/null 2>&1"));
    recorded.push_back(bench::secondsOf(script + " --record hour.zrp hour.txt > /dev/null 2>&1"));
  }
  if (runs("script")) {
    const double played = bench::playedSeconds(replay::readRecording("hour.zrp"));
    std::vector<double> speeds;
    for (const double s : plain) speeds.push_back(played / s);
    const Spread s = spreadOf(speeds);
    row("an hour of play through `zomp-script`, the whole process", "8,000×", speedText(s),
        "≥ 50,000×", s.median >= 50'000);
  }
  if (runs("script")) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) ratios.push_back(recorded[round] / plain[round]);
    const Spread s = spreadOf(ratios);
    char now[96];
    std::snprintf(now, sizeof now, "%.2f (%.2f–%.2f)", s.median, s.low, s.high);
    row("`--record` against a plain run of that hour", "2.15", now, "≤ 1.2", s.median <= 1.2);
  }

  if (runs("window")) {
    // On every core, as the window runs: the thread that keeps finished games runs beside the
    // game's thread, which is the one timed.
    sched_setaffinity(0, sizeof allowed, &allowed);
    // Three hours of window-like play, each finished game kept as the window keeps it.
    resetProgramState();
    fs::create_directory("kept");
    script::ScriptHost machine(script::parseScript(bench::windowLikeScript(180)),
                               script::defaultStartMilliseconds);
    machine.echoConsole = false;
    std::vector<double> lateEnds;
    {
      replay::Recorder recorder(machine);
      recorder.onGameEnded(
          [folder = fs::absolute("kept")](const replay::Recording& game, bool lost, bool) {
            replay::keepGame(game, lost, folder);
          });
      GameEndTimer timer(recorder);
      runOnce(timer);
      recorder.finish();
      // The last hour's game ends: the session is longest there.
      const std::size_t n = timer.gameEnds.size();
      lateEnds.assign(timer.gameEnds.begin() + static_cast<std::ptrdiff_t>(n - n / 3),
                      timer.gameEnds.end());
    }
    const char* target = "a game's end in the third hour of a window session, on the game's thread";
    const char* before = "130 ms (up to 240 ms)";
    if (lateEnds.empty()) {
      row(target, before, "(no game ended)", "≤ 5 ms", false);
    } else {
      const Spread s = spreadOf(lateEnds);
      char now[96];
      std::snprintf(now, sizeof now, "%.2f ms (%.2f–%.2f), %zu ends", s.median * 1e3, s.low * 1e3,
                    s.high * 1e3, lateEnds.size());
      row(target, before, now, "≤ 5 ms", s.high <= 0.005);
    }
  }
  return 0;
}
