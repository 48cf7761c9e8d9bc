#pragma once
// What every host does before a replay: read the recording and move into its folder.
#include <optional>
#include <string>
#include <string_view>

#include "host/replay/recording.h"
#include "host/replay/replay_folder.h"

namespace zomp::replay {

// Reads the recording in `file` and makes its replay folder the current directory. When
// either cannot be done, says why on standard error, headed by `program` ("zomp: …"), and
// returns false.
bool startReplay(const std::string& file, std::string_view program,
                 std::optional<Recording>& recording, std::optional<ReplayFolder>& folder);

}  // namespace zomp::replay
