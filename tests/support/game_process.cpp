/*
 * Starts a program with fork and exec, sends its output to two files in the working directory, and
 * follows it until it ends. The system hands out a child's exit status once, so running() keeps it
 * in status_, and waitForExit() polls running() and then decodes the kept value.
 */
#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/file_bytes.h"

namespace zomp::testing {

void usleepFor(std::chrono::milliseconds pause) {
  std::this_thread::sleep_for(pause);
}

GameProcess::GameProcess(const std::filesystem::path& directory,
                         const std::map<std::string, std::string>& environment,
                         const std::filesystem::path& program,
                         const std::vector<std::string>& arguments)
    : out_(directory / "zomp.out"), err_(directory / "zomp.err") {
  // Built before the fork: the child only execs.
  std::vector<char*> argv{const_cast<char*>("zomp")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ != 0) return;
  // The child is a copy of the test process, so it leaves by _exit, which runs no exit handlers
  // and flushes no copied buffers. Codes 126 and 127 reach waitForExit() like the program's own.
  if (chdir(directory.c_str()) != 0) _exit(126);
  for (const auto& [name, value] : environment) {
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  const int in = open("/dev/null", O_RDONLY);
  const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  execv(program.c_str(), argv.data());
  _exit(127);
}

GameProcess::~GameProcess() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool GameProcess::running() {
  // Once the status is collected, another waitpid would fail, and the code below would take that
  // for a running child.
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

void GameProcess::signal(int number) const {
  if (pid_ > 0) kill(pid_, number);
}

std::optional<int> GameProcess::waitForExit(std::chrono::milliseconds limit) {
  eventually([&] { return !running(); }, limit);
  // No status here means the limit passed; the program is left running.
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

std::string GameProcess::standardOutput() const {
  return fileBytes(out_);
}
std::string GameProcess::standardError() const {
  return fileBytes(err_);
}

}  // namespace zomp::testing
