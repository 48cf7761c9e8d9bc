#pragma once
// The whole of a file, read without ever waiting: only a regular file is opened, so a named
// pipe or a device in a recording's or a picture's place holds nothing up.
#include <optional>
#include <string>

namespace zomp::replay {

// The file's bytes, or none when it cannot be read; then `why`, if given, says why ("a named
// pipe", "No such file or directory").
std::optional<std::string> regularFileBytes(const std::string& path, std::string* why = nullptr);

}  // namespace zomp::replay
