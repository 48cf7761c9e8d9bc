#include "frame/file_size_signal.h"

namespace zomp {

// Windows has no file-size limit that ends a program: a write beyond the room there is fails
// as it is, and the save stops with its run-time error.
void ignoreFileSizeSignal() {}

}  // namespace zomp
