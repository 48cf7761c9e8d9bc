#pragma once
// A score server of the build, started on 127.0.0.1 at a free port with its table in a
// fresh folder, and stopped with the object.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <httplib.h>

#include "support/temp_dir.h"

namespace zomp::testing {

class ScoresServer {
 public:
  // `arguments` are added to the server's own (--listen, --database).
  explicit ScoresServer(const std::vector<std::string>& arguments = {});
  ~ScoresServer();
  ScoresServer(const ScoresServer&) = delete;
  ScoresServer& operator=(const ScoresServer&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  httplib::Client client() const;
  // POST /api/games with these bytes.
  httplib::Result send(const std::string& recording) const;
  // Its worker processes, as the system lists its children.
  std::vector<pid_t> workers() const;
  const std::filesystem::path& folder() const { return folder_.path(); }
  // Ends the server with kill -9, as a crash or a power cut would.
  void killHard();

 private:
  TempDir folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace zomp::testing
