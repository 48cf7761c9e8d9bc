// The page's files from the score server's origin: the files found under --site at start and
// nothing else, however a request spells its way out of the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scores/raw_http.h"
#include "scores/scores_server.h"

namespace zomp::testing {
namespace {
namespace fs = std::filesystem;

// GET `target` exactly as written, past any client's own tidying of paths; the status
// line's code and the whole answer.
std::pair<int, std::string> rawGet(int port, const std::string& target) {
  const int s = connectTo(port);
  if (s < 0) return {-1, {}};
  sendText(s, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  bool closed = false;
  const std::string answer = readToClose(s, closed);
  close(s);
  return {statusOf(answer), answer};
}

struct SiteFolder {
  fs::path root = fs::temp_directory_path() / ("zomp-site-" + std::to_string(getpid()));
  SiteFolder() {
    fs::create_directories(root / "site" / "sub");
    std::ofstream(root / "site" / "index.html") << "<!doctype html>the page";
    std::ofstream(root / "site" / "sub" / "one_game.js") << "// the game";
    std::ofstream(root / "secret.txt") << "SECRET beside the site";
    fs::create_symlink(root / "secret.txt", root / "site" / "sub" / "link-out");
  }
  ~SiteFolder() { fs::remove_all(root); }
};

TEST(ScoresSite, ServesTheFilesFoundAtStartAndNothingOutsideThem) {
  const SiteFolder folder;
  const ScoresServer server({"--site", (folder.root / "site").string()});
  auto [status, answer] = rawGet(server.port(), "/");
  EXPECT_EQ(status, 200);
  EXPECT_NE(answer.find("the page"), std::string::npos);
  std::tie(status, answer) = rawGet(server.port(), "/sub/one_game.js");
  EXPECT_EQ(status, 200);
  EXPECT_NE(answer.find("text/javascript"), std::string::npos);
  // The page that will play a game.
  EXPECT_EQ(rawGet(server.port(), "/games/12").first, 200);

  for (const char* target :
       {"/../secret.txt", "/sub/../../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E/secret.txt",
        "/sub/%2e%2e/%2e%2e/secret.txt", "/..%2fsecret.txt", "/%2e%2e%2fsecret.txt",
        "/sub/..%2f..%2fsecret.txt", "/..\\secret.txt", "/%2e%2e%5csecret.txt", "//secret.txt",
        "/sub/../index.html", "/./index.html", "/index.html%00.js", "/../../../../etc/passwd",
        "/%252e%252e/secret.txt", "../secret.txt", "/games/../../secret.txt"}) {
    SCOPED_TRACE(target);
    const auto [code, body] = rawGet(server.port(), target);
    EXPECT_TRUE(code == 404 || code == 400) << code;
    EXPECT_EQ(body.find("SECRET"), std::string::npos);
    EXPECT_EQ(body.find("root:"), std::string::npos);
  }
  // A link is no file of the site, wherever it leads.
  EXPECT_EQ(rawGet(server.port(), "/sub/link-out").first, 404);
}

TEST(ScoresSite, WithoutASiteThereIsNoPage) {
  const ScoresServer server;
  EXPECT_EQ(rawGet(server.port(), "/").first, 404);
  EXPECT_EQ(rawGet(server.port(), "/games/1").first, 404);
  EXPECT_EQ(rawGet(server.port(), "/api/top").first, 200);
}

}  // namespace
}  // namespace zomp::testing
