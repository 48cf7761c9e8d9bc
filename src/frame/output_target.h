#pragma once
// The files a player names for the game to write: a recording (--record FILE) and the shot,
// dump or state of a script. None of them ever replaces one of the game's own files, and a
// recording is checked before the game starts, as far as it can be told then, so that nobody
// plays a session for nothing.
#include <string>

namespace zomp {

// Which of the game's own files `file` is, in words ("the game's high-score table", "the
// game's data file zomp.dta", "the script being run"), or empty for none. A name is taken for
// what it leads to, through symbolic links, "../" and every other spelling, and a hard link to
// one of them is one of them. In the game's folder (the current one) a name that is the
// table's or a data file's but for letter case is that file, even while it is missing.
// `script` is the file of the script being run, or empty.
std::string ownFileAt(const std::string& file, const std::string& script = {});

// Empty when `file` is none of the game's own files; otherwise "cannot write best.dta: it is
// the game's high-score table".
std::string refusedOwnFile(const std::string& file, const std::string& script = {});

// Empty when `file` may be written as far as can be told before writing it; otherwise the
// message that says why not: `cannot write "": no file is named`, "cannot write best.dta: it
// is the game's high-score table", "cannot write .: it is a directory", "cannot write
// /dev/null: it is a device", "cannot write no/out.zrp: the folder no does not exist".
std::string refusedOutput(const std::string& file, const std::string& script = {});

}  // namespace zomp
