/*
 * Writes what identifies a game as one text and hashes it. Any change to that text, even to a
 * separator, gives the same game another digest.
 */
#include "host/scores/game_digest.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace zomp::scores {

std::string gameDigest(const replay::Recording& recording, std::uint64_t endedAt) {
  std::string text = "zomp-game 1\npictures " + std::to_string(recording.pictures) + "\nclock " +
                     std::to_string(recording.startClock) + "\ntable ";
  // The length goes first because the table may hold any bytes, line ends too: "abc" is written as
  // 3:abc.
  text += recording.table ? std::to_string(recording.table->size()) + ":" + *recording.table
                          : std::string("none");
  text += '\n';
  for (const replay::Event& e : recording.events) {
    // Relies on events in rising order of question; one at `endedAt` itself still counts.
    if (e.question > endedAt) break;
    if (e.kind == replay::Kind::pace) continue;
    text += std::to_string(e.question) + ' ' + std::to_string(static_cast<int>(e.kind)) + ' ' +
            std::to_string(e.value) + ' ' + std::to_string(e.x) + ' ' + std::to_string(e.y) + '\n';
  }
  text += "ended " + std::to_string(endedAt) + '\n';

  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), hash.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 163 gives 10 and 3, so "a3".
    hex += digits[hash[i] >> 4];
    hex += digits[hash[i] & 15];
  }
  return hex;
}

}  // namespace zomp::scores
