/*
 * Reads a recording, then builds its folder, and turns a RecordingError from either step into a
 * line on standard error and false. Other exceptions pass through to the caller.
 */
#include "host/replay/replay_start.h"

#include <iostream>

namespace zomp::replay {

bool startReplay(const std::string& file, std::string_view program,
                 std::optional<Recording>& recording, std::optional<ReplayFolder>& folder) {
  try {
    recording = readRecording(file);
  } catch (const RecordingError& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return false;
  }
  try {
    folder.emplace(*recording);
  } catch (const RecordingError& error) {
    std::cerr << program << ": " << file << ": " << error.what() << '\n';
    return false;
  }
  return true;
}

}  // namespace zomp::replay
