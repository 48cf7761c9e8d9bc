// zomp-script --submit against a score server of the build: each recording's answer printed,
// and the exit code that a script acts on (0 taken, 3 refused, 2 no answer), over HTTP and
// over HTTPS through a TLS proxy whose certificate the client must trust.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "scores/recorded_games.h"
#include "scores/scores_server.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;

struct Submitted {
  std::optional<int> exitCode;
  std::string out, err;
};

Submitted submit(const fs::path& folder, const std::string& url,
                 const std::vector<std::string>& files,
                 const std::map<std::string, std::string>& environment = {}) {
  std::vector<std::string> arguments = {"--submit", url};
  arguments.insert(arguments.end(), files.begin(), files.end());
  GameProcess run(folder, environment, ZOMP_SCRIPT, arguments);
  Submitted done{run.waitForExit(std::chrono::seconds(60)), "", ""};
  done.out = run.standardOutput();
  done.err = run.standardError();
  return done;
}

void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A port of 127.0.0.1 that nothing listens on: one the system gave a socket that never
// listened, now closed.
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

class Submit : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string script = namedGameScript(20, {65, 66});
    session = recordedSession(script);
    kept = keptGames(script).front();
    forged = textOf(session);
    const std::size_t score = forged.rfind(" score ");
    ASSERT_NE(score, std::string::npos);
    forged.insert(score + 7, "9");  // the footer's score, ten times and more
  }

  std::string session, kept, forged;
};

TEST_F(Submit, EachRecordingsAnswerIsPrintedAndTheExitCodeSaysTheWorst) {
  const ScoresServer server;
  const TempDir files;
  write(files.path() / "game.zrp", session);
  write(files.path() / "kept.zrp", kept);
  write(files.path() / "forged.zrp", forged);
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port());

  const Submitted taken = submit(files.path(), url, {"game.zrp", "kept.zrp"});
  EXPECT_EQ(taken.exitCode, 0) << taken.out << taken.err;
  EXPECT_NE(taken.out.find("game.zrp: taken: place 1: AB, "), std::string::npos) << taken.out;
  EXPECT_NE(taken.out.find("kept.zrp: taken: known already: place 1: AB, "), std::string::npos)
      << taken.out;

  const Submitted refused = submit(files.path(), url + "/", {"game.zrp", "forged.zrp"});
  EXPECT_EQ(refused.exitCode, 3) << refused.out << refused.err;
  EXPECT_NE(refused.out.find("forged.zrp: refused: the replay does not match the recording"),
            std::string::npos)
      << refused.out;

  // A file that is not there, or a server that is not there, is worth trying again.
  const Submitted missing = submit(files.path(), url, {"forged.zrp", "none.zrp"});
  EXPECT_EQ(missing.exitCode, 2) << missing.out;
  EXPECT_NE(missing.out.find("none.zrp: no answer: the file cannot be read"), std::string::npos)
      << missing.out;
  const Submitted nobody =
      submit(files.path(), "http://127.0.0.1:" + std::to_string(closedPort()), {"game.zrp"});
  EXPECT_EQ(nobody.exitCode, 2) << nobody.out;
  EXPECT_NE(nobody.out.find("game.zrp: no answer: no answer from http://127.0.0.1:"),
            std::string::npos)
      << nobody.out;

  // Only entries the server made are in its table: the forged game is not.
  const httplib::Result top = server.client().Get("/api/top");
  ASSERT_TRUE(top);
  EXPECT_EQ(nlohmann::json::parse(top->body).size(), 1u) << top->body;

  // What is no score server's address is a usage error.
  for (const char* address : {"ftp://127.0.0.1", "127.0.0.1:8080", "http://", "http://h/?q"}) {
    const Submitted wrong = submit(files.path(), address, {"game.zrp"});
    EXPECT_EQ(wrong.exitCode, 2) << address;
    EXPECT_NE(wrong.err.find("usage:"), std::string::npos) << address;
  }
}

// A TLS proxy on 127.0.0.1 in front of the server, as docs/scores.md puts one on the internet,
// with a certificate of its own made for the test.
class TlsProxy {
 public:
  TlsProxy(const fs::path& folder, int serverPort) : certificate_(folder / "proxy.pem") {
    const fs::path key = folder / "proxy.key";
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + certificate_.string() + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    tls_ = std::make_unique<httplib::SSLServer>(certificate_.c_str(), key.c_str());
    tls_->Post("/api/games",
               [serverPort](const httplib::Request& request, httplib::Response& response) {
                 httplib::Client to("127.0.0.1", serverPort);
                 to.set_read_timeout(30);
                 const httplib::Result answer =
                     to.Post("/api/games", request.body, "application/octet-stream");
                 response.status = answer ? answer->status : 502;
                 response.set_content(answer ? answer->body : "", "application/json");
               });
    port_ = tls_->bind_to_any_port("127.0.0.1");
    // Bound and listening already: a connection waits until the thread takes it.
    thread_ = std::thread([this] { tls_->listen_after_bind(); });
  }
  ~TlsProxy() {
    tls_->stop();
    thread_.join();
  }

  int port() const { return port_; }
  const fs::path& certificate() const { return certificate_; }

 private:
  fs::path certificate_;
  std::unique_ptr<httplib::SSLServer> tls_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(Submit, OverHttpsTheServersCertificateMustBeTrusted) {
  const ScoresServer server;
  const TempDir files;
  write(files.path() / "game.zrp", session);
  const TlsProxy proxy(files.path(), server.port());
  const std::string url = "https://127.0.0.1:" + std::to_string(proxy.port());

  // A certificate that no authority of the system's signed is no answer, and sends nothing.
  const Submitted untrusted = submit(files.path(), url, {"game.zrp"});
  EXPECT_EQ(untrusted.exitCode, 2) << untrusted.out << untrusted.err;
  EXPECT_NE(untrusted.out.find("SSLServerVerification error"), std::string::npos) << untrusted.out;
  EXPECT_EQ(nlohmann::json::parse(server.client().Get("/api/top")->body).size(), 0u);

  // Trusted (OpenSSL's SSL_CERT_FILE names it), the game goes in.
  const Submitted trusted =
      submit(files.path(), url, {"game.zrp"}, {{"SSL_CERT_FILE", proxy.certificate().string()}});
  EXPECT_EQ(trusted.exitCode, 0) << trusted.out << trusted.err;
  EXPECT_NE(trusted.out.find("game.zrp: taken: place 1: AB, "), std::string::npos) << trusted.out;
}

}  // namespace
}  // namespace zomp::testing
