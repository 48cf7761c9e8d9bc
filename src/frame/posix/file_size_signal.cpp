/*
 * With SIGXFSZ ignored, a write past the file size limit fails with EFBIG instead of ending the
 * process.
 */
#include "frame/file_size_signal.h"

#include <csignal>

namespace zomp {

void ignoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace zomp
