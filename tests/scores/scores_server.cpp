/*
 * Runs a score server as a child process for the length of a test. The constructor starts it and
 * polls its log until the port appears; requests then go to that port, each send through a new
 * client. The destructor asks it to stop and reports a bad exit as a test failure. A pid of -1
 * means that nothing is left to stop.
 */
#include "scores/scores_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>

namespace zomp::testing {
namespace fs = std::filesystem;

ScoresServer::ScoresServer(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {ZOMP_SCORES, "--listen", "127.0.0.1:0", "--database",
                                      (folder_.path() / "scores.db").string()};
  // The test's arguments come last, so a second --database follows the default one; tests use this
  // to reopen an earlier server's file.
  command.insert(command.end(), arguments.begin(), arguments.end());
  const fs::path log = folder_.path() / "server.log";
  pid_ = fork();
  if (pid_ == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error goes to the log, the file that the parent polls below.
    dup2(out, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit leaves without running the exit handlers copied from the
    // test process.
    _exit(127);
  }
  // The server says where it listens once it does.
  const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    std::ifstream in(log);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch match;
    if (std::regex_search(said, match, listening)) {
      port_ = std::stoi(match[1]);
      return;
    }
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the server runs, so the loop ends early only if it has
    // exited or 20 seconds have passed.
    if (waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      throw std::runtime_error("zomp-scores did not start: " + said);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ScoresServer::~ScoresServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Stopped by SIGTERM, it ends as it should: with code 0, and nothing for a sanitizer to say.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::ifstream in(folder_.path() / "server.log");
    ADD_FAILURE() << "zomp-scores ended badly:\n" << in.rdbuf();
  }
}

void ScoresServer::killHard() {
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Already reaped, so the destructor must neither signal this pid nor judge its exit status.
  pid_ = -1;
}

httplib::Client ScoresServer::client() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(30, 0);
  return client;
}

httplib::Result ScoresServer::send(const std::string& recording) const {
  return client().Post("/api/games", recording, "application/octet-stream");
}

std::vector<pid_t> ScoresServer::workers() const {
  std::vector<pid_t> children;
  // Linux lists children under the thread that forked them, so every thread's file is read and the
  // lists are joined.
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
    std::ifstream in(task.path() / "children");
    for (pid_t child = 0; in >> child;) children.push_back(child);
  }
  return children;
}

}  // namespace zomp::testing
