/*
 * Runs a scratch copy of the game in a child process and gathers its standard error until the pipe
 * closes. The script is written into the folder first; the child then sets up its descriptors and
 * limits before the exec, while the parent reads, kills the process group when its moment comes
 * and turns the wait status into the result. Failing one chosen system call takes two runs: a
 * traced one that finds the call's number, then the caller's own with the options built from it.
 */
#include "faults/game_folder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "support/file_bytes.h"
#include "support/screen_places.h"

namespace zomp::faults {

using testing::menuItem;
using testing::point;
using testing::startButton;
namespace fs = std::filesystem;
namespace {

// Used as user and group id alike; the setpriv arguments in run spell out the same number, so
// change them together.
constexpr uid_t nobody = 65534;

// execvp comes back only on failure, and _exit then ends the child without running the exit
// handlers inherited from the test process.
[[noreturn]] void execChild(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

std::string tableWithLast(const std::string& last) {
  std::string table;
  for (char name = 'A'; name <= 'I'; ++name) table += std::string(1, name) + "\r\n9\r\n";
  return table + last + "\r\n0\r\n";
}

std::string quitScript(const std::string& name) {
  return "wait 0.5\nclick 1 " + point(startButton) + "\nwait 0.5\nkey 27\nwait 0.2\nclick 1 " +
         point(menuItem(4)) + "\nwait 0.5\ntype " + name + "\nkey 13\nwait 0.5\n";
}

std::string RunEnd::firstLine() const {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("strace: ", 0) != 0) return line + "\n";
  }
  return {};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool haveStrace() {
  // Installed, and allowed to trace here (a container may forbid it).
  return std::system("strace -f -qq -o /dev/null true > /dev/null 2>&1") == 0;
}

GameFolder::GameFolder() {
  dir_.copyGameData();
  fs::copy_file(fs::path(ZOMP_SCRIPT), "zomp-script");  // runs even where the build is hidden
  // Listed after the copying, so all these names count as the game's own; run.script is added by
  // hand because run writes it only later.
  for (const auto& entry : fs::directory_iterator(".")) own_.insert(entry.path().filename());
  own_.insert("run.script");
}

RunOptions GameFolder::failingCall(const std::string& script, const std::string& syscall,
                                   const std::string& marker, const std::string& error,
                                   RunOptions options) const {
  std::map<fs::path, std::string> files;
  std::set<fs::path> before;  // and the folders, such as the English set's
  for (const auto& entry : fs::directory_iterator(path())) {
    before.insert(entry.path());
    if (entry.is_regular_file() && !entry.is_symlink()) {
      files[entry.path()] = testing::fileBytes(entry.path());
    }
  }
  RunOptions measuring = options;
  measuring.strace = {"-f", "-qq", "-y", "-e", "trace=" + syscall};
  const RunEnd measured = run(script, measuring);
  // The number counts from 1, as strace's when= does: if the marker first shows in the third line
  // holding the call, at is 3 and the option ends in ":when=3". Zero means it was not found.
  int calls = 0, at = 0;
  std::istringstream lines(measured.err);
  for (std::string line; at == 0 && std::getline(lines, line);) {
    if (line.find(syscall + "(") == std::string::npos) continue;
    ++calls;
    if (line.find(marker) != std::string::npos) at = calls;
  }
  if (at == 0)
    throw std::runtime_error("no " + syscall + " call with " + marker + ":\n" + measured.err);
  std::vector<fs::path> made;
  for (const auto& entry : fs::directory_iterator(path())) {
    if (!before.count(entry.path())) made.push_back(entry.path());
  }
  for (const fs::path& entry : made) fs::remove_all(entry);
  for (const auto& [file, bytes] : files) writeBytes(file, bytes);
  // The report is thrown away this time, so it does not mix with the game's own standard error.
  options.strace = {"-f", "-qq",
                    "-o", "/dev/null",
                    "-e", "inject=" + syscall + ":error=" + error + ":when=" + std::to_string(at)};
  return options;
}

// Own names are left out only for the default "."; another folder is listed whole, and one that
// cannot be opened gives an empty set.
std::set<std::string> GameFolder::leftovers(const fs::path& folder) const {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    if (!(folder == "." && own_.count(name))) names.insert(name);
  }
  return names;
}

RunEnd GameFolder::run(const std::string& script, const RunOptions& options) const {
  writeBytes(path() / "run.script", script);
  const bool dropRoot = options.ordinaryUser && ::geteuid() == 0;
  if (dropRoot) {
    for (const auto& entry : fs::recursive_directory_iterator(path())) {
      if (::lchown(entry.path().c_str(), nobody, nobody) != 0) throw std::runtime_error("chown");
    }
    // The iterator does not yield the folder itself, yet creating or renaming files in it needs
    // write access to it.
    if (::chown(path().c_str(), nobody, nobody) != 0) throw std::runtime_error("chown");
  }
  std::vector<std::string> command;
  if (dropRoot) {
    command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  }
  if (!options.strace.empty()) {
    command.push_back("strace");
    command.insert(command.end(), options.strace.begin(), options.strace.end());
  }
  command.push_back("./zomp-script");
  command.insert(command.end(), options.arguments.begin(), options.arguments.end());
  command.push_back("run.script");

  // Close-on-exec keeps children started from other threads from holding this write end and
  // delaying the end of input here. The copy dup2 puts on descriptor 2 lacks the flag, so it
  // survives the exec.
  int errPipe[2];
  if (::pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);  // one group: a kill ends strace and the game together
    if (::chdir(path().c_str()) != 0) ::_exit(126);
    ::dup2(errPipe[1], 2);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(options.standardOutput.empty()
               ? null
               : ::open(options.standardOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
           1);
    if (!options.strace.empty()) {
      // The leak checker of a sanitizer build cannot work under a tracer.
      const char* given = std::getenv("ASAN_OPTIONS");
      // Appended last, since the later of two settings of one option wins.
      const std::string sanitizer = std::string(given ? given : "") + ":detect_leaks=0";
      ::setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
    }
    if (options.fileSizeLimit != RLIM_INFINITY) {
      const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    execChild(command);
  }
  ::setpgid(child, child);
  ::close(errPipe[1]);

  // Standard error is read until the run ends; at the kill moment, or after a minute, the
  // whole group is killed.
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  const bool killing = options.killAfter.count() >= 0;
  const auto timeout = started + std::chrono::minutes(1);
  // With a killFrom text the moment is not known yet, so the timeout stands until the text is
  // seen.
  auto killAt = killing && options.killFrom.empty() ? started + options.killAfter : timeout;
  RunEnd end;
  bool killed = false;
  for (;;) {
    // With 5.7 ms left, count() is 5, poll waits at most 4 ms and the loop below spins through the
    // rest. After the kill, poll waits without limit for the remaining output.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
    pollfd watch{errPipe[0], POLLIN, 0};
    const int ready =
        killed ? ::poll(&watch, 1, -1)
               : ::poll(&watch, 1, static_cast<int>(std::max<long>(0, left.count() - 1)));
    if (ready == 0) {
      while (Clock::now() < killAt) {  // poll waits whole milliseconds; the rest to the point
      }
      ::kill(-child, SIGKILL);
      killed = true;
      continue;
    }
    char buffer[4096];
    const ssize_t n = ::read(errPipe[0], buffer, sizeof buffer);
    if (n <= 0) break;
    const std::size_t seen = end.err.size();
    end.err.append(buffer, static_cast<std::size_t>(n));
    // The search starts one text length before the new bytes, to find a text split between two
    // reads: with 100 bytes seen and a text of 10, it starts at 90. The comparison with timeout
    // lets only the first sighting set the moment.
    if (killing && !killed && !options.killFrom.empty() && killAt == timeout &&
        end.err.find(options.killFrom,
                     seen > options.killFrom.size() ? seen - options.killFrom.size() : 0) !=
            std::string::npos) {
      killAt = Clock::now() + options.killAfter;
    }
  }
  ::close(errPipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

}  // namespace zomp::faults
