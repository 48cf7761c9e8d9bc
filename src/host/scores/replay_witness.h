#pragma once
// The host under a verifying replay: it shows nothing and answers nothing, since the player
// answers every question from the recording, and it hears the game's notices, so that the
// games that ended and the names stored in the table come from the replay itself.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/host.h"
#include "host/replay/player.h"
#include "host/replay/wrapping_host.h"

namespace zomp::scores {

// Thrown at the first question the player hands down: the recording is over.
struct RecordingOver {};

// The key that ends the name entry.
inline constexpr std::uint8_t enterKey = 13;

// A game that ended and whose player typed a name for the table.
struct NamedGame {
  int score = 0;
  int level = 0;
  std::string name;           // code page 866, as the game stores it
  std::uint64_t endedAt = 0;  // the question at which the game told its end
};

class ReplayWitness final : public Host, public replay::ReadsDrawnScreen {
 public:
  // The player whose questions are counted; set once it is made.
  const replay::Player* player = nullptr;
  std::vector<NamedGame> named;

  std::string startGraphics() override { return {}; }
  void stopGraphics() override {}
  void pictureRowDrawn(int) override { throw RecordingOver{}; }
  bool keyWaiting() override { throw RecordingOver{}; }
  // A kept game ends as the key that ends its name entry is taken: the next question is
  // the next game's. That key is Enter, whatever the player typed before it.
  std::uint8_t takeKey() override;
  void resetMouse() override {}
  void setCursorVisible(bool) override {}
  MouseState readMouse() override { throw RecordingOver{}; }
  int hundredthsSinceMidnight() override { throw RecordingOver{}; }
  void delay(int) override { throw RecordingOver{}; }
  void clearConsole() override {}
  void writeConsoleLine(std::string_view) override {}
  void readConsoleLine() override { throw RecordingOver{}; }

  void screenShown(ShownScreen shown) override { naming_ = shown == ShownScreen::nameEntry; }
  void gameBegan() override { ended_ = naming_ = false; }
  void gameEnded(const GameResult& result) override;
  void nameStored(int place, std::string_view name) override;

 private:
  bool ended_ = false;
  bool naming_ = false;  // the name entry takes the keys
  GameResult result_{};
  std::uint64_t endedAt_ = 0;
};

}  // namespace zomp::scores
