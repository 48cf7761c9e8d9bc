/*
 * Serves replay requests one after another and holds both halves of the answer's format. runWorker
 * reads a length and that many bytes, resets the program, verifies and writes one line. answerLine
 * and verdictOf must change together, since the pool reads with one what the worker wrote with the
 * other.
 */
#include "host/scores/worker.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/scores/limits.h"
#include "program/program_state.h"

namespace zomp::scores {
namespace {

// read() may give fewer bytes than asked, as a pipe often does, so it is repeated until the size
// is reached; an end of the input before that is a failure.
bool readAll(int fd, char* into, std::size_t size) {
  while (size > 0) {
    const ssize_t got = read(fd, into, size);
    if (got <= 0) return false;
    into += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// The next request's length; false at the end of the input or on anything else.
bool readLength(int fd, std::size_t& length) {
  length = 0;
  for (int digits = 0;; ++digits) {
    char c = 0;
    if (read(fd, &c, 1) != 1) return false;
    if (c == '\n') return digits > 0;
    if (c < '0' || c > '9' || digits >= 8) return false;
    // The digits of 120 give 1, 12, then 120. At most eight are taken, so the length stays below
    // 100000000 and cannot overflow.
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
}

}  // namespace

std::string answerLine(const Verdict& verdict) {
  nlohmann::json answer;
  if (!verdict.refusal.empty()) {
    answer["refusal"] = verdict.refusal;
  } else {
    answer["language"] = verdict.language;
    answer["games"] = nlohmann::json::array();
    for (const VerifiedGame& game : verdict.games) {
      answer["games"].push_back({{"digest", game.digest},
                                 {"name", game.name},
                                 {"score", game.score},
                                 {"level", game.level}});
    }
  }
  // dump() writes a line feed inside a string as an escape, so the one added here is the only one
  // and marks the answer's end.
  return answer.dump() + '\n';
}

Verdict verdictOf(const std::string& line) {
  try {
    const nlohmann::json answer = nlohmann::json::parse(line);
    Verdict verdict;
    if (answer.contains("refusal")) {
      verdict.refusal = answer.at("refusal").get<std::string>();
      return verdict;
    }
    verdict.language = answer.at("language").get<std::string>();
    for (const auto& game : answer.at("games")) {
      verdict.games.push_back({game.at("digest").get<std::string>(),
                               game.at("name").get<std::string>(), game.at("score").get<int>(),
                               game.at("level").get<int>()});
    }
    return verdict;
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("the worker's answer cannot be read: ") + error.what());
  }
}

int runWorker(const PictureSets& sets) {
  // The answers go where standard output was; whatever the program writes goes to the
  // standard error instead.
  const int answers = dup(STDOUT_FILENO);
  // The order matters: once dup2 has replaced standard output, only the copy made before it still
  // leads to the reader of the answers.
  if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 2;
  std::string request;
  for (;;) {
    std::size_t length = 0;
    if (!readLength(STDIN_FILENO, length)) return 0;
    if (length > maxSentRecordingBytes) return 2;
    request.resize(length);
    if (!readAll(STDIN_FILENO, request.data(), length)) return 2;
    resetProgramState();
    Verdict verdict;
    try {
      verdict = verifyRecording(request, sets);
    } catch (const std::exception& error) {
      // An exception costs this request a refusal and the loop goes on; a body cut short or an
      // answer that cannot be written ends the worker with 2.
      verdict.refusal = std::string("the replay failed: ") + error.what();
    }
    if (!writeAll(answers, answerLine(verdict))) return 2;
  }
}

}  // namespace zomp::scores
