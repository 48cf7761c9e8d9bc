// A client that stalls or drips its recording holds a thread of the server only so long.
#include <gtest/gtest.h>

#include <poll.h>

#include "scores/raw_http.h"
#include "scores/scores_server.h"

namespace zomp::testing {
namespace {

constexpr const char* head =
    "POST /api/games HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n";

TEST(SlowClients, AClientThatStallsIsDropped) {
  const ScoresServer server({"--timeout", "1"});
  const int s = connectTo(server.port());
  ASSERT_GE(s, 0);
  ASSERT_TRUE(sendText(s, std::string(head) + "zomp-replay"));
  bool closed = false;
  readToClose(s, closed);
  close(s);
  EXPECT_TRUE(closed) << "the server still waits";
}

TEST(SlowClients, AClientThatDripsItsRecordingIsToldTooSlow) {
  // Each byte comes well within the wait for a read; the whole would take 400 s.
  const ScoresServer server({"--timeout", "1"});
  const int s = connectTo(server.port());
  ASSERT_GE(s, 0);
  ASSERT_TRUE(sendText(s, head));
  for (int i = 0; i < 40 && sendText(s, "z"); ++i) {
    pollfd answered{s, POLLIN, 0};
    if (poll(&answered, 1, 400) > 0) break;
  }
  bool closed = false;
  const std::string answer = readToClose(s, closed);
  close(s);
  EXPECT_EQ(statusOf(answer), 408) << answer;
}

}  // namespace
}  // namespace zomp::testing
