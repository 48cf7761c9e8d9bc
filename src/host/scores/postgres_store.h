#pragma once
// The table in a PostgreSQL database: several servers on one database keep one table, each
// game once (the unique key on its digest decides between servers that enter it at once). A
// commit is on the disk as PostgreSQL keeps it (synchronous_commit). One connection, one call
// at a time; a lost connection is made anew at the next call.
#include <mutex>
#include <string>

#include "host/scores/score_store.h"

struct pg_conn;

namespace zomp::scores {

// Whether `database` names a PostgreSQL database ("postgresql://…" or "postgres://…").
bool isPostgresUri(const std::string& database);

class PostgresStore final : public ScoreStore {
 public:
  // Connects and brings the schema up to date. Throws std::runtime_error.
  explicit PostgresStore(std::string uri);
  ~PostgresStore() override;
  PostgresStore(const PostgresStore&) = delete;
  PostgresStore& operator=(const PostgresStore&) = delete;

  Added add(const std::string& recording, const std::vector<NewEntry>& games) override;
  std::vector<Entry> top(int count) override;
  std::optional<std::string> recording(long long id) override;

 private:
  pg_conn* connection();  // throws StoreUnavailable
  void migrate();
  Entry entryOf(long long id);

  std::string uri_;
  std::mutex mutex_;
  pg_conn* db_ = nullptr;
};

}  // namespace zomp::scores
