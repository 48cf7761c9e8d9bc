#include "wine_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace zomp::windows {
namespace fs = std::filesystem;
namespace {

// Drops a carriage return only right before a line feed: "a\r\r\nb\r" becomes "a\r\nb\r".
std::string withoutCarriageReturns(std::string text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    plain.push_back(text[i]);
  }
  return plain;
}

}  // namespace

const WineSession& wineSession() {
  static const WineSession session = [] {
    std::ifstream file(ZOMP_WINE_SESSION_FILE);
    if (!file) throw std::runtime_error("no wine session: " + std::string(ZOMP_WINE_SESSION_FILE));
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(file, line);) {
      const auto equals = line.find('=');
      if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    WineSession s;
    s.prefix = values["WINEPREFIX"];
    s.game = values["ZOMP_WINDOWS_GAME"];
    s.user = values["ZOMP_WINDOWS_USER"];
    s.appData = s.user / "AppData" / "Roaming";
    s.locales = values["ZOMP_WINE_LOCALES"];
    return s;
  }();
  return session;
}

// Wine takes the display language from the locale: that of a Russian Windows, in which the game
// speaks its own Russian, as the native runs in C do (the session's locales hold it).
std::map<std::string, std::string> wineEnvironment() {
  return {{"WINEPREFIX", wineSession().prefix},
          {"WINEDEBUG", "-all"},
          {"LOCPATH", wineSession().locales},
          {"LC_ALL", "ru_RU.UTF-8"}};
}

void copyWindowsGame(const fs::path& folder) {  // the English set in its folder too
  fs::copy(wineSession().game, folder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

RunEnd runScript(Program program, const std::string& script, const RunOptions& options,
                 const std::vector<std::string>& arguments) {
  std::ofstream("run.script") << script;
  const std::string windowsScript = (wineSession().game / "zomp-script.exe").string();
  std::vector<std::string> words;
  if (program == Program::windows) {
    words = {ZOMP_PROGRAM, windowsScript};
  } else {
    words = {ZOMP_SCRIPT};
  }
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.push_back("run.script");
  // These pointers lead into the strings of `words`, which must not change from here until execv.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto environment = wineEnvironment();

  // Standard output and error through pipes, which no file-size limit cuts short.
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    const int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    for (const int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    if (options.fileSizeLimit > 0) {
      // As on Linux: the write beyond the limit fails, nothing is killed. The wine server of
      // the session runs already, outside the limit.
      ::signal(SIGXFSZ, SIG_IGN);
      // Soft and hard limit alike, so the program cannot raise it again. The limit and the ignored
      // signal both outlast execv.
      const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);

  RunEnd result;
  std::string* const texts[] = {&result.out, &result.err};
  pollfd streams[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // With no file to wait for, the signal counts as sent already.
  bool signalled = options.signalWhenFileAppears.empty();
  int open = 2;
  int status = 0;
  bool ended = false;
  // Until the program has ended and its output is read; a process that it started and that
  // holds the pipes on (a wine service) is not waited for.
  while (open > 0) {
    // WNOHANG keeps the loop turning. `ended` remembers that the status was collected, since a
    // child can be waited for only once.
    if (!ended && ::waitpid(child, &status, WNOHANG) == child) ended = true;
    if (!ended && std::chrono::steady_clock::now() > end) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ended = true;
    }
    if (!signalled && fs::exists(options.signalWhenFileAppears)) {
      ::kill(child, SIGINT);
      signalled = true;
    }
    // While the child runs, poll waits at most 5 ms, so that its end, the time limit and the
    // awaited file are looked at often. After its end poll does not wait: what is left in the
    // pipes is read, and the first empty look ends the loop.
    if (::poll(streams, 2, ended ? 0 : 5) <= 0) {
      if (ended) break;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      // A closed pipe may report POLLHUP without POLLIN; it must still be read, as the read of 0
      // bytes is what closes the stream below.
      if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        ::close(streams[i].fd);
        // poll passes over a negative descriptor, so the entry can stay and the indices still
        // match `texts`.
        streams[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& stream : streams) {
    if (stream.fd >= 0) ::close(stream.fd);
  }
  // Both pipes can close before the child's end was seen; its status is still needed.
  if (!ended) ::waitpid(child, &status, 0);
  // A run killed at the time limit gives -1; a program that catches SIGINT and exits by itself
  // gives its own code, such as 130.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = withoutCarriageReturns(result.out);
  result.err = withoutCarriageReturns(result.err);
  return result;
}

}  // namespace zomp::windows
