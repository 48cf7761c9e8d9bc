/*
 * Writes a game worth keeping as the last one and, where its score is higher, as the best one too.
 * The last is written first, so a failure there leaves the best untouched.
 */
#include "host/replay/kept_games.h"

#include <cstdio>
#include <iostream>

#include "frame/file_names.h"

namespace zomp::replay {

bool worthKeeping(const Recording& game, bool lost) {
  return game.footer.score > 0 || lost;
}

void keepGame(const Recording& game, bool lost, const std::filesystem::path& folder) {
  if (!worthKeeping(game, lost)) return;
  const std::string last = nameOf(folder / lastGameFile);
  const std::string best = nameOf(folder / bestGameFile);
  try {
    writeRecording(game, last);
    // Stays true when the best game cannot be read; an equal score, 1200 against 1200, leaves the
    // older one in place.
    bool better = true;
    try {
      better = game.footer.score > readRecording(best).footer.score;
    } catch (const RecordingError&) {
      // A missing or damaged best game gives way to this one.
    }
    if (better) writeRecording(game, best);
  } catch (const std::exception& error) {
    std::cerr << "zomp: the game's recording was not kept: " << error.what() << '\n';
  }
}

std::string sharedGameName(const std::tm& day, int score, Language language) {
  char name[64];
  // A tm counts years from 1900 and months from 0: 127 and 0 give 2027-01.
  std::snprintf(name, sizeof name, "zomp-%04d-%02d-%02d-%d-%s.zrp", day.tm_year + 1900,
                day.tm_mon + 1, day.tm_mday, score, language == Language::english ? "en" : "ru");
  return name;
}

}  // namespace zomp::replay
