// Fuzz target: the replay reader takes any bytes, compressed or not. It either reads a
// recording or throws RecordingError; what it reads writes back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/replay/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zomp::replay;
  Recording first;
  try {
    first = fromBytes({reinterpret_cast<const char*>(data), size});
  } catch (const RecordingError&) {
    return 0;
  }
  const std::string text = toText(first);
  Recording second;
  try {
    second = fromText(text);
  } catch (const RecordingError&) {
    std::abort();  // what was read must read again once written
  }
  if (toText(second) != text) std::abort();
  return 0;
}
