#pragma once
// Where the table of verified games is kept: an SQLite file today; another database that
// holds the same tables (schema.h) comes in behind the same calls.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zomp::scores {

// A game as verified, to be entered.
struct NewEntry {
  std::string digest;  // the game's digest (game_digest.h): each game is entered once
  std::string name;    // UTF-8
  int score = 0;
  int level = 0;
  std::string language;
};

// An entry of the table, with its place: best score first, ties in the order they arrived.
struct Entry {
  long long id = 0;
  int place = 0;
  std::string name;
  int score = 0;
  int level = 0;
  std::string date;  // when it arrived, UTC, as 2027-01-04T06:00:00Z
  std::string language;
};

// The database cannot be reached or written: nothing of the call was kept.
struct StoreUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // Enters the games of one recording, each unless its digest is known, with the recording
  // as it was sent; returns every game's entry, new or known, and whether any was new. The
  // new ones are on the disk when it returns. Throws StoreUnavailable.
  struct Added {
    std::vector<Entry> entries;
    bool anyNew = false;
  };
  virtual Added add(const std::string& recording, const std::vector<NewEntry>& games) = 0;
  // The best `count` entries. Throws StoreUnavailable.
  virtual std::vector<Entry> top(int count) = 0;
  // The recording, as sent, that holds entry `id`. Throws StoreUnavailable.
  virtual std::optional<std::string> recording(long long id) = 0;
};

}  // namespace zomp::scores
