// The window's sender against a score server of the build: a game sent and placed, a game
// kept in the folder of unsent games while no server answers and sent by the next sender
// once one does, a refused game dropped with its reason, and what is no waiting game left.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/online/game_sender.h"
#include "host/online/server_address.h"
#include "scores/recorded_games.h"
#include "scores/scores_server.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;

// A port of 127.0.0.1 that nothing listens on.
int closedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

online::ServerAddress at(int port) {
  return *online::serverAddress("http://127.0.0.1:" + std::to_string(port));
}

// What a sender told, in order.
struct Told {
  std::mutex lock;
  std::vector<std::string> words;
  online::GameSender::Told call() {
    return [this](const std::string& said) {
      const std::lock_guard<std::mutex> hold(lock);
      words.push_back(said);
    };
  }
};

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::size_t entriesOf(const ScoresServer& server) {
  const httplib::Result top = server.client().Get("/api/top");
  return top ? nlohmann::json::parse(top->body).size() : 0;
}

class GameSenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { games = new std::vector<std::string>(shortKeptGames(3)); }
  static void TearDownTestSuite() { delete games; }
  static std::vector<std::string>* games;

  TempDir folder;
  fs::path unsent() const { return folder.path() / "unsent"; }
};
std::vector<std::string>* GameSenderTest::games = nullptr;

TEST_F(GameSenderTest, AGameIsSentAndItsPlaceTold) {
  const ScoresServer server;
  Told told;
  online::GameSender sender(at(server.port()), unsent(), told.call());
  sender.send((*games)[0]);
  sender.waitUntilIdle();
  ASSERT_EQ(told.words.size(), 1u);
  EXPECT_EQ(told.words[0].rfind("sent: place 1: ", 0), 0u) << told.words[0];
  EXPECT_EQ(entriesOf(server), 1u);
  EXPECT_TRUE(filesIn(unsent()).empty());
  // Sent again, it is known already, and nothing waits.
  sender.send((*games)[0]);
  sender.waitUntilIdle();
  ASSERT_EQ(told.words.size(), 2u);
  EXPECT_EQ(told.words[1].rfind("sent: known already: place 1: ", 0), 0u) << told.words[1];
  EXPECT_TRUE(filesIn(unsent()).empty());
}

TEST_F(GameSenderTest, GamesWaitWhileNoServerAnswersAndGoOldestFirstWithTheNextStart) {
  {
    Told told;
    const int port = closedPort();
    online::GameSender sender(at(port), unsent(), told.call());
    sender.send((*games)[0]);
    sender.waitUntilIdle();
    sender.send((*games)[1]);
    sender.waitUntilIdle();
    // The first game, then the oldest again, in a few words: the connection's error is left
    // to the standard error.
    const std::string nobody =
        "not sent yet: no answer from http://127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(told.words,
              (std::vector<std::string>{nobody + " (1 game waits)", nobody + " (2 games wait)"}));
  }
  // The games stay, whole, across the sender's end: the window closed, the game started again.
  EXPECT_EQ(filesIn(unsent()), (std::vector<std::string>{"000001.zrp", "000002.zrp"}));
  std::ifstream first(unsent() / "000001.zrp", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), (*games)[0]);

  const ScoresServer server;
  Told told;
  online::GameSender sender(at(server.port()), unsent(), told.call());
  sender.waitUntilIdle();
  ASSERT_EQ(told.words.size(), 2u);
  EXPECT_EQ(told.words[0].rfind("sent: place 1: ", 0), 0u) << told.words[0];
  EXPECT_EQ(told.words[1].rfind("sent: place ", 0), 0u) << told.words[1];
  EXPECT_EQ(entriesOf(server), 2u);
  EXPECT_TRUE(filesIn(unsent()).empty());
  // The numbers begin again in an empty folder; a file of another name is no game of ours.
  std::ofstream(unsent() / "notes.txt") << "mine";
  sender.send((*games)[2]);
  sender.waitUntilIdle();
  EXPECT_EQ(entriesOf(server), 3u);
  EXPECT_EQ(filesIn(unsent()), std::vector<std::string>{"notes.txt"});
}

TEST_F(GameSenderTest, ARefusedGameIsDroppedWithItsReasonAndTheOthersGoOn) {
  std::string forged = textOf((*games)[0]);
  const std::size_t score = forged.rfind(" score ");
  ASSERT_NE(score, std::string::npos);
  forged.insert(score + 7, "9");
  fs::create_directories(unsent());
  // Waiting: a forged game, and a file too large for any server, before a genuine one.
  std::ofstream(unsent() / "000001.zrp", std::ios::binary) << forged;
  std::ofstream(unsent() / "000002.zrp", std::ios::binary) << std::string(2 << 20, 'x');
  std::ofstream(unsent() / "000010.zrp", std::ios::binary) << (*games)[1];

  const ScoresServer server;
  Told told;
  online::GameSender sender(at(server.port()), unsent(), told.call());
  sender.waitUntilIdle();
  ASSERT_EQ(told.words.size(), 3u);
  EXPECT_EQ(told.words[0], "refused: the replay does not match the recording");
  EXPECT_EQ(told.words[1].rfind("refused: it is larger than 1 MiB (", 0), 0u) << told.words[1];
  EXPECT_EQ(told.words[2].rfind("sent: place 1: ", 0), 0u) << told.words[2];
  EXPECT_EQ(entriesOf(server), 1u);
  EXPECT_TRUE(filesIn(unsent()).empty());
}

TEST_F(GameSenderTest, AGameThatCannotBeKeptForLaterIsStillSent) {
  std::ofstream(unsent()) << "a file where the folder would be";
  const ScoresServer server;
  Told told;
  online::GameSender sender(at(server.port()), unsent(), told.call());
  sender.send((*games)[0]);
  sender.waitUntilIdle();
  ASSERT_EQ(told.words.size(), 2u);
  EXPECT_EQ(told.words[0].rfind("not kept for later: ", 0), 0u) << told.words[0];
  EXPECT_EQ(told.words[1].rfind("sent: place 1: ", 0), 0u) << told.words[1];
  EXPECT_EQ(entriesOf(server), 1u);
}

}  // namespace
}  // namespace zomp::testing
