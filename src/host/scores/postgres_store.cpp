/*
 * Keeps the score table through libpq on one connection, which the public calls share under
 * mutex_. Each call gets it from connection(), which reconnects where needed, and sends its SQL
 * through run(), which turns a failed statement into StoreUnavailable. The constructor migrates
 * the schema before other calls can come. add() writes in one transaction and reads the places
 * after the commit; its failures pass through rollBack(), so that a transaction does not stay open
 * for the next call.
 */
#include "host/scores/postgres_store.h"

#include <libpq-fe.h>

#include <memory>
#include <vector>

#include "host/scores/arrival_time.h"
#include "host/scores/schema.h"

namespace zomp::scores {
namespace {

// Ties the migrations of servers that start at once on one database.
constexpr const char* migrationLock = "SELECT pg_advisory_xact_lock(4655730)";

// A parameter of a statement: text, or bytes sent as they are.
struct Parameter {
  std::string value;
  bool bytes = false;
};

using Rows = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Runs one statement with its parameters bound; its rows, in text or (`bytes`) as stored.
Rows run(PGconn* db, const char* sql, const std::vector<Parameter>& parameters = {},
         bool bytes = false) {
  // These arrays only point into `parameters`, which must outlive the PQexecParams call. For text,
  // libpq ignores the length and reads up to the zero byte; for bytes the length counts, so zeros
  // inside a recording survive.
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  for (const Parameter& p : parameters) {
    values.push_back(p.value.data());
    lengths.push_back(static_cast<int>(p.value.size()));
    formats.push_back(p.bytes ? 1 : 0);
  }
  Rows rows(PQexecParams(db, sql, static_cast<int>(parameters.size()), nullptr, values.data(),
                         lengths.data(), formats.data(), bytes ? 1 : 0),
            &PQclear);
  const ExecStatusType status = rows ? PQresultStatus(rows.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw StoreUnavailable(std::string("PostgreSQL: ") + PQerrorMessage(db));
  }
  return rows;
}

// Statements without parameters, several of them in one text (a schema's step).
void runStatements(PGconn* db, const char* sql) {
  // PQexec takes several statements in one text, which PQexecParams refuses. It stops at the first
  // that fails and returns the last result, so one check covers them all.
  const Rows done(PQexec(db, sql), &PQclear);
  if (!done || PQresultStatus(done.get()) != PGRES_COMMAND_OK) {
    throw StoreUnavailable(std::string("PostgreSQL: ") + PQerrorMessage(db));
  }
}

std::string text(const Rows& rows, int row, int column) {
  return std::string(PQgetvalue(rows.get(), row, column),
                     static_cast<std::size_t>(PQgetlength(rows.get(), row, column)));
}

long long number(const Rows& rows, int row, int column) {
  return std::stoll(text(rows, row, column));
}

// Ends a transaction that a failure left open, if the connection still stands.
void rollBack(PGconn* db) {
  // After a failed statement PostgreSQL refuses further ones until the transaction ends, so the
  // next call would fail too. On a broken connection the server drops the transaction itself.
  if (PQstatus(db) == CONNECTION_OK && PQtransactionStatus(db) != PQTRANS_IDLE) {
    PQclear(PQexec(db, "ROLLBACK"));
  }
}

}  // namespace

bool isPostgresUri(const std::string& database) {
  return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

PostgresStore::PostgresStore(std::string uri) : uri_(std::move(uri)) {
  try {
    migrate();
  } catch (const StoreUnavailable& error) {
    throw std::runtime_error(std::string("cannot use the database: ") + error.what());
  }
}

PostgresStore::~PostgresStore() {
  PQfinish(db_);
}

// Takes no lock: add, top and recording hold mutex_ when they come here, and migrate runs in the
// constructor. PQstatus learns of a lost connection from a statement that fails on it, so that
// call throws and the next one resets.
PGconn* PostgresStore::connection() {
  if (db_ && PQstatus(db_) == CONNECTION_OK) return db_;
  if (db_) {
    PQreset(db_);
  } else {
    db_ = PQconnectdb(uri_.c_str());
  }
  if (!db_ || PQstatus(db_) != CONNECTION_OK) {
    // Copied before PQfinish frees the message; the null db_ then makes the next call connect from
    // the start.
    const std::string why = db_ ? PQerrorMessage(db_) : "out of memory";
    PQfinish(db_);
    db_ = nullptr;
    throw StoreUnavailable("PostgreSQL cannot be reached: " + why);
  }
  // A setting of the session, so it is sent again after each connect or reset.
  PQclear(PQexec(db_, "SET client_min_messages TO warning"));
  return db_;
}

void PostgresStore::migrate() {
  PGconn* db = connection();
  try {
    run(db, "BEGIN");
    // Held until the transaction ends, and taken before the version is read: a second server waits
    // here, then finds the steps already done.
    run(db, migrationLock);
    run(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    const Rows read = run(db, "SELECT version FROM schema_version");
    const long long version = PQntuples(read.get()) > 0 ? number(read, 0, 0) : 0;
    if (version > schemaVersion) {
      throw StoreUnavailable("the database has schema version " + std::to_string(version) +
                             ", newer than this server's " + std::to_string(schemaVersion));
    }
    // Step n leads from version n to n + 1. A new database counts as 0 and runs schemaSteps[0];
    // one at version 1, with one step known, runs nothing.
    for (long long step = version; step < schemaVersion; ++step) {
      runStatements(db, schemaSteps[step].postgresql);
    }
    run(db, "DELETE FROM schema_version");
    run(db, "INSERT INTO schema_version (version) VALUES ($1)", {{std::to_string(schemaVersion)}});
    run(db, "COMMIT");
  } catch (...) {
    rollBack(db);
    throw;
  }
}

Entry PostgresStore::entryOf(long long id) {
  const Rows row = run(connection(), placeOfEntry, {{std::to_string(id)}});
  if (PQntuples(row.get()) != 1) throw StoreUnavailable("entry " + std::to_string(id) + " is gone");
  return {number(row, 0, 0),
          static_cast<int>(number(row, 0, 6)),
          text(row, 0, 1),
          static_cast<int>(number(row, 0, 2)),
          static_cast<int>(number(row, 0, 3)),
          text(row, 0, 4),
          text(row, 0, 5)};
}

ScoreStore::Added PostgresStore::add(const std::string& recording,
                                     const std::vector<NewEntry>& games) {
  const std::lock_guard<std::mutex> lock(mutex_);
  PGconn* db = connection();
  try {
    run(db, "BEGIN");
    Added added;
    std::vector<long long> ids;
    std::string recordingId;
    const std::string now = arrivalTime();
    for (const NewEntry& game : games) {
      const Rows known = run(db, "SELECT id FROM entries WHERE digest = $1", {{game.digest}});
      if (PQntuples(known.get()) > 0) {
        ids.push_back(number(known, 0, 0));
        continue;
      }
      // Stored at the first unknown game only, so a recording sent again, its games all known,
      // adds no second body.
      if (recordingId.empty()) {
        const Rows kept = run(db,
                              "INSERT INTO recordings (body, received) VALUES ($1, $2) "
                              "RETURNING id",
                              {{recording, true}, {now}});
        recordingId = text(kept, 0, 0);
      }
      // Another server may enter the same game at the same moment: the key lets one in.
      const Rows entered = run(db,
                               "INSERT INTO entries (digest, recording, name, score, level, "
                               "language, arrived) VALUES ($1, $2, $3, $4, $5, $6, $7) "
                               "ON CONFLICT (digest) DO NOTHING RETURNING id",
                               {{game.digest},
                                {recordingId},
                                {game.name},
                                {std::to_string(game.score)},
                                {std::to_string(game.level)},
                                {game.language},
                                {now}});
      if (PQntuples(entered.get()) > 0) {
        ids.push_back(number(entered, 0, 0));
        added.anyNew = true;
      } else {
        // No row came back because the digest is taken. At PostgreSQL's default isolation level a
        // new statement sees what the other server has committed meanwhile.
        const Rows other = run(db, "SELECT id FROM entries WHERE digest = $1", {{game.digest}});
        ids.push_back(number(other, 0, 0));
      }
    }
    // Every insert lost to another server, so no entry refers to the body stored above.
    if (!recordingId.empty() && !added.anyNew) {
      run(db, "DELETE FROM recordings WHERE id = $1", {{recordingId}});
    }
    run(db, "COMMIT");
    // Places are read once all the games are in. If one recording enters 500 and then 800 in an
    // empty table, the 500 gets place 2, not 1.
    for (const long long id : ids) added.entries.push_back(entryOf(id));
    return added;
  } catch (...) {
    rollBack(db);
    throw;
  }
}

std::vector<Entry> PostgresStore::top(int count) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const Rows rows = run(connection(), bestEntries, {{std::to_string(count)}});
  std::vector<Entry> entries;
  for (int i = 0; i < PQntuples(rows.get()); ++i) {
    entries.push_back({number(rows, i, 0), i + 1, text(rows, i, 1),
                       static_cast<int>(number(rows, i, 2)), static_cast<int>(number(rows, i, 3)),
                       text(rows, i, 4), text(rows, i, 5)});
  }
  return entries;
}

std::optional<std::string> PostgresStore::recording(long long id) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Asks for the body in binary form; in text form PostgreSQL would send a bytea escaped, not the
  // bytes as they were sent.
  const Rows rows = run(connection(), recordingOfEntry, {{std::to_string(id)}}, true);
  if (PQntuples(rows.get()) == 0) return std::nullopt;
  return text(rows, 0, 0);
}

}  // namespace zomp::scores
