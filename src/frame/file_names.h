#pragma once
// File names are matched without regard to letter case, as on the game's original system:
// "LOSE.DTA" finds lose.dta. Where several names match, the exact spelling wins.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zomp {

// A name as the file services hold it (UTF-8) and as std::filesystem holds it; on Windows the
// one is not the other's narrow form.
std::filesystem::path pathOf(std::string_view name);
std::string nameOf(const std::filesystem::path& path);

// Whether two names are the same but for the case of their Latin letters.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The name of the entry of the current directory that `name` means, if there is one; in a
// name with folders ("en/help.dta") each folder is matched the same way.
std::optional<std::string> resolveFileName(std::string_view name);

// Where a name leads once every symbolic link on it is followed: the name itself when it is
// no link, the final target otherwise (which need not exist). Empty for a loop of links.
std::string followLinks(const std::string& name);

inline constexpr int anyEntry = 63;  // read-only, hidden, system, volume, directory, archive
inline constexpr int directoryEntry = 0x10;
inline constexpr int noMoreFiles = 18;

// 0 when the current directory holds an entry of that name (of a kind the mask allows).
int findFirst(std::string_view name, int attributes);

}  // namespace zomp
