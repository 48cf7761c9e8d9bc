#pragma once
// What the game tells its host as it goes: the screen that now shows, a game that begins or
// ends, a name stored in the table. One-way: the host learns where the game is instead of
// guessing it from the questions, and answers nothing; the game asks the same questions
// whoever listens.
#include <string_view>

namespace zomp {

// Each is told once it takes the player's input: keys typed before belong to the screen before.
enum class ShownScreen { title, board, menu, help, lose, topTen, nameEntry };

enum class GameEnd {
  lost,           // new balls came while a column was full
  newGameChosen,  // the menu's new game
  quit,           // the menu's quit
  forHelp,        // the menu's help: a new game follows it
  forTopTen,      // the menu's top ten: a new game follows it
};

struct GameResult {
  int score = 0;
  int level = 0;
  GameEnd how = GameEnd::lost;
};

// The game's side: each passes the notice to the attached host.
void tellScreenShown(ShownScreen screen);
void tellGameBegan();  // the board is set up anew; its first question is the game's first
void tellGameEnded(const GameResult& result);
void tellNameStored(int place, std::string_view name);  // place 1 to 10; code page 866

}  // namespace zomp
