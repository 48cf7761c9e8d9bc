#pragma once
// The page's language. The page starts the program with the player's choice kept by the
// browser (`--lang ru|en`) or with the browser's languages (`--languages en-US,ru`), which the
// hosts' rule of host/common/language_choice.h reads; it switches by starting the program
// again in the other, which it does at once only where that loses nothing.
#include <optional>
#include <span>
#include <string>

#include "frame/language.h"
#include "frame/notices.h"

namespace zomp::web {

// The arguments the page gave the program; Russian, the game's name, without either.
Language pageLanguage(std::span<const std::string> arguments);

// Whether starting again loses nothing of the player's: no game in play, no score waiting for
// its name. No screen told means the program's start or a name just stored, and saved.
bool switchLosesNothing(std::optional<ShownScreen> shown);

}  // namespace zomp::web
