#pragma once
// Writing a file anew so that it is never torn: the new text goes to a temporary file of this
// writer's own beside the old one ("best.dta.zomp-Q3xk9a.tmp" for "best.dta"), which takes the
// old one's name, mode and owner once it is whole on the disk. Another copy of the game writing
// the same file at once has a temporary of its own, and neither removes nor renames the
// other's; what an interrupted writer left is removed by the next one, once its writer is
// provably gone. Through a symbolic link the file replaced is the link's target, and the link
// stays. Where no file can be made beside it, the old file is rewritten in place instead, once
// the whole new text is known: still saved, but no longer in one step.
#include <string>
#include <string_view>

namespace zomp {

struct ReplacementStart {
  int fd = -1;            // the temporary file, or the old file to rewrite in place; -1 when a
                          // call failed
  std::string target;     // the file that the new text replaces
  std::string temporary;  // the file beside it; empty when the target is rewritten in place
  int error = 0;          // the errno of the call that failed
  std::string where;      // what that call did, in words ("creating best.dta.zomp-XXXXXX.tmp")
  std::string_view kind;  // what stood in the target's place when it was no regular file
};

// The temporary files of a target, in words: "best.dta.zomp-XXXXXX.tmp". Messages name the
// temporary so, the same whichever six letters it got.
std::string temporaryInWords(const std::string& target);

// Checks that the old file, if any, could be rewritten in place (a regular file open for
// writing; the check changes nothing), removes the temporary files that interrupted writers of
// the target left, then creates this writer's own, with the old file's mode and owner; where
// the folder takes no new file, the old file stays open instead, unchanged.
// `file` is the entry found for the name the caller asked for. A link, a pipe or anything but
// such a leftover at a temporary's name is never removed nor written through. Without
// `mayRewriteInPlace` (a kept file), a folder that takes no new file is a failure, and a named
// pipe or a socket in the target's place is replaced without being opened; a device is refused
// either way.
ReplacementStart startReplacement(const std::string& file, const std::string& asked,
                                  bool mayRewriteInPlace = true);

// How a replacement ended: 0, or the errno of the step that failed, the rename or the writes
// before it.
struct ReplacementEnd {
  int error = 0;
  bool renaming = false;
};

// Writes `bytes` to the temporary file, puts them on the disk and gives the file the target's
// name; or, without a temporary, rewrites the target in place (rewriteInPlace). `start.fd` is
// closed either way, and a temporary file that did not become the target is removed.
ReplacementEnd finishReplacement(ReplacementStart& start, std::string_view bytes);

// Gives the replacement up: the temporary file goes, the old file stays as it was.
void abandonReplacement(ReplacementStart& start);

// Writes `text` over the file open at `fd` and cuts it to the text's length: the room that a
// longer text needs is taken first, so that a full disk or a file-size limit leaves the old file
// as it was. The bytes are on the disk when it returns 0; otherwise it returns the errno of the
// call that failed.
int rewriteInPlace(int fd, std::string_view text);

}  // namespace zomp
