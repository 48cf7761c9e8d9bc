#pragma once
// The tables of the score server, in SQLite's SQL. Each version of the schema is the
// statements that bring the one before it up to it; a database says its version in
// schema_version, and the server brings it up to date at start. Another database holds the
// same tables and columns in its own types (a generated key, bytes for the body).
#include <array>

namespace zomp::scores {

inline constexpr std::array<const char*, 1> schemaSteps = {
    // Version 1: the recordings as sent, and one entry for each verified game.
    "CREATE TABLE recordings ("
    "  id INTEGER PRIMARY KEY,"
    "  body BLOB NOT NULL,"
    "  received TEXT NOT NULL);"
    "CREATE TABLE entries ("
    "  id INTEGER PRIMARY KEY,"
    "  digest TEXT NOT NULL UNIQUE,"
    "  recording INTEGER NOT NULL REFERENCES recordings(id),"
    "  name TEXT NOT NULL,"
    "  score INTEGER NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  language TEXT NOT NULL,"
    "  arrived TEXT NOT NULL);"
    "CREATE INDEX entries_by_place ON entries(score DESC, id);",
};

inline constexpr int schemaVersion = static_cast<int>(schemaSteps.size());

}  // namespace zomp::scores
