/*
 * Keeps the score table in an SQLite file over one connection, which add, top and recording use in
 * turn under mutex_. The constructor sets the connection up and migrates the schema before any of
 * them can run. Queries with parameters go through Statement, which binds, steps and finalizes;
 * plain commands go through execute(). Both report a failure as StoreUnavailable, and the writing
 * calls then roll back and pass it on.
 */
#include "host/scores/sqlite_store.h"

#include <sqlite3.h>

#include "host/scores/arrival_time.h"
#include "host/scores/schema.h"

namespace zomp::scores {
namespace {

// One prepared statement, its parameters bound by position from 1, finalized at the end.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) fail();
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int at, long long value) {
    check(sqlite3_bind_int64(statement_, at, value));
    return *this;
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go before the
  // statement runs.
  Statement& bind(int at, const std::string& text) {
    check(sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bindBlob(int at, const std::string& bytes) {
    check(sqlite3_bind_blob(statement_, at, bytes.data(), static_cast<int>(bytes.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  // True while a row comes.
  bool step() {
    // An INSERT does its work here too, and returns false once done; binding alone runs nothing.
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    fail();
  }
  long long integer(int column) { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) {
    // Read as a blob, so one method serves both TEXT and BLOB columns and keeps zero bytes. SQLite
    // gives a null pointer for an empty blob, hence the check.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes,
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
  }

 private:
  void check(int result) {
    if (result != SQLITE_OK) fail();
  }
  [[noreturn]] void fail() {
    throw StoreUnavailable(std::string("SQLite: ") + sqlite3_errmsg(db_));
  }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SqliteStore::SqliteStore(const std::string& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // A failed open usually still leaves a handle, which holds the message and must be closed; the
    // text is copied first.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the database " + file + ": " + why);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    {
      Statement wal(db_, "PRAGMA journal_mode=WAL");
      if (!wal.step() || wal.text(0) != "wal") {
        throw StoreUnavailable("the database " + file + " cannot be kept in WAL mode");
      }
    }
    // In WAL mode FULL syncs the log at each commit, which add() needs for its promise that new
    // entries are on the disk.
    execute("PRAGMA synchronous=FULL");
    // Holds for this connection only and has no effect inside a transaction, so it comes before
    // migrate().
    execute("PRAGMA foreign_keys=ON");
    migrate();
  } catch (const StoreUnavailable& error) {
    // The destructor does not run when the constructor throws, so the handle is closed here.
    sqlite3_close(db_);
    throw std::runtime_error("cannot use the database " + file + ": " + error.what());
  }
}

SqliteStore::~SqliteStore() {
  sqlite3_close(db_);
}

void SqliteStore::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StoreUnavailable("SQLite: " + why);
  }
}

void SqliteStore::migrate() {
  // Takes the write lock before the version is read, so two servers starting together cannot both
  // run the same step.
  execute("BEGIN IMMEDIATE");
  try {
    execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    long long version = 0;
    {
      Statement read(db_, "SELECT version FROM schema_version");
      if (read.step()) version = read.integer(0);
    }
    if (version > schemaVersion) {
      throw StoreUnavailable("the database has schema version " + std::to_string(version) +
                             ", newer than this server's " + std::to_string(schemaVersion));
    }
    for (long long step = version; step < schemaVersion; ++step) execute(schemaSteps[step].sqlite);
    // Delete and insert leave exactly one row, whether the table was new or held an older version.
    execute("DELETE FROM schema_version");
    Statement(db_, "INSERT INTO schema_version (version) VALUES (?)").bind(1, schemaVersion).step();
    execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

Entry SqliteStore::entryOf(long long id) {
  // The shared queries write their parameter as $1. SQLite takes that as a name and numbers it by
  // order of appearance, so as the only one it is bound at 1.
  Statement read(db_, placeOfEntry);
  read.bind(1, id);
  if (!read.step()) throw StoreUnavailable("entry " + std::to_string(id) + " is gone");
  return {read.integer(0),
          static_cast<int>(read.integer(6)),
          read.text(1),
          static_cast<int>(read.integer(2)),
          static_cast<int>(read.integer(3)),
          read.text(4),
          read.text(5)};
}

ScoreStore::Added SqliteStore::add(const std::string& recording,
                                   const std::vector<NewEntry>& games) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // With the write lock held from the start, no other writer can enter a game between the digest
  // lookup and the insert, so no conflict clause is needed.
  execute("BEGIN IMMEDIATE");
  try {
    Added added;
    std::vector<long long> ids;
    long long recordingId = 0;
    const std::string now = arrivalTime();
    for (const NewEntry& game : games) {
      Statement known(db_, "SELECT id FROM entries WHERE digest = ?");
      known.bind(1, game.digest);
      if (known.step()) {
        ids.push_back(known.integer(0));
        continue;
      }
      // 0 stands for "not stored yet", as the ids SQLite gives out in a new table start at 1.
      // Later new games of this recording share the one row.
      if (recordingId == 0) {
        Statement keep(db_, "INSERT INTO recordings (body, received) VALUES (?, ?)");
        keep.bindBlob(1, recording).bind(2, now).step();
        recordingId = sqlite3_last_insert_rowid(db_);
      }
      Statement enter(db_,
                      "INSERT INTO entries (digest, recording, name, score, level, language, "
                      "arrived) VALUES (?, ?, ?, ?, ?, ?, ?)");
      enter.bind(1, game.digest)
          .bind(2, recordingId)
          .bind(3, game.name)
          .bind(4, game.score)
          .bind(5, game.level)
          .bind(6, game.language)
          .bind(7, now)
          .step();
      // Must be read before the next insert on this connection, which would replace it.
      ids.push_back(sqlite3_last_insert_rowid(db_));
      added.anyNew = true;
    }
    execute("COMMIT");
    for (const long long id : ids) added.entries.push_back(entryOf(id));
    return added;
  } catch (...) {
    // The result is ignored so that the first error is the one passed on. The statements of the
    // block are already finalized by then.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<Entry> SqliteStore::top(int count) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Statement read(db_, bestEntries);
  read.bind(1, count);
  std::vector<Entry> entries;
  while (read.step()) {
    // The place is the count of rows before this one, plus 1: scores 900, 700, 700 get 1, 2, 3.
    // The query's order, score then id, agrees with placeOfEntry.
    entries.push_back({read.integer(0), static_cast<int>(entries.size()) + 1, read.text(1),
                       static_cast<int>(read.integer(2)), static_cast<int>(read.integer(3)),
                       read.text(4), read.text(5)});
  }
  return entries;
}

std::optional<std::string> SqliteStore::recording(long long id) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Statement read(db_, recordingOfEntry);
  read.bind(1, id);
  if (!read.step()) return std::nullopt;
  return read.text(0);
}

}  // namespace zomp::scores
