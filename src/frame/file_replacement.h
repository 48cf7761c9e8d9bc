#pragma once
// Writing a file anew so that it is never torn: the new text goes to a temporary file beside
// the old one ("best.tmp" for "best.dta"), which takes the old one's name, mode and owner once
// it is whole on the disk. Through a symbolic link the file replaced is the link's target, and
// the link stays. Where no file can be made beside it, the old file is rewritten in place
// instead, once the whole new text is known: still saved, but no longer in one step.
#include <string>
#include <string_view>

namespace zomp {

struct ReplacementStart {
  int fd = -1;            // the temporary file, or the old file to rewrite in place; -1 when a
                          // call failed
  std::string target;     // the file that the new text replaces
  std::string temporary;  // the file beside it; empty when the target is rewritten in place
  int error = 0;          // the errno of the call that failed
  std::string where;      // what that call did, in words ("creating best.tmp")
  std::string_view kind;  // what stood in the target's place when it was no regular file
};

// How the temporary file is named: "best.tmp" for "best.dta" (the table, as it always was),
// or "last-game.zrp.tmp" (every other kept file, so that a player's own "x.tmp" beside a
// recording "x.zrp" is never taken for a leftover).
enum class TemporaryName { replaceExtension, addExtension };

// Checks that the old file, if any, could be rewritten in place (a regular file open for
// writing; the check changes nothing), then opens the temporary file, truncated, with the old
// file's mode and owner; where the folder takes no new file, the old file stays open instead,
// unchanged, for rewriteInPlace.
// `file` is the entry found for the name the caller asked for. The temporary file has one fixed
// name made from the asked name, so that every later save takes over what an interrupted one
// left. Without `mayRewriteInPlace` (a kept file), a folder that takes no new file is a
// failure, and a named pipe or a socket in the target's place is replaced without being
// opened; a device is refused either way.
ReplacementStart startReplacement(const std::string& file, const std::string& asked,
                                  TemporaryName naming = TemporaryName::replaceExtension,
                                  bool mayRewriteInPlace = true);

// Writes `text` over the file open at `fd` and cuts it to the text's length: the room that a
// longer text needs is taken first, so that a full disk or a file-size limit leaves the old file
// as it was. The bytes are on the disk when it returns 0; otherwise it returns the errno of the
// call that failed.
int rewriteInPlace(int fd, std::string_view text);

}  // namespace zomp
