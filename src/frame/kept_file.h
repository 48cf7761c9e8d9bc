#pragma once
// The one way the game writes the files it keeps beside the table (recordings, kept games,
// the window's settings): the whole new content goes to a fresh temporary file of this
// writer's own beside the target ("last-game.zrp.zomp-Q3xk9a.tmp", see file_replacement.h),
// reaches the disk, and is renamed over the target, whose folder is then flushed too. At every
// moment the target's name holds the old file or the new one, and two copies of the game
// writing it at once leave one of their files whole. Nothing planted at a temporary's name is
// written through; through a symbolic link at the target the file replaced is the link's
// target, and the link stays.
#include <string>
#include <string_view>

namespace zomp {

// Empty when `bytes` are in `file`; otherwise what failed, in words ("creating
// d/out.zrp.zomp-XXXXXX.tmp: Permission denied"), and the old file is as it was.
std::string writeKeptFile(const std::string& file, std::string_view bytes);

}  // namespace zomp
