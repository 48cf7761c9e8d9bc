#pragma once
// The verifying workers (worker.h), kept warm: each a process started from this program with
// --worker. A recording goes to a free worker; one that does not answer within the replay's
// budget is killed, one that died is started anew, and either costs that recording a
// refusal, never the server.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/scores/verification.h"

namespace zomp::scores {

class WorkerPool {
 public:
  // `command`: the worker's program and its arguments. Throws std::runtime_error when a
  // worker cannot be started.
  WorkerPool(std::vector<std::string> command, int workers, std::chrono::milliseconds budget);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Waits for a free worker and has it replay the recording.
  Verdict verify(std::string_view recording);

 private:
  struct Worker {
    pid_t pid = -1;
    int to = -1, from = -1;  // its standard input and output
    bool busy = false;
    std::string pending;  // what it answered past a line
  };

  // Each on a worker that the caller holds (busy).
  void start(Worker& worker);  // throws std::runtime_error
  void stop(Worker& worker);
  Verdict ask(Worker& worker, std::string_view recording);
  Verdict died(Worker& worker);
  Verdict dropped(Worker& worker, const std::string& why);

  std::vector<std::string> command_;
  std::chrono::milliseconds budget_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<Worker> workers_;
};

}  // namespace zomp::scores
