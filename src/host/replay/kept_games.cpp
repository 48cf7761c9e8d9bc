/*
 * Writes a finished game's recording as the last game and, when its score beats the stored best,
 * as the best game too.
 */
#include "host/replay/kept_games.h"

#include <iostream>

#include "frame/file_names.h"

namespace zomp::replay {

void keepGame(const Recording& game, bool lost, const std::filesystem::path& folder) {
  if (game.footer.score <= 0 && !lost) return;
  const std::string last = nameOf(folder / lastGameFile);
  const std::string best = nameOf(folder / bestGameFile);
  try {
    // Comes first, so a failure here skips the best game as well.
    writeRecording(game, last);
    bool better = true;
    try {
      // An equal score leaves the older best game in place.
      better = game.footer.score > readRecording(best).footer.score;
    } catch (const RecordingError&) {
      // A missing or damaged best game gives way to this one.
    }
    if (better) writeRecording(game, best);
  } catch (const std::exception& error) {
    std::cerr << "zomp: the game's recording was not kept: " << error.what() << '\n';
  }
}

}  // namespace zomp::replay
