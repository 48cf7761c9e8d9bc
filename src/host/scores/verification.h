#pragma once
// A recording replayed headless, to learn the games it holds: each game that ended with a
// name typed for the table, its score, level and name as the replay gave them, never as the
// recording says. A recording is taken only when its replay ends as recorded.
#include <string>
#include <string_view>
#include <vector>

#include "host/scores/picture_sets.h"

namespace zomp::scores {

struct VerifiedGame {
  std::string digest;  // what makes the game this game: see gameDigest
  std::string name;    // UTF-8
  int score = 0;
  int level = 0;
};

struct Verdict {
  std::string refusal;  // why the recording is refused; empty when it is taken
  std::string language;
  std::vector<VerifiedGame> games;
};

// Replays `bytes` (a recording as stored, compressed or plain) with the set of pictures it
// was made with, in that set's language. Runs the program: the caller resets the program's state
// first.
Verdict verifyRecording(std::string_view bytes, const PictureSets& sets);

}  // namespace zomp::scores
