// The scripted machine's timetable and script against its clock: what is due runs at the
// question where the clock reaches it, however the clock got there, in the order it was set.
#include "host/script/script_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/keyboard.h"
#include "host/script/script.h"
#include "input/mouse.h"

namespace zomp::script {
namespace {

TEST(ScriptedMachine, WhatIsDueRunsAtTheQuestionWhereTheClockReachesIt) {
  ScriptHost machine;
  const long long start = machine.clockMs;
  // Set late first, early last: the earliest counts whenever it was set.
  machine.keysAt(start + 50, {'c'});
  machine.keysAt(start + 5, {'a'});
  machine.mouseAt(start + 5, {1, 10, 20});
  machine.keysAt(start + 5, {'b'});
  std::vector<std::string> seen;  // when keys came, and which
  for (int question = 1; question <= 60; ++question) {
    if (keyAvailable()) {
      std::string keys = std::to_string(machine.clockMs - start) + ":";
      while (!machine.keys.empty()) keys += static_cast<char>(machine.takeKey());
      seen.push_back(keys);
    }
  }
  // Entries due at one moment run in the order they were set; the mouse's came with them.
  EXPECT_EQ(seen, (std::vector<std::string>{"5:ab", "50:c"}));
  EXPECT_EQ(machine.mouse.x, 10);

  // A clock moved on between questions runs everything it passed at the next question.
  machine.keysAt(machine.clockMs + 1000, {'d'});
  machine.keysAt(machine.clockMs + 2000, {'e'});
  EXPECT_FALSE(keyAvailable());
  machine.clockMs += 5000;
  EXPECT_TRUE(keyAvailable());
  EXPECT_EQ(readKey(), 'd');
  EXPECT_EQ(readKey(), 'e');
  // Moved back, an entry waits until the clock reaches it again: one millisecond a question.
  machine.keysAt(machine.clockMs + 10, {'f'});
  machine.clockMs -= 100;
  for (int question = 1; question < 110; ++question) EXPECT_FALSE(keyAvailable()) << question;
  EXPECT_TRUE(keyAvailable());
}

TEST(ScriptedMachine, AScriptsWaitsEndWhereTheyAddUp) {
  // The commands after a wait run at the question that reaches its end; the question after
  // the last command ends the run.
  ScriptHost machine(parseScript("key 65\nwait 0.010\nkey 66\nwait 0.005\nmove 7 8\n"), 1000);
  std::vector<long long> keysAt;
  try {
    for (;;) {
      if (keyAvailable()) {
        keysAt.push_back(machine.clockMs);
        machine.takeKey();
      }
    }
  } catch (const ScriptFinished&) {
  }
  EXPECT_EQ(keysAt, (std::vector<long long>{1001, 1011}));
  EXPECT_EQ(machine.clockMs, 1017);
  EXPECT_EQ(machine.mouse.x, 7);
}

TEST(ScriptedMachine, AProgramThatWaitsForEverIsStoppedAtThePollLimit) {
  ScriptHost machine;
  machine.pollLimit = 1000;
  machine.keysAt(machine.clockMs + 5000, {'x'});  // too late
  EXPECT_THROW(readKey(), PollLimitReached);
}

}  // namespace
}  // namespace zomp::script
