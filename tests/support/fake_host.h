#pragma once
// The tests' machine is the scripted machine without a script: a virtual clock that moves
// 1 ms at every keyboard or mouse question and through delays, a key queue, a mouse that
// follows a timetable, and a record of what the program asked of it.
#include "host/script/script_host.h"

namespace zomp::testing {

using FakeHost = script::ScriptHost;
using script::PollLimitReached;

}  // namespace zomp::testing
