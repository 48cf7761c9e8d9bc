#pragma once
// The game `zomp` started as its own process in a directory, with a chosen environment.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zomp::testing {

class GameProcess {
 public:
  // `environment`: variables to set; an empty value removes the variable. The program is the
  // built game unless another is named (such as the installed command); `arguments` follow
  // its name on the command line.
  GameProcess(const std::filesystem::path& directory,
              const std::map<std::string, std::string>& environment,
              const std::filesystem::path& program = ZOMP_PROGRAM,
              const std::vector<std::string>& arguments = {});
  ~GameProcess();  // a game still running is killed
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  void signal(int number) const;
  // The exit code, once the game has ended within the limit (a death by signal gives none).
  std::optional<int> waitForExit(std::chrono::milliseconds limit);

  std::string standardOutput() const;
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path out_, err_;
};

void usleepFor(std::chrono::milliseconds pause);

// Polls a condition until it holds or the limit has passed.
template <typename Condition>
bool eventually(Condition condition,
                std::chrono::milliseconds limit = std::chrono::milliseconds(20'000)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    usleepFor(std::chrono::milliseconds(20));
  }
}

}  // namespace zomp::testing
