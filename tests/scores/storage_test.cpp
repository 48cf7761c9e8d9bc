// The table's file: made at start in WAL mode, brought up to the server's schema, and refused
// when it is of a newer schema than the server knows.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/scores/schema.h"
#include "scores/scores_server.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

// The first column of the first row of a query, as text; "" when none.
std::string queried(const std::filesystem::path& file, const char* sql) {
  // A failed open or query is not reported here: value stays empty, and the caller's comparison is
  // what fails.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string value;
  sqlite3_exec(
      db, sql,
      [](void* into, int, char** columns, char**) {
        // SQLite calls this once for each row and a later value overwrites an earlier one, so pass
        // a query that gives a single row. A NULL column leaves value as it was.
        if (columns[0]) *static_cast<std::string*>(into) = columns[0];
        return 0;
      },
      &value, nullptr);
  sqlite3_close(db);
  return value;
}

void execute(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // An ASSERT returns from this helper alone, which must be void for that; the calling test runs
  // on.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(ScoresStorage, ANewTableIsMadeInWalModeAtTheServersSchema) {
  const ScoresServer server;
  const std::filesystem::path file = server.folder() / "scores.db";
  // WAL mode is stored in the database file, so this separate connection sees what the server set.
  EXPECT_EQ(queried(file, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(queried(file, "SELECT version FROM schema_version"),
            std::to_string(scores::schemaVersion));
  // This also proves that the table exists: a failed query would give "" and not "0".
  EXPECT_EQ(queried(file, "SELECT COUNT(*) FROM entries"), "0");
}

TEST(ScoresStorage, AnOlderTableIsBroughtUpToDateAndANewerOneRefused) {
  const TempDir dir;
  const std::filesystem::path old = dir.path() / "old.db", newer = dir.path() / "newer.db";
  execute(old,
          "CREATE TABLE schema_version (version INTEGER NOT NULL);"
          "INSERT INTO schema_version VALUES (0)");
  { const ScoresServer server({"--database", old.string()}); }
  // The braces above end the server's life before the file is read.
  EXPECT_EQ(queried(old, "SELECT version FROM schema_version"),
            std::to_string(scores::schemaVersion));
  EXPECT_EQ(queried(old, "SELECT COUNT(*) FROM entries"), "0");

  execute(newer,
          "CREATE TABLE schema_version (version INTEGER NOT NULL);"
          "INSERT INTO schema_version VALUES (99)");
  // The constructor itself must throw; reaching the line after it is the failure.
  try {
    const ScoresServer server({"--database", newer.string()});
    ADD_FAILURE() << "the server started on a table of a newer schema";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("schema version 99, newer than this server's"),
              std::string::npos)
        << error.what();
  }
  // The refusal must leave the stored version alone.
  EXPECT_EQ(queried(newer, "SELECT version FROM schema_version"), "99");
}

}  // namespace
}  // namespace zomp::testing
