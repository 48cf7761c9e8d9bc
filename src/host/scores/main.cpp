// zomp-scores: the game's score server. It replays every game it is sent, with the pictures
// it has, and enters in its table only what the replay shows: the score, the level, the name
// and the language. See docs/scores.md.
#include <pthread.h>
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "frame/closed_pipe_signal.h"
#include "frame/platform.h"
#include "frame/standard_output.h"
#include "frame/version.h"
#include "host/scores/api.h"
#include "host/scores/command_line.h"
#include "host/scores/picture_sets.h"
#include "host/scores/postgres_store.h"
#include "host/scores/sqlite_store.h"
#include "host/scores/worker.h"
#include "host/scores/worker_pool.h"

namespace {

namespace fs = std::filesystem;
using namespace zomp::scores;

fs::path ownProgram() {
  return fs::read_symlink("/proc/self/exe");
}

// The worker's command: this program, with the same pictures.
std::vector<std::string> workerCommand(const PictureSets& sets) {
  return {ownProgram().string(), "--worker", "--pictures", sets.folder.string()};
}

int serve(const CommandLine& line, const PictureSets& sets) {
  // SIGINT and SIGTERM stop the server from a thread of their own; every other thread, and
  // the workers, are started with them blocked until then.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  std::unique_ptr<ScoreStore> store;
  std::optional<Site> site;
  std::unique_ptr<WorkerPool> pool;
  try {
    if (isPostgresUri(line.database)) {
      store = std::make_unique<PostgresStore>(line.database);
    } else {
      store = std::make_unique<SqliteStore>(line.database);
    }
    if (line.site) site.emplace(*line.site);
    pool = std::make_unique<WorkerPool>(workerCommand(sets), line.workers,
                                        std::chrono::milliseconds(line.budgetMs));
  } catch (const std::exception& error) {
    std::cerr << "zomp-scores: " << error.what() << '\n';
    return 2;
  }
  WorkerPool& workers = *pool;
  SubmissionLimit limit(line.limit);
  Services services{workers, *store, limit, site ? &*site : nullptr, line.timeout, line.proxied};
  httplib::Server server;
  serveApi(server, services);

  int port = line.port;
  const bool bound = port == 0 ? (port = server.bind_to_any_port(line.host)) > 0
                               : server.bind_to_port(line.host, port);
  if (!bound) {
    std::cerr << "zomp-scores: cannot listen on " << line.host << ':' << line.port << '\n';
    return 2;
  }
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stops, &signal);
    server.stop();
  });
  std::cerr << "zomp-scores: listening on " << line.host << ':' << port << " with " << line.workers
            << " workers, the table in " << line.database << std::endl;
  server.listen_after_bind();
  // Stopped by a signal; the thread that waits for one is done, or is woken to be.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::cerr << "zomp-scores: stopped\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  zomp::ignoreClosedPipeSignal();
  std::optional<CommandLine> line = readCommandLine(zomp::platform::programArguments(argc, argv));
  if (!line) return usage();
  if (line->version) {
    return zomp::printOnly("zomp-scores", "zomp-scores " + std::string(zomp::gameVersion) + '\n');
  }
  PictureSets sets;
  try {
    sets = readPictureSets(line->pictures.value_or(ownProgram().parent_path()));
  } catch (const std::exception& error) {
    std::cerr << "zomp-scores: " << error.what() << '\n';
    return 2;
  }
  if (line->worker) return runWorker(sets);
  return serve(*line, sets);
}
