#include <nlohmann/json.hpp>

#include "host/online/submission.h"

namespace zomp::online {
namespace {

using nlohmann::json;

// "place 3: АБ, 1234 points, level 5", a game of the answer's entries.
std::string placeOf(const json& entry) {
  return "place " + std::to_string(entry.at("place").get<int>()) + ": " +
         entry.at("name").get<std::string>() + ", " + std::to_string(entry.at("score").get<int>()) +
         " points, level " + std::to_string(entry.at("level").get<int>());
}

}  // namespace

SubmissionAnswer answerOf(int status, const std::string& body) {
  const json answer = json::parse(body, nullptr, false);
  if (status == 200 || status == 201) {
    std::string places = status == 200 ? "known already: " : "";
    try {
      const json& entries = answer.at("entries");
      for (std::size_t i = 0; i < entries.size(); ++i) {
        places += (i > 0 ? "; " : "") + placeOf(entries[i]);
      }
      return {SubmissionAnswer::accepted, places};
    } catch (const json::exception&) {
      return {SubmissionAnswer::unanswered, "the server's answer cannot be read"};
    }
  }
  std::string why = "the server answered " + std::to_string(status);
  if (answer.is_object() && answer.contains("error") && answer.at("error").is_string()) {
    why = answer.at("error").get<std::string>();
  }
  // Too fast, or the table out of reach, or a fault of the server's: it may take it later.
  if (status == 408 || status == 429 || status >= 500) {
    return {SubmissionAnswer::unanswered, why};
  }
  return {SubmissionAnswer::refused, why};
}

}  // namespace zomp::online
