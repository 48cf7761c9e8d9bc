#pragma once
// The score server the window sends its games to: the one named with --scores, which the
// settings file then keeps for the next start ("off" forgets it); else the one it keeps; else
// none, and no game is sent.
#include <filesystem>
#include <optional>
#include <string>

namespace zomp::sdl {

inline constexpr const char* noScores = "off";

struct ChosenScores {
  std::optional<std::string> url;  // none: the games are sent nowhere
  std::string notKept;  // why a named server could not be kept; empty if it was, or need not
};

// `named` is a score server's address or noScores, `settings` the settings file (empty where
// no folder for it is known). A damaged file is neither read nor written.
ChosenScores windowScores(const std::optional<std::string>& named,
                          const std::filesystem::path& settings);

}  // namespace zomp::sdl
