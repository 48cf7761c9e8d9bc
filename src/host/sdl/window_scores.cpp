/*
 * Settles the score server for this run and rewrites the settings only when the stored one
 * differs.
 */
#include "host/sdl/window_scores.h"

#include "host/sdl/window_settings.h"

namespace zomp::sdl {

ChosenScores windowScores(const std::optional<std::string>& named,
                          const std::filesystem::path& settings) {
  LoadedSettings loaded = loadSettings(settings);
  const bool usable = !settings.empty() && loaded.problem.empty();
  if (!named) return {usable ? loaded.settings.scores : std::nullopt, {}};
  ChosenScores chosen;
  // With "off" the url stays empty, so a stored address differs below and the save drops its line.
  if (*named != noScores) chosen.url = named;
  if (usable && loaded.settings.scores != chosen.url) {
    loaded.settings.scores = chosen.url;
    chosen.notKept = saveSettings(settings, loaded.settings);
  }
  return chosen;
}

}  // namespace zomp::sdl
