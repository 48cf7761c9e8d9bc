#pragma once
// A PostgreSQL of the tests' own: a cluster made by initdb in a fresh temporary folder, its
// socket in that folder and no network port, run as a plain user (nobody, when the tests run
// as root), with a database "scores"; stopped and removed with the object.
#include <filesystem>
#include <optional>
#include <string>

namespace zomp::testing {

class PostgresCluster {
 public:
  // The folder of PostgreSQL's programs (initdb, pg_ctl), or nothing when it is not installed.
  static std::optional<std::filesystem::path> programs();

  PostgresCluster();  // throws std::runtime_error
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // The database's address for zomp-scores --database.
  std::string uri() const;
  void stop();
  void start();

 private:
  void run(const std::string& command) const;

  std::filesystem::path programs_;
  std::filesystem::path folder_;
  bool running_ = false;
};

}  // namespace zomp::testing
