// The whole program in this process on the scripted machine: the fuzzer chooses the start
// clock and the player's input (presses on the places that matter or anywhere, releases,
// keys, waits), and the invariants of play are checked after every step of every pass and,
// as far as they hold at every instant, at every question to the machine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "frame/host.h"
#include "fuzz_directory.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "host/script/script_host.h"
#include "program/program_state.h"
#include "program/startup.h"
#include "soak/play_checks.h"

namespace {

using zomp::script::Command;
using zomp::script::Op;

struct Place {
  int left, top, width, height;
};

// The title's start, the wheels, the stores, the menu button, the menu's four items, the
// head on the title, anywhere.
constexpr Place places[] = {
    {351, 261, 49, 49}, {202, 205, 235, 71}, {153, 224, 38, 32}, {423, 224, 43, 32},
    {86, 401, 29, 29},  {83, 258, 30, 36},   {83, 295, 30, 33},  {83, 329, 30, 33},
    {83, 363, 30, 34},  {261, 171, 59, 59},  {0, 0, 640, 480},
};

Command command(Op op, int milliseconds = 0, int buttons = 0, int x = 0, int y = 0) {
  Command c;
  c.op = op;
  c.milliseconds = milliseconds;
  c.buttons = buttons;
  c.x = x;
  c.y = y;
  return c;
}

// Four bytes a command; the waits add up to at most two minutes of the machine's clock.
std::vector<Command> commandsFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<Command> commands;
  long long waited = 0;
  for (std::size_t i = 0; i + 4 <= size && waited < 120'000; i += 4) {
    const std::uint8_t kind = data[i] % 8, a = data[i + 1], b = data[i + 2], c = data[i + 3];
    switch (kind) {
      case 0:
      case 1: {
        const int milliseconds = kind == 0 ? a * 4 : (a << 8 | b) % 60'000;
        commands.push_back(command(Op::wait, milliseconds));
        waited += milliseconds;
        break;
      }
      case 2:
      case 3: {
        const Place& p = places[a % std::size(places)];
        const int buttons = kind == 2 ? 1 + b % 3 : b % 8;
        commands.push_back(command(Op::press, 0, buttons, p.left + c * p.width / 256,
                                   p.top + (b ^ c) * p.height / 256));
        break;
      }
      case 4: commands.push_back(command(Op::release)); break;
      case 5:
      case 6: {
        Command key = command(Op::key);
        static constexpr std::uint8_t common[] = {32, 27, 13, 8, 'A', 0x8F, 0, 75};
        key.codes.push_back(kind == 5 ? common[a % 8] : a);
        commands.push_back(key);
        break;
      }
      default: commands.push_back(command(Op::wait, 10)); break;
    }
  }
  return commands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static const bool ready = (zomp::fuzz::enterFuzzDirectory(true), true);
  (void)ready;
  std::filesystem::remove("best.dta");  // every run starts from an empty table
  const int start = ((data[0] % 24 * 60 + data[1] % 60) * 60 + data[2] % 60) * 1000;
  zomp::resetProgramState();
  zomp::script::ScriptHost machine(commandsFrom(data + 3, size - 3), start);
  machine.echoConsole = false;
  zomp::soak::PlayChecker checker;
  auto broken = [](const zomp::soak::PlayFailure& failure) {
    std::fprintf(stderr, "play: %s\n", failure.what());
    std::abort();
  };
  zomp::watchPlay([&](const zomp::GameState& state, zomp::PlayMoment moment) {
    try {
      checker.look(state, moment);
    } catch (const zomp::soak::PlayFailure& failure) {
      broken(failure);
    }
  });
  // And at every question to the machine, screens included, once play has begun.
  machine.onPoll = [&](zomp::script::ScriptHost&) {
    try {
      checker.lookAtQuestion();
    } catch (const zomp::soak::PlayFailure& failure) {
      broken(failure);
    }
  };
  try {
    const int code = zomp::runProgram();
    if (code != 0) {
      std::fprintf(stderr, "play: the program ended with exit code %d\n", code);
      std::abort();
    }
  } catch (const zomp::script::ScriptFinished&) {
  }
  zomp::watchPlay(nullptr);
  // What an input played, when asked: to see that the seeds reach the board.
  if (std::getenv("ZOMP_FUZZ_REPORT") != nullptr) {
    std::fprintf(stderr, "play: %lld games, %lld checks, level %d, %lld balls sorted\n",
                 checker.games(), checker.checks(), checker.deepestLevel(),
                 checker.ledger().sorted);
  }
  return 0;
}
