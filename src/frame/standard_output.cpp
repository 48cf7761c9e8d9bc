#include "frame/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace zomp {

void writeStandardOutput(std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return;
  const int error = errno;
  std::clearerr(stdout);
  if (error == EBADF) return;  // no standard output at all
  throw StandardOutputLost(std::string("cannot write the standard output: ") +
                           (error != 0 ? std::strerror(error) : "a write error"));
}

int printOnly(std::string_view program, std::string_view text) {
  try {
    writeStandardOutput(text);
    return 0;
  } catch (const StandardOutputLost& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 2;
  }
}

}  // namespace zomp
