// The fuzz target of the replay reader, run over its corpus in every build: each file, each
// of its prefixes and a few thousand damaged copies (a clang fuzzing build goes further).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "support/file_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

int feed(const std::string& bytes) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(ReplayReaderFuzz, TheCorpusItsPrefixesAndDamagedCopiesNeverCrashTheReader) {
  std::mt19937 random(12);
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZOMP_REPLAY_CORPUS)) {
    const std::string bytes = zomp::testing::fileBytes(entry.path());
    ++files;
    for (std::size_t size = 0; size <= bytes.size(); ++size) feed(bytes.substr(0, size));
    for (int copy = 0; copy < 1000 && !bytes.empty(); ++copy) {
      std::string damaged = bytes;
      for (int hit = 0; hit < 1 + copy % 4; ++hit) {
        damaged[random() % damaged.size()] = static_cast<char>(random());
      }
      feed(damaged);
    }
  }
  EXPECT_GE(files, 3);
}

}  // namespace
