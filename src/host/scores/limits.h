#pragma once
// What a score server takes of a client, and what a replay may cost it.
#include <chrono>
#include <cstddef>

namespace zomp::scores {

// A recording as sent, compressed or not: a ten-minute game from the window is about 30 KB
// compressed, a long session of the scripted machine a few hundred.
inline constexpr std::size_t maxSentRecordingBytes = 1u << 20;

// A replay's budget unless the command line gives another: a ten-minute game replays in a
// few milliseconds, and the longest recording the reader takes in a few seconds.
inline constexpr std::chrono::milliseconds defaultReplayBudget{2000};

}  // namespace zomp::scores
