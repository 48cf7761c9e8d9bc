#pragma once
// What the recording reader says of some bytes: its error's text, or "no error".
#include <string>
#include <string_view>

#include "host/replay/recording.h"

namespace zomp::replay {

inline std::string errorOf(std::string_view bytes) {
  try {
    fromBytes(bytes);
  } catch (const RecordingError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace zomp::replay
