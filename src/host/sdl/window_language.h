#pragma once
// The language the window plays in: the one named with --lang, which the settings file then
// keeps for the next start; else the one it keeps; else the system's (the locale, or on
// Windows the display languages).
#include <filesystem>
#include <optional>
#include <string>

#include "frame/language.h"

namespace zomp::sdl {

struct ChosenLanguage {
  Language language;
  std::string notKept;  // why a named language could not be kept; empty if it was, or need not
};

// `settings` is the settings file (empty where no folder for it is known). A damaged file is
// neither read for the language nor written: the window reports it when it loads its settings.
ChosenLanguage windowLanguage(const std::optional<Language>& named,
                              const std::filesystem::path& settings, Language system);

}  // namespace zomp::sdl
