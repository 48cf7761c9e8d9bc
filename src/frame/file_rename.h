#pragma once
// Renaming files. Like the text-file service, the operation records a failure for ioCheck();
// call it after earlier failures were checked.
#include <string>
#include <string_view>

namespace zomp {

// Gives `from` the name `to`, replacing a file of that name in one step: at every moment the
// name `to` holds either the old file or the new one. The change reaches the disk (the directory
// of `to` is flushed) before the call returns.
void renameFile(std::string_view from, std::string_view to);

// The same rename for callers that report failures themselves: 0, or the errno of the rename.
int renameDurably(const std::string& from, const std::string& to);

}  // namespace zomp
