/*
 * Runs PostgreSQL's own programs through the shell, each command going through `run`, which throws
 * when one exits with an error. Construction goes in a fixed order: the programs found, the folder
 * made and handed over, the cluster initialised, the server started, the database created.
 * `running_` follows `start` and `stop`, so that the destructor stops only a server still up.
 */
#include "scores/postgres_cluster.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zomp::testing {
namespace fs = std::filesystem;
namespace {

// As root, PostgreSQL's programs run as this user; they refuse to run as root.
constexpr const char* plainUser = "nobody";

std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

}  // namespace

std::optional<fs::path> PostgresCluster::programs() {
  std::optional<fs::path> newest;
  std::error_code error;
  // With `error` passed, a missing directory gives an empty loop, not an exception. Paths compare
  // as text: of 15 and 16, 16/bin wins.
  for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", error)) {
    const fs::path bin = version.path() / "bin";
    if (fs::exists(bin / "initdb") && (!newest || bin > *newest)) newest = bin;
  }
  return newest;
}

PostgresCluster::PostgresCluster() {
  const std::optional<fs::path> found = programs();
  if (!found) throw std::runtime_error("PostgreSQL is not installed");
  programs_ = *found;
  std::string pattern = (fs::temp_directory_path() / "zomp-pg-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for PostgreSQL");
  folder_ = pattern;
  // mkdtemp leaves the folder open to its owner alone, so as root it must change hands before
  // initdb writes there.
  if (geteuid() == 0) {
    const passwd* user = getpwnam(plainUser);
    if (!user || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      throw std::runtime_error("cannot give the folder to the user nobody");
    }
  }
  run(quoted((programs_ / "initdb").string()) + " -D " + quoted((folder_ / "data").string()) +
      " -A trust -U zomp --no-sync");
  start();
  run(quoted((programs_ / "psql").string()) + " -h " + quoted(folder_.string()) +
      " -U zomp -d postgres -c 'CREATE DATABASE scores'");
}

PostgresCluster::~PostgresCluster() {
  try {
    if (running_) {
      run(quoted((programs_ / "pg_ctl").string()) + " -D " + quoted((folder_ / "data").string()) +
          " -w -m immediate stop");
    }
  } catch (const std::runtime_error&) {
  }
  // Reached even when stopping failed, since the exception ends above.
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::string PostgresCluster::uri() const {
  return "postgresql:///scores?host=" + folder_.string() + "&user=zomp";
}

// `-w` returns once the server accepts connections, so psql or a test can connect straight after.
void PostgresCluster::start() {
  run(quoted((programs_ / "pg_ctl").string()) + " -D " + quoted((folder_ / "data").string()) +
      " -l " + quoted((folder_ / "server.log").string()) + " -w -o " +
      quoted("-k " + folder_.string() + " -c listen_addresses=") + " start");
  running_ = true;
}

void PostgresCluster::stop() {
  run(quoted((programs_ / "pg_ctl").string()) + " -D " + quoted((folder_ / "data").string()) +
      " -w -m fast stop");
  running_ = false;
}

// The outer shell opens the log, as the calling user. It is appended to, so the error also carries
// earlier commands' output.
void PostgresCluster::run(const std::string& command) const {
  const std::string log = (folder_ / "commands.log").string();
  const std::string as = geteuid() == 0 ? std::string("runuser -u ") + plainUser + " -- " : "";
  const std::string line = "cd / && " + as + command + " >> " + quoted(log) + " 2>&1";
  if (std::system(line.c_str()) != 0) {
    std::ifstream in(log);
    throw std::runtime_error("failed: " + command + "\n" +
                             std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

}  // namespace zomp::testing
