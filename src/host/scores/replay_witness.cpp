#include "host/scores/replay_witness.h"

namespace zomp::scores {

void ReplayWitness::gameEnded(const GameResult& result) {
  ended_ = true;
  result_ = result;
  endedAt_ = player ? player->questionsAsked() : 0;
}

std::uint8_t ReplayWitness::takeKey() {
  if (!naming_) throw RecordingOver{};
  naming_ = false;
  return enterKey;
}

void ReplayWitness::nameStored(int, std::string_view name) {
  // The name belongs to the game that ended last, once.
  if (!ended_) return;
  ended_ = false;
  named.push_back({result_.score, result_.level, std::string(name), endedAt_});
}

}  // namespace zomp::scores
