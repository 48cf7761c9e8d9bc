#pragma once
// Opening data files without ever waiting: only a regular file is opened. A directory, named
// pipe, socket or device in a file's place is refused before a byte is read or written, and
// neither the look nor the open blocks.
#include <string>
#include <string_view>

#include "frame/platform.h"

namespace zomp {

// What stands at a file when it is no regular file, in plain words ("a named pipe"); empty
// for a regular file.
std::string_view nonRegularKind(platform::EntryKind kind);

// Opens `path` for reading or writing. Returns the descriptor of a regular file, or -1 with
// errno set: EISDIR for a directory; EACCES when a pipe, socket or device stands there, and
// `kind` says which. `opened`, when given, receives the status of the file that was opened.
int openRegularFile(const std::string& path, bool forWriting, std::string_view& kind,
                    platform::FileStatus* opened = nullptr);

}  // namespace zomp
