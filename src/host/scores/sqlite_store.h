#pragma once
// The table in an SQLite file, in WAL mode with full sync: an entry is on the disk once add()
// returns. One connection, one call at a time.
#include <mutex>
#include <string>

#include "host/scores/score_store.h"

struct sqlite3;

namespace zomp::scores {

class SqliteStore final : public ScoreStore {
 public:
  // Opens or makes the file and brings its schema up to date. Throws std::runtime_error.
  explicit SqliteStore(const std::string& file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  Added add(const std::string& recording, const std::vector<NewEntry>& games) override;
  std::vector<Entry> top(int count) override;
  std::optional<std::string> recording(long long id) override;

 private:
  void execute(const char* sql);
  void migrate();
  Entry entryOf(long long id);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace zomp::scores
