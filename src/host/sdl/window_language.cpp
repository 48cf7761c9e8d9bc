/*
 * Loads the whole settings file, changes only its language and writes all of it back, so the other
 * settings survive. A failed write is reported in notKept, and the named language still applies to
 * this run.
 */
#include "host/sdl/window_language.h"

#include "host/sdl/window_settings.h"

namespace zomp::sdl {

ChosenLanguage windowLanguage(const std::optional<Language>& named,
                              const std::filesystem::path& settings, Language system) {
  LoadedSettings loaded = loadSettings(settings);
  const bool usable = !settings.empty() && loaded.problem.empty();
  if (named) {
    ChosenLanguage chosen{*named, {}};
    if (usable && loaded.settings.language != named) {
      loaded.settings.language = named;
      chosen.notKept = saveSettings(settings, loaded.settings);
    }
    return chosen;
  }
  if (usable && loaded.settings.language) return {*loaded.settings.language, {}};
  return {system, {}};
}

}  // namespace zomp::sdl
