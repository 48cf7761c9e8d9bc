#pragma once
// The window's sending of its games to a score server, off the game's thread: each game
// handed over is first kept in the folder of unsent games (one .zrp each, written as a kept
// file), then sent with every game that waits there, oldest first. A game the server took or
// refused leaves the folder; while the server cannot be reached the games stay, and go when
// the next game is handed over or the next sender starts. Each answer is told in a few words.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/online/server_address.h"

namespace zomp::online {

// The most games that wait in the folder: past it a new game is not kept for later.
inline constexpr std::size_t maxUnsentGames = 100;

class GameSender {
 public:
  // Called on the sender's thread with each answer in words: "sent: place 3: АБ, 1234
  // points, level 5", "refused: …", "not sent yet: …". Never called once the sender is gone.
  using Told = std::function<void(const std::string& words)>;

  // Starts sending what waits in `unsent` at once.
  GameSender(ServerAddress server, std::filesystem::path unsent, Told told);
  // Keeps every game handed over in the folder, and waits a few seconds at most for the one
  // on its way: one still unanswered then stays in the folder for the next start.
  ~GameSender();
  GameSender(const GameSender&) = delete;
  GameSender& operator=(const GameSender&) = delete;

  // A recording's bytes (packed, as a .zrp file holds them); returns at once.
  void send(std::string recording);
  // Waits until every game handed over has been kept and tried (for tests).
  void waitUntilIdle();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace zomp::online
