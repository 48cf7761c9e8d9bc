/*
 * Replaces a file's whole content in two steps, startReplacement then finishReplacement, and turns
 * a failure of either into one line of text.
 */
#include "frame/kept_file.h"

#include <cstring>

#include "frame/file_replacement.h"

namespace zomp {

std::string writeKeptFile(const std::string& file, std::string_view bytes) {
  ReplacementStart start = startReplacement(file, file, /*mayRewriteInPlace=*/false);
  if (start.fd < 0) {
    std::string why = start.where;
    if (!start.kind.empty()) why += " (" + std::string(start.kind) + ")";
    return why + ": " + std::strerror(start.error);
  }
  const ReplacementEnd end = finishReplacement(start, bytes);
  if (end.error == 0) return {};
  const std::string temporary = temporaryInWords(start.target);
  // Only a failed rename involves the target's name, so only then does the message give both
  // names.
  return (end.renaming ? "renaming " + temporary + " to " + start.target : "writing " + temporary) +
         ": " + std::strerror(end.error);
}

}  // namespace zomp
