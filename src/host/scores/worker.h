#pragma once
// A verifying worker: a process of its own that replays one recording after another, since
// the game keeps its state in the program's globals and a replay that crashes or hangs must
// cost this process only. It reads requests on its standard input and answers each on its
// standard output, resetting the program's state before every replay.
//
// A request is the recording's length in decimal digits, a line feed and the recording's
// bytes. An answer is one line of JSON: {"refusal":"…"} or
// {"language":"ru","games":[{"digest","name","score","level"}]}.
#include <string>
#include <vector>

#include "host/scores/picture_sets.h"
#include "host/scores/verification.h"

namespace zomp::scores {

// Serves requests until its input ends; returns the exit code.
int runWorker(const PictureSets& sets);

// The answer's line for a verdict, and back.
std::string answerLine(const Verdict& verdict);
Verdict verdictOf(const std::string& line);  // throws std::runtime_error when it is no answer

}  // namespace zomp::scores
