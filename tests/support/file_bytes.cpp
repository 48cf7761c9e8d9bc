/*
 * Reads through stream-buffer iterators, which keep the whitespace that formatted input would
 * skip.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace zomp::testing {

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zomp::testing
