#pragma once
// Reading the whole of a file that came from outside (a recording, the window's settings, a
// script) without ever waiting and without letting it claim the machine: only a regular file
// is read, and never more than a cap that the caller takes from the file's kind.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zomp {

// The file's bytes, or none with `why` saying why in plain words: "a named pipe", "No such
// file or directory", "it is larger than 64 MiB".
std::optional<std::string> readWholeFile(const std::string& path, std::size_t cap,
                                         std::string& why);

// The same for an open stream, such as standard input, read to its end: none when it holds
// more than `cap` bytes or cannot be read.
std::optional<std::string> readWholeStream(int fd, std::size_t cap, std::string& why);

// Hands a regular file's bytes to `piece` a piece at a time, until its end or until `piece`
// returns false, so that a large file is read without being held. False, with `why`, when it
// cannot be read.
bool readFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& piece,
                      std::string& why);

// "64 MiB", "16 KiB", "100 bytes": a cap in words.
std::string sizeInWords(std::size_t bytes);

}  // namespace zomp
