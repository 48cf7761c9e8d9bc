/*
 * Runs the game as a polling loop: each pass serves the lamp, mouse, wheel turn, flash, drop cycle
 * and keyboard in that order, the timed ones only when their deadline has passed. A step that ends
 * the game returns newGame, which cuts the pass short and makes runGame call startGame; quitting
 * instead sets quitRequested, read at the end of the pass. The board lives in globals and the rest
 * in one GameState owned by runGame, so startGame must reset both before the next pass.
 */
#include "game/run_game.h"

#include <utility>

#include "frame/graphics.h"
#include "frame/keyboard.h"
#include "frame/notices.h"
#include "frame/program_exit.h"
#include "frame/random.h"
#include "game/ball_movement.h"
#include "game/board_drawing.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/wheel_rotation.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"
#include "screens/help_screen.h"
#include "screens/high_score_table.h"
#include "screens/lose_screen.h"
#include "screens/menu.h"
#include "screens/top_ten.h"

namespace zomp {
namespace {

enum class PassEnd { goOn, newGame, quit };

constexpr std::uint8_t spaceKey = 32;
constexpr std::uint8_t escKey = 27;
constexpr int lampHundredths = 50;  // the lamp blinks every 0.50 s
constexpr int spawnToDropSeconds = 1;
// Columns 0 and 1 draw from twelve, folded onto the four colours, so the joker comes too;
// column 2 draws one of the three plain colours.
constexpr int colourDraws = 12;

PlayWatcher watcher;

void look(const GameState& state, PlayMoment moment) {
  // Calling an empty std::function throws, so the test is needed when no watcher is set.
  if (watcher) watcher(state, moment);
}

// Publishes the record while play runs and keeps the forced-end save registered; both end
// with runGame, however it is left.
class PlayScope {
 public:
  explicit PlayScope(const GameState& state) { setRunningGameState(&state); }
  ~PlayScope() {
    // The task holds a reference to runGame's state, so it must be gone before that state is. The
    // scope is declared after the state and is therefore destroyed first.
    setForcedEndTask(nullptr);
    setRunningGameState(nullptr);
  }
  // A copy's destructor would withdraw the record and the save while play still runs.
  PlayScope(const PlayScope&) = delete;
  PlayScope& operator=(const PlayScope&) = delete;
};

void offerScore(GameState& state) {
  insertScore(state.highScores, static_cast<std::uint16_t>(score));
}

// Reports the global score and level, so it must run before startGame resets them.
void endGame(GameEnd how) {
  tellGameEnded({score, level, how});
}

void startGame(GameState& state) {
  newGameReset(state);
  tellGameBegan();
  drawBoard(state);
  state.quitRequested = false;
  // The new-game reset leaves lampOn alone, so it is set here.
  lampOn = true;
  readClock(state.lampDeadline);
  advanceDeadline(0, lampHundredths, state.lampDeadline);
  readClock(state.dropDeadline);
  // Adds nothing to the clock reading, so the first balls appear without waiting out a drop
  // interval.
  advanceDeadline(0, 0, state.dropDeadline);
  tellScreenShown(ShownScreen::board);
  look(state, PlayMoment::gameStarted);
}

// Every choice ends the running game: true when a new one starts at once.
bool actOnMenuChoice(GameState& state) {
  switch (showMenu()) {
    case 1:
      endGame(GameEnd::newGameChosen);
      offerScore(state);
      return true;
    case 2:
      endGame(GameEnd::forTopTen);
      showTopTen(state.highScores);
      return true;
    case 3:
      endGame(GameEnd::forHelp);
      showHelpScreen();
      return true;
    default:
      endGame(GameEnd::quit);
      // The score is not offered here, because runGame offers it when the pass returns quit.
      state.quitRequested = true;
      return false;
  }
}

void serveLamp(GameState& state) {
  if (!deadlinePassed(state.lampDeadline)) return;
  advanceDeadline(0, lampHundredths, state.lampDeadline);
  lampOn = !lampOn;
  mouseHide();
  PutImage(lampX, lampY, lampImage[lampOn ? 0 : 1], copyPut);
  mouseShow();
}

// The four tests share one reading and do not exclude each other.
PassEnd serveMouse(GameState& state) {
  // While a wheel turns the mouse is not even read, so the menu button and the stores do not
  // answer either.
  if (!mouseButtonDown() || rotationLock) return PassEnd::goOn;
  mouseRead(state.mouseButtons, state.mouseX, state.mouseY);
  const int x = state.mouseX, y = state.mouseY;
  // The areas overlap: a click at x 430, y 240 lies in both the board (201 to 437) and the right
  // store (422 to 466), and passes both tests.
  if (pointInRect(state.boardRect, x, y)) startRotation(state, state.mouseButtons, state.mouseX);
  if (pointInRect(state.menuButtonRect, x, y) && actOnMenuChoice(state)) return PassEnd::newGame;
  if (pointInRect(state.leftStoreRect, x, y)) releaseLeftStore(state);
  if (pointInRect(state.rightStoreRect, x, y)) releaseRightStore(state);
  return PassEnd::goOn;
}

void dropIncomingBalls(GameState& state) {
  mouseHide();
  for (int column = 0; column < columnCount; ++column) eraseCell(ballX(column), incomingY);
  for (int column = 0; column < columnCount; ++column) {
    BallColour& incoming = columnCells[column][incomingCell];
    BallColour& top = state.wheels[column][topSlot];
    // A ball skips the queue only if nothing waits before it, the top slot is free and no wheel is
    // turning, whichever column that wheel is in.
    if (queueCount[column] == 0 && top == 0 && rotationPhase == 0) {
      top = incoming;
      incoming = 0;
      drawWheel(state, column);
    } else {
      ++queueCount[column];
      // The count is raised first, so the ball lands on top: with 2 queued it becomes 3 and the
      // ball goes into cell 2. There is room because spawnIncomingBalls ends the game at 8.
      columnCells[column][queueCount[column] - 1] = incoming;
      incoming = 0;
      drawQueue(column);
    }
  }
  mouseShow();
  // Sets the wait until the next balls appear. At level 1 that is 4 s, after the 1 s for which the
  // last ones were shown.
  advanceDeadline(dropSeconds, dropHundredths, state.dropDeadline);
  state.incomingShown = false;
}

// Returns true when the game is lost: a queue was full as the new balls appeared.
bool spawnIncomingBalls(GameState& state) {
  advanceDeadline(spawnToDropSeconds, 0, state.dropDeadline);
  // A draw of 7 gives 7 % 4 + 1 = 4, the joker; 4 gives 1. Each colour has three of the twelve
  // draws.
  columnCells[0][incomingCell] = static_cast<BallColour>(randomBelow(colourDraws) % jokerBall + 1);
  columnCells[1][incomingCell] = static_cast<BallColour>(randomBelow(colourDraws) % jokerBall + 1);
  columnCells[2][incomingCell] = static_cast<BallColour>(randomBelow(jokerBall - 1) + 1);
  mouseHide();
  for (int column = 0; column < columnCount; ++column) {
    PutImage(ballX(column), incomingY, ballImage[columnCells[column][incomingCell]], copyPut);
  }
  mouseShow();
  // Tested after drawing, so the balls that lose the game are still seen. incomingShown stays
  // false then, and nothing is dropped into the full queue.
  for (int column = 0; column < columnCount; ++column) {
    if (queueCount[column] == queueLength) return true;
  }
  state.incomingShown = true;
  return false;
}

// One deadline serves both halves of the cycle, and incomingShown tells which is due: dropping the
// balls on show or bringing new ones.
PassEnd serveDropCycle(GameState& state) {
  if (!deadlinePassed(state.dropDeadline)) return PassEnd::goOn;
  if (state.incomingShown) {
    dropIncomingBalls(state);
    return PassEnd::goOn;
  }
  if (!spawnIncomingBalls(state)) return PassEnd::goOn;
  endGame(GameEnd::lost);
  showLoseScreen();
  offerScore(state);
  return PassEnd::newGame;
}

PassEnd serveKeyboard(GameState& state) {
  // After quit was chosen with the mouse in this pass, a waiting key must not open the menu again
  // or empty the wheels.
  if (state.quitRequested || !keyAvailable()) return PassEnd::goOn;
  state.lastKey = readKey();
  if (state.lastKey == spaceKey) {
    clearWheels(state);
  } else if (state.lastKey == escKey && actOnMenuChoice(state)) {
    return PassEnd::newGame;
  }
  return PassEnd::goOn;
}

PassEnd playPass(GameState& state) {
  serveLamp(state);
  // Returning at once keeps the later steps from acting on a finished game before startGame has
  // reset it.
  if (serveMouse(state) == PassEnd::newGame) return PassEnd::newGame;
  look(state, PlayMoment::mouseServed);
  if (rotationPhase > 0 && deadlinePassed(state.rotationDeadline)) stepRotation(state);
  if (flashColumn > 0 && deadlinePassed(state.flashDeadline)) stepFlash(state);
  look(state, PlayMoment::rotationServed);
  if (serveDropCycle(state) == PassEnd::newGame) return PassEnd::newGame;
  look(state, PlayMoment::dropCycleServed);
  if (serveKeyboard(state) == PassEnd::newGame) return PassEnd::newGame;
  look(state, PlayMoment::passEnded);
  return state.quitRequested ? PassEnd::quit : PassEnd::goOn;
}

}  // namespace

void watchPlay(PlayWatcher newWatcher) {
  watcher = std::move(newWatcher);
}

void runGame() {
  GameState state;
  const PlayScope scope(state);
  while (keyAvailable()) readKey();
  loadHighScores(state.highScores);
  // A window closed or a signal still keeps the table as it stands.
  setForcedEndTask([&state] { saveHighScores(state.highScores); });
  SetFillStyle(solidFill, 0);
  SetColor(0);
  state.boardRect = boardArea;
  state.menuButtonRect = menuButtonArea;
  state.leftStoreRect = leftStoreArea;
  state.rightStoreRect = rightStoreArea;
  startGame(state);
  for (;;) {
    switch (playPass(state)) {
      case PassEnd::goOn: break;
      case PassEnd::newGame: startGame(state); break;
      case PassEnd::quit:
        // No reset has run since the quit, so score is still that of the game just ended. The
        // table is saved here because PlayScope only withdraws the forced-end task and does not
        // run it.
        offerScore(state);
        saveHighScores(state.highScores);
        return;
    }
  }
}

}  // namespace zomp
