// A replay that runs past its budget or whose worker dies costs that recording a refusal and
// one worker, which is started anew; the server goes on serving.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "replay/gzip_pieces.h"
#include "scores/recorded_games.h"
#include "scores/scores_server.h"

namespace zomp::testing {
namespace {

using nlohmann::json;

// A genuine recording's header over a title screen left waiting for days: pace marks as far
// apart as the reader lets them be, so that the replay asks two thousand million questions,
// nearly the most a recording may hold, some seconds' work, before it reaches the footer.
std::string endlessTitle(const std::string& genuine) {
  const std::string text = textOf(genuine);
  const std::size_t eventsAt = text.find("\nevents ");
  constexpr int marks = 3900000;
  replay::GzipPieces out;
  out.add(text.substr(0, eventsAt) + "\nevents " + std::to_string(marks + 1) + "\n1p5\n");
  for (int i = 0; i < marks; ++i) out.add("544p5\n");
  return out.finish("end " + std::to_string(1 + 544ull * marks) +
                    " asked score 0 level 1 screen 0000000000000000\n");
}

std::string errorOf(const httplib::Result& answer) {
  return json::parse(answer->body).at("error").get<std::string>();
}

TEST(ScoresWorkers, AReplayPastItsBudgetIsRefusedAndItsWorkerReplaced) {
  const std::string genuine = recordedSession(namedGameScript(10, {65}));
  const ScoresServer server({"--workers", "1", "--budget", "300"});
  const std::vector<pid_t> before = server.workers();
  ASSERT_EQ(before.size(), 1u);
  const httplib::Result slow = server.send(endlessTitle(genuine));
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->status, 422);
  EXPECT_NE(errorOf(slow).find("past its budget"), std::string::npos) << slow->body;
  const std::vector<pid_t> after = server.workers();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NE(after, before);
  EXPECT_EQ(server.send(genuine)->status, 201);
}

TEST(ScoresWorkers, AWorkerKilledMidReplayCostsThatRecordingOnly) {
  const std::string genuine = recordedSession(namedGameScript(10, {65}));
  const ScoresServer server({"--workers", "1"});
  const pid_t worker = server.workers().at(0);
  auto answer = std::async(std::launch::async, [&] { return server.send(endlessTitle(genuine)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(kill(worker, SIGKILL), 0);
  const httplib::Result killed = answer.get();
  ASSERT_TRUE(killed);
  EXPECT_EQ(killed->status, 422);
  EXPECT_NE(errorOf(killed).find("killed by signal 9"), std::string::npos) << killed->body;
  EXPECT_EQ(server.send(genuine)->status, 201);
  EXPECT_NE(server.workers().at(0), worker);
}

}  // namespace
}  // namespace zomp::testing
