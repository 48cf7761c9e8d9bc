/*
 * Fills a JSON object with the game's variables. addGameState asks for the running game's record,
 * writes it when there is one, and adds the globals either way. Whoever reads the JSON should look
 * at inGame first, since the record's keys are not added without a running game.
 */
#include <vector>

#include "frame/cp866.h"
#include "game/game_state.h"
#include "host/script/state_json.h"

namespace zomp::script {
namespace {

nlohmann::json deadline(const Deadline& d) {
  return {d.minute, d.second, d.hundredth};
}
// The last two numbers are the right and bottom edges, not a width and a height.
nlohmann::json rect(const HitRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// N is deduced from the array, so a change of its size needs no change here.
template <typename T, std::size_t N>
nlohmann::json row(const T (&values)[N]) {
  nlohmann::json out = nlohmann::json::array();
  // The cast writes each element as a whole number whatever T is: a bool true becomes 1.
  for (const T& v : values) out.push_back(static_cast<int>(v));
  return out;
}

template <typename T, std::size_t R, std::size_t N>
nlohmann::json rows(const T (&values)[R][N]) {
  nlohmann::json out = nlohmann::json::array();
  // The outer array follows the first index, so values[2][1] stands at [2][1] in the JSON.
  for (const auto& r : values) out.push_back(row(r));
  return out;
}

void addRecord(nlohmann::json& state, const GameState& game) {
  nlohmann::json names = nlohmann::json::array();
  // nlohmann refuses to dump text that is not UTF-8, so the names go through fromCp866 first.
  for (const std::string& name : game.highScores.names) names.push_back(fromCp866(name));
  // Each inner pair starts with a string, so nlohmann makes an object of the braces, not an array.
  state["highScores"] = {
      {"names", names},
      {"scores", std::vector<int>(game.highScores.scores.begin(), game.highScores.scores.end())}};
  state["lampDeadline"] = deadline(game.lampDeadline);
  state["rotationDeadline"] = deadline(game.rotationDeadline);
  state["dropDeadline"] = deadline(game.dropDeadline);
  state["flashDeadline"] = deadline(game.flashDeadline);
  state["boardRect"] = rect(game.boardRect);
  state["leftStoreRect"] = rect(game.leftStoreRect);
  state["rightStoreRect"] = rect(game.rightStoreRect);
  state["menuButtonRect"] = rect(game.menuButtonRect);
  state["mouseButtons"] = game.mouseButtons;
  state["mouseX"] = game.mouseX;
  state["mouseY"] = game.mouseY;
  state["incomingShown"] = game.incomingShown;
  state["wheels"] = rows(game.wheels);
  state["lastKey"] = game.lastKey;
  state["quitRequested"] = game.quitRequested;
}

void addGlobals(nlohmann::json& state) {
  state["rotatingWheelX"] = rotatingWheelX;
  state["columnCells"] = rows(columnCells);
  state["queueCount"] = row(queueCount);
  state["leftStore"] = leftStore;
  state["rightStore"] = rightStore;
  state["rotationPhase"] = rotationPhase;
  state["rotatingColumn"] = rotatingColumn;
  state["rotationStep"] = rotationStep;
  state["flashColumn"] = flashColumn;
  state["flashPhase"] = flashPhase;
  state["flashColour"] = flashColour;
  state["score"] = score;
  state["level"] = level;
  state["levelPoints"] = levelPoints;
  state["dropSeconds"] = dropSeconds;
  state["dropHundredths"] = dropHundredths;
  state["rotationLock"] = rotationLock;
  state["lampOn"] = lampOn;
}

}  // namespace

// The record only while the game loop runs; the globals live from program load on.
void addGameState(nlohmann::json& state) {
  const GameState* game = runningGameState();
  state["inGame"] = game != nullptr;
  if (game) addRecord(state, *game);
  addGlobals(state);
}

}  // namespace zomp::script
