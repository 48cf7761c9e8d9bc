#include "host/script/script_host.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "frame/cp866.h"
#include "host/script/screen_files.h"
#include "host/script/state_json.h"

namespace zomp::script {
namespace {
constexpr long long dayMilliseconds = 24LL * 60 * 60 * 1000;
}

std::string clockText(long long milliseconds) {
  const long long t = milliseconds % dayMilliseconds;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld", t / 3600000, t / 60000 % 60,
                t / 1000 % 60, t / 10 % 100);
  return text;
}

ScriptHost::ScriptHost(std::vector<Command> commands, int startMilliseconds)
    : commands_(std::move(commands)), clock_(startMilliseconds), waitUntil_(startMilliseconds) {}

void ScriptHost::tick(int milliseconds) {
  clock_ += milliseconds;
  runDueCommands();
}

void ScriptHost::runDueCommands() {
  // The question that runs the last command is still answered; the next one ends the run.
  bool ranOne = false;
  while (clock_ >= waitUntil_) {
    if (next_ >= commands_.size()) {
      if (ranOne) return;
      throw ScriptFinished{};
    }
    ranOne = true;
    const Command& command = commands_[next_++];
    line_ = command.line;
    run(command);
  }
}

void ScriptHost::run(const Command& c) {
  switch (c.op) {
    case Op::wait: waitUntil_ = clock_ + c.milliseconds; break;
    case Op::press: mouse_ = {c.buttons, c.x, c.y}; break;
    case Op::release: mouse_.buttons = 0; break;
    case Op::move:
      mouse_.x = c.x;
      mouse_.y = c.y;
      break;
    case Op::key: keys_.insert(keys_.end(), c.codes.begin(), c.codes.end()); break;
    case Op::shot: writeScreenPng(screen, c.file); break;
    case Op::dump: writeScreenDump(screen, c.file); break;
    case Op::state: writeStateJson(c.file, clockText(clock_), cursorVisible_); break;
    case Op::end: throw ScriptFinished{};
  }
}

bool ScriptHost::keyWaiting() {
  tick(1);
  return !keys_.empty();
}

std::uint8_t ScriptHost::takeKey() {
  if (keys_.empty()) return 0;
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

MouseState ScriptHost::readMouse() {
  tick(1);
  MouseState answer = mouse_;
  answer.x = std::clamp(answer.x, 0, screenWidth - 1);
  answer.y = std::clamp(answer.y, 0, screenHeight - 1);
  return answer;
}

int ScriptHost::hundredthsSinceMidnight() {
  return static_cast<int>(clock_ % dayMilliseconds / 10);
}

void ScriptHost::delay(int milliseconds) {
  for (int i = 0; i < milliseconds; ++i) tick(1);
}

void ScriptHost::writeConsoleLine(std::string_view text) {
  std::cout << fromCp866(text) << '\n' << std::flush;
}

void ScriptHost::readConsoleLine() {
  for (;;) {
    tick(1);
    while (!keys_.empty()) {
      const std::uint8_t code = keys_.front();
      keys_.pop_front();
      if (code == 13) return;
    }
  }
}

}  // namespace zomp::script
