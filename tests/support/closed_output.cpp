/*
 * Runs a program in a child process whose standard output is a pipe nobody reads, and reports how
 * it ended and what it wrote to standard error. The child's input is /dev/null, and its errors
 * pass through a file in the current directory.
 */
#include "support/closed_output.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/file_bytes.h"

namespace zomp::testing {

ClosedOutputRun runWithClosedOutput(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::map<std::string, std::string>& environment) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
  ::close(ends[0]);  // the reader is gone before the program writes a byte
  // Borrows the callers' strings, which stay alive through the call.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    for (const auto& [name, value] : environment) {
      // An empty value removes the variable from the child's environment.
      value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
    }
    ::signal(SIGPIPE, SIG_DFL);
    const int in = ::open("/dev/null", O_RDONLY);
    const int err = ::open("closed-output.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, STDIN_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ClosedOutputRun run;
  // Only one of the two applies; exit code 127 is also what the child gives when execv fails.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  // Read only after the wait, when the child has finished writing.
  run.err = fileBytes("closed-output.err");
  return run;
}

}  // namespace zomp::testing
