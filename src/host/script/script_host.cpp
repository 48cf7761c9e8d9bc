/*
 * Runs the scripted machine's timetable and script against its virtual clock. The header's tick()
 * moves the clock and calls runDue() once nextDue_ is reached; that runs timetable entries first,
 * then script commands up to the next wait, then works out the new nextDue_. Keys from either
 * source join one queue, which takeKey and readConsoleLine empty. The script's end leaves through
 * the program as the exception ScriptFinished.
 */
#include "host/script/script_host.h"

#include <algorithm>
#include <cstdio>

#include "frame/cp866.h"
#include "frame/standard_output.h"
#include "host/common/clock_text.h"
#include "host/common/state_json.h"
#include "host/script/screen_files.h"

namespace zomp::script {
namespace {
constexpr std::uint8_t enterKey = 13;
// Far more questions than any test's program asks before it returns.
constexpr long long testPollLimit = 50'000'000;
}  // namespace

ScriptHost::ScriptHost() : pollLimit(testPollLimit) {
  attachHost(*this);
}

ScriptHost::ScriptHost(Script script, long long startMilliseconds)
    : clockMs(startMilliseconds),
      echoConsole(true),
      scripted_(true),
      script_(std::move(script)),
      waitUntil_(startMilliseconds) {
  // Without this nextDue_ would keep its "never" value and tick() would not look at the script.
  // The first question moves the clock past the start and runs everything up to the first wait
  // that takes time.
  nextDue_ = waitUntil_;
  attachHost(*this);
}

void ScriptHost::mouseAt(long long atMs, MouseState state) {
  timetable_.push_back({atMs, [state](ScriptHost& h) { h.mouse = state; }});
  // Only ever moved earlier here, so a later entry cannot put off one already waiting; a moment
  // already past runs at the next tick.
  nextDue_ = std::min(nextDue_, atMs);
}

void ScriptHost::keysAt(long long atMs, std::vector<std::uint8_t> codes) {
  timetable_.push_back(
      {atMs, [codes](ScriptHost& h) { h.keys.insert(h.keys.end(), codes.begin(), codes.end()); }});
  nextDue_ = std::min(nextDue_, atMs);
}

void ScriptHost::setClock(int hour, int minute, int second, int hundredth) {
  // 12:00:01.50 gives 43,201,500.
  clockMs = ((hour * 60LL + minute) * 60 + second) * 1000 + hundredth * 10;
}

void ScriptHost::runDue() {
  runTimetable();
  if (scripted_) runDueCommands();
  // When the script has run out, waitUntil_ is not in the future, so the next tick comes back here
  // and ends the run.
  nextDue_ = scripted_ ? waitUntil_ : std::numeric_limits<long long>::max();
  for (const Timed& entry : timetable_) nextDue_ = std::min(nextDue_, entry.at);
}

void ScriptHost::runTimetable() {
  // Due entries run in the order they were scheduled.
  for (auto it = timetable_.begin(); it != timetable_.end();) {
    if (it->at <= clockMs) {
      // Moved out first, because erase destroys the entry that holds it.
      auto action = std::move(it->action);
      it = timetable_.erase(it);
      action(*this);
    } else {
      ++it;
    }
  }
}

void ScriptHost::runDueCommands() {
  // The question that runs the last command is still answered; the next one ends the run.
  bool ranOne = false;
  // Commands run back to back at one moment until a wait puts waitUntil_ ahead of the clock; "wait
  // 0" does not stop the loop.
  while (clockMs >= waitUntil_) {
    const std::optional<Command> command = script_.next();
    if (!command) {
      if (ranOne) return;
      throw ScriptFinished{};
    }
    ranOne = true;
    line_ = command->line;
    run(*command);
  }
}

void ScriptHost::run(const Command& c) {
  switch (c.op) {
    case Op::wait: waitUntil_ = clockMs + c.milliseconds; break;
    case Op::press: mouse = {c.buttons, c.x, c.y}; break;
    case Op::release: mouse.buttons = 0; break;
    case Op::move:
      mouse.x = c.x;
      mouse.y = c.y;
      break;
    case Op::key: keys.insert(keys.end(), c.codes.begin(), c.codes.end()); break;
    case Op::shot:
    case Op::dump:
    case Op::state: write(c); break;
    case Op::end: throw ScriptFinished{};
  }
}

void ScriptHost::write(const Command& c) {
  try {
    // The screen the program draws on: this machine's own, or that of a host around it.
    if (c.op == Op::shot) writeScreenPng(zomp::host().screen, c.file);
    if (c.op == Op::dump) writeScreenDump(zomp::host().screen, c.file);
    if (c.op == Op::state) {
      common::writeStateJson(c.file, common::clockText(clockMs), cursorVisible);
    }
  } catch (const std::runtime_error& error) {
    // Adds the script line to the writer's own message. ScriptFinished is no runtime_error, but
    // none is thrown inside this try.
    throw ScriptError("script line " + std::to_string(c.line) + ": " + error.what());
  }
}

std::string ScriptHost::startGraphics() {
  if (graphicsProblem.empty()) graphicsOn = true;
  return graphicsProblem;
}

std::uint8_t ScriptHost::takeKey() {
  // Does not tick, so taking a key costs no time; 0 stands for an empty queue.
  if (keys.empty()) return 0;
  const std::uint8_t code = keys.front();
  keys.pop_front();
  return code;
}

void ScriptHost::setCursorVisible(bool visible) {
  cursorVisible = visible;
  ++cursorCalls;
}

void ScriptHost::writeConsoleLine(std::string_view text) {
  console.emplace_back(text);
  if (echoConsole) writeStandardOutput(fromCp866(text) + '\n');
}

void ScriptHost::readConsoleLine() {
  ++consoleReads;
  // Only Enter, or an exception out of tick(), ends this loop. Keys before Enter are dropped, and
  // those after it stay queued for the next reader.
  for (;;) {
    tick();
    while (!keys.empty()) {
      const std::uint8_t code = keys.front();
      keys.pop_front();
      if (code == enterKey) return;
    }
  }
}

}  // namespace zomp::script
