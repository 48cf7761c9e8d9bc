#pragma once
// The tables of the score server. Each version of the schema is the statements that bring
// the one before it up to it, once in SQLite's SQL and once in PostgreSQL's: the same tables
// and columns, each database with its own types for a generated key and for bytes. A
// database says its version in schema_version, and the server brings it up to date at start.
#include <array>

namespace zomp::scores {

struct SchemaStep {
  const char* sqlite;
  const char* postgresql;
};

inline constexpr std::array<SchemaStep, 1> schemaSteps = {{
    // Version 1: the recordings as sent, and one entry for each verified game.
    {"CREATE TABLE recordings ("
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
     "CREATE TABLE recordings ("
     "  id BIGSERIAL PRIMARY KEY,"
     "  body BYTEA NOT NULL,"
     "  received TEXT NOT NULL);"
     "CREATE TABLE entries ("
     "  id BIGSERIAL PRIMARY KEY,"
     "  digest TEXT NOT NULL UNIQUE,"
     "  recording BIGINT NOT NULL REFERENCES recordings(id),"
     "  name TEXT NOT NULL,"
     "  score INTEGER NOT NULL,"
     "  level INTEGER NOT NULL,"
     "  language TEXT NOT NULL,"
     "  arrived TEXT NOT NULL);"
     "CREATE INDEX entries_by_place ON entries(score DESC, id);"},
}};

inline constexpr int schemaVersion = static_cast<int>(schemaSteps.size());

// The queries both databases read alike. An entry's place: 1 and the entries before it, best
// score first and equal scores in the order they arrived (by id).
inline constexpr const char* placeOfEntry =
    "SELECT e.id, e.name, e.score, e.level, e.arrived, e.language,"
    " (SELECT COUNT(*) FROM entries b WHERE b.score > e.score"
    "  OR (b.score = e.score AND b.id < e.id)) + 1"
    " FROM entries e WHERE e.id = $1";
inline constexpr const char* bestEntries =
    "SELECT id, name, score, level, arrived, language FROM entries"
    " ORDER BY score DESC, id LIMIT $1";
inline constexpr const char* recordingOfEntry =
    "SELECT r.body FROM recordings r JOIN entries e ON e.recording = r.id WHERE e.id = $1";

}  // namespace zomp::scores
