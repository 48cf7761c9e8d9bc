#pragma once
// The games the window keeps by itself in the game's folder: the last one finished as
// last-game.zrp and the best one so far, by score, as best-game.zrp.
#include <ctime>
#include <filesystem>
#include <string>

#include "frame/language.h"

#include "host/replay/recording.h"

namespace zomp::replay {

inline constexpr const char* lastGameFile = "last-game.zrp";
inline constexpr const char* bestGameFile = "best-game.zrp";

// A game that ended with no point and no full column (a look at the menu, a quick quit) is
// no game worth keeping.
bool worthKeeping(const Recording& game, bool lost);

// A game not worth keeping leaves both files as they are. Problems are reported on the
// standard error and never stop play.
void keepGame(const Recording& game, bool lost, const std::filesystem::path& folder);

// The name a kept game is offered under: zomp-YYYY-MM-DD-SCORE-LANG.zrp, with the day it was
// kept (local time), its score and the language of its pictures (zomp-2027-01-04-1234-ru.zrp).
std::string sharedGameName(const std::tm& day, int score, Language language);

}  // namespace zomp::replay
