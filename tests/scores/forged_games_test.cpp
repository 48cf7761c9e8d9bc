// Recordings changed after they were made: each is replayed and refused with its reason, and
// nothing of it enters the table.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include <nlohmann/json.hpp>

#include "scores/recorded_games.h"
#include "scores/scores_server.h"

namespace zomp::testing {
namespace {

using nlohmann::json;

// The text with the first match of `pattern` replaced by `by`; fails the test when none.
std::string replaced(const std::string& text, const std::string& pattern, const std::string& by) {
  const std::regex re(pattern);
  if (!std::regex_search(text, re)) {
    ADD_FAILURE() << "no " << pattern << " in the recording";
    return text;
  }
  return std::regex_replace(text, re, by, std::regex_constants::format_first_only);
}

// The footer's score raised by `more`.
std::string scoreRaised(const std::string& text, int more) {
  std::smatch match;
  const std::regex footer("\nend ([0-9]+) ([a-z]+) score ([0-9]+)");
  if (!std::regex_search(text, match, footer)) return text;
  return match.prefix().str() + "\nend " + match[1].str() + " " + match[2].str() + " score " +
         std::to_string(std::stoi(match[3]) + more) + match.suffix().str();
}

// The first half of the events, with the footer moved to the last of them: the recording
// ends there, telling the game's end as it was.
std::string cutShort(const std::string& text) {
  const std::size_t eventsAt = text.find("\nevents ");
  const std::size_t firstEvent = text.find('\n', eventsAt + 1) + 1;
  const std::size_t footer = text.find("\nend ");
  std::vector<std::string> events;
  for (std::size_t at = firstEvent; at < footer;) {
    const std::size_t end = text.find('\n', at);
    events.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  events.resize(events.size() / 2);
  std::string cut = text.substr(0, eventsAt) + "\nevents " + std::to_string(events.size()) + "\n";
  unsigned long long question = 0;
  for (const std::string& event : events) {
    question += std::stoull(event);
    cut += event + "\n";
  }
  const std::size_t how = text.find(' ', footer + 5);
  return cut + "end " + std::to_string(question) + text.substr(how);
}

TEST(ForgedGames, EachChangeAfterTheGameIsRefusedWithItsReason) {
  // The window's kept game: it ends with the name on the top ten.
  const std::string script = namedGameScript(40, {65, 66});
  const std::string kept = keptGames(script).front();
  const std::string session = textOf(recordedSession(script));
  const struct {
    const char* what;
    std::string recording;
    const char* reason;
  } forgeries[] = {
      {"the footer's score raised", scoreRaised(kept, 100), "does not match"},
      {"the session's footer's score raised", scoreRaised(session, 1), "does not match"},
      {"the start missed", replaced(kept, "\n([0-9]+)m1,375,285\n", "\n$1m1,10,10\n"),
       "does not match"},
      {"a wheel turned the other way", replaced(kept, "\n([0-9]+)m1,400,240\n", "\n$1m2,400,240\n"),
       "does not match"},
      {"a game cut short", cutShort(kept), "does not match"},
      {"a name changed in the text", replaced(kept, "\n([0-9]+)k65\n", "\n$1k90\n"),
       "does not match"},
      {"other pictures", replaced(kept, "\npictures [0-9a-f]+\n", "\npictures 0123456789abcdef\n"),
       "other pictures"},
      {"no name typed", textOf(recordedSession("wait 0.5\nclick 1 375 285\nwait 3\n")),
       "no finished game with a name"},
      {"no recording at all", "zomp-replay 1 1.1.0\n", "cannot be read"},
  };
  const ScoresServer server({"--limit", "1000"});
  for (const auto& forgery : forgeries) {
    SCOPED_TRACE(forgery.what);
    const httplib::Result answer = server.send(forgery.recording);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 422) << answer->body;
    EXPECT_NE(json::parse(answer->body).at("error").get<std::string>().find(forgery.reason),
              std::string::npos)
        << answer->body;
  }
  EXPECT_EQ(json::parse(server.client().Get("/api/top")->body).size(), 0u);
  // The game itself, unchanged, is taken.
  EXPECT_EQ(server.send(kept)->status, 201);
}

}  // namespace
}  // namespace zomp::testing
