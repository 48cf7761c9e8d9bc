/*
 * Hands each recording to a free worker process and turns what comes of it into a verdict.
 * verify() claims a worker by its busy flag and then talks to it without the lock, so several
 * replays can run at once. ask() sends the request and collects the answer's line; died() and
 * dropped() both end by starting a fresh worker in the same slot. When that start fails, the slot
 * keeps pid -1 and the next verify() that gets it tries again.
 */
#include "host/scores/worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "host/scores/worker.h"

extern char** environ;

namespace zomp::scores {
namespace {

using Clock = std::chrono::steady_clock;

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "ended with exit code " + std::to_string(WEXITSTATUS(status));
  return "ended";
}

}  // namespace

WorkerPool::WorkerPool(std::vector<std::string> command, int workers,
                       std::chrono::milliseconds budget)
    : command_(std::move(command)), budget_(budget), workers_(static_cast<std::size_t>(workers)) {
  for (Worker& worker : workers_) start(worker);
}

WorkerPool::~WorkerPool() {
  for (Worker& worker : workers_) stop(worker);
}

void WorkerPool::start(Worker& worker) {
  int in[2], out[2];
  // Close-on-exec keeps these ends out of other workers, where a copy would hold a pipe open after
  // its owner closed it. The dup2 actions below make copies without the flag, so the worker keeps
  // its own two.
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    throw std::runtime_error(std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The server's threads block its stop signals; a worker starts with none blocked.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> argv;
  for (std::string& part : command_) argv.push_back(part.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With the worker's ends closed here, its death closes the last copies, and read() on its
  // answers then gives 0 instead of waiting.
  close(in[0]);
  close(out[1]);
  if (failed != 0) {
    close(in[1]);
    close(out[0]);
    throw std::runtime_error("cannot start a worker (" + command_[0] +
                             "): " + std::strerror(failed));
  }
  worker.pid = pid;
  worker.to = in[1];
  worker.from = out[0];
  // Bytes left over from the former worker must not be taken for the new one's answer.
  worker.pending.clear();
}

void WorkerPool::stop(Worker& worker) {
  if (worker.pid <= 0) return;
  close(worker.to);
  close(worker.from);
  kill(worker.pid, SIGKILL);
  int status = 0;
  // Waiting after the kill collects the exit status; without it each stopped worker would stay
  // behind as a zombie.
  while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  worker.pid = -1;
}

Verdict WorkerPool::verify(std::string_view recording) {
  Worker* worker = nullptr;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate also picks the worker. It runs under the lock, so no other thread can claim
    // the same one before busy is set.
    freed_.wait(lock, [&] {
      for (Worker& w : workers_) {
        if (!w.busy) {
          worker = &w;
          return true;
        }
      }
      return false;
    });
    worker->busy = true;
  }
  Verdict verdict;
  try {
    // One that could not be started again last time is started now.
    if (worker->pid <= 0) start(*worker);
    verdict = ask(*worker, recording);
  } catch (const std::runtime_error& error) {
    verdict.refusal = std::string("no worker could replay the recording: ") + error.what();
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Reached after a caught failure too; a worker left busy would never be handed out again.
    worker->busy = false;
  }
  freed_.notify_one();
  return verdict;
}

// The worker ended (its pipes closed): how, and a new one in its place.
Verdict WorkerPool::died(Worker& worker) {
  close(worker.to);
  close(worker.from);
  int status = 0;
  while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  worker.pid = -1;
  // pid is -1 by now, so a throw here leaves a slot that verify() starts later and stop() skips.
  start(worker);
  Verdict refused;
  refused.refusal = "the replay stopped its worker: it " + howItEnded(status);
  return refused;
}

// The worker is of no more use (past its budget, or talking nonsense): killed, and a new one
// in its place.
Verdict WorkerPool::dropped(Worker& worker, const std::string& why) {
  stop(worker);
  start(worker);
  Verdict refused;
  refused.refusal = why;
  return refused;
}

// Sends the recording and waits for the answer's line, at most the budget.
Verdict WorkerPool::ask(Worker& worker, std::string_view recording) {
  const auto deadline = Clock::now() + budget_;
  const std::string head = std::to_string(recording.size()) + '\n';
  if (!writeAll(worker.to, head) || !writeAll(worker.to, recording)) return died(worker);
  std::string& line = worker.pending;
  for (;;) {
    // Looked for before the clock is read, so an answer that has arrived whole counts even when
    // the budget has just run out.
    if (const std::size_t end = line.find('\n'); end != std::string::npos) {
      const std::string answer = line.substr(0, end);
      line.erase(0, end + 1);
      try {
        return verdictOf(answer);
      } catch (const std::runtime_error& error) {
        return dropped(worker, error.what());
      }
    }
    // Cut to whole milliseconds: with 0.6 ms to go this is 0, and the worker is dropped rather
    // than polled again.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      return dropped(
          worker, "the replay ran past its budget of " + std::to_string(budget_.count()) + " ms");
    }
    pollfd wait{worker.from, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left));
    if (ready <= 0) continue;  // interrupted, or the time is up
    char buffer[4096];
    const ssize_t got = read(worker.from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return died(worker);
    line.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace zomp::scores
