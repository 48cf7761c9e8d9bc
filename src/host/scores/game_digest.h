#pragma once
// What makes a game this game and no other, as 64 hex digits (SHA-256): the pictures, the
// clock and the table it began from, and every answer the program was given up to the
// question at which the game ended. Pace marks, which a fast replay ignores, and whatever a
// recording holds after the game (its footer, later games) are left out, so the game has one
// digest however it is sent: as a kept game or within a session.
#include <cstdint>
#include <string>

#include "host/replay/recording.h"

namespace zomp::scores {

std::string gameDigest(const replay::Recording& recording, std::uint64_t endedAt);

}  // namespace zomp::scores
