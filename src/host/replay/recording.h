#pragma once
// A recording: what the program was answered, question by question, between a header that
// says what it was recorded with and a footer that says how it ended. The text form, read
// and written here, is described in docs/replay.md.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/clock.h"

namespace zomp::replay {

inline constexpr int formatVersion = 1;

// The most a recording may hold, as a file and as text: a minute of play in the window makes
// about 37 KB of text with the pointer always on the move, so this is more than a day of
// play. Longer sessions are not written, and nothing larger is read.
inline constexpr std::size_t maxRecordingBytes = 64u << 20;
// The most questions between two events, and after the last one before the footer: the
// recorder writes the clock or a pace mark at least every twentieth of a second, and even a
// screen drawn row by row in that time asks far fewer questions.
inline constexpr std::uint64_t maxQuestionStep = 1u << 16;
// A pace mark is written at a question other than the clock's when the host's clock has moved
// this far (hundredths, either way) from the last time written: a mark moves it at least so far.
inline constexpr int paceStep = 5;
// The most questions a replay lets pass for each mark of the clock (a clock answer or a pace
// mark), ten times what the busiest host asks (docs/replay.md, "Limits"). A host that asks
// writes a mark for every hundredth its clock moves while the clock is asked, and one at
// least every paceStep hundredths otherwise, so that this bounds the questions per hundredth
// too. Room not used is kept, up to maxQuestionStep, for a screen drawn row by row.
inline constexpr std::uint64_t maxQuestionsPerMark = 544;
// The most questions a recording holds in all: an hour of play asks about 8 million, and the
// most text a recording may hold (maxRecordingBytes) makes far fewer than this, even of a
// screen left waiting for days. A replay's work ends here, a few seconds of the machine's.
inline constexpr std::uint64_t maxRecordedQuestions = std::uint64_t{1} << 31;
// The largest table a recording carries: a real best.dta is ten short lines, and of a larger
// one the recorder keeps what the game reads of it (digest.h, tableAsRead).
inline constexpr std::size_t maxTableBytes = 1u << 20;

// The questions the program asks its host, each with its own kind of answer. A pace mark is
// no question: it tells how far the host's clock had moved while the program did not ask it.
enum class Kind : std::uint8_t { clock, mouse, keyWaiting, key, pace };

// At question `question` (counted from 1) the answer of `kind` became this; answers that
// repeat are not written down.
struct Event {
  std::uint64_t question = 0;
  Kind kind = Kind::clock;
  int value = 0;     // clock, pace: hundredths since midnight; keyWaiting 0/1; key: the code
  int x = 0, y = 0;  // mouse: `value` holds the buttons
};

// How the recording stops: the program ended on its own after the last answer, or it asked
// the next question, which was not answered (a game that ended, a window closed).
enum class End : std::uint8_t { exit, asked };

struct Footer {
  std::uint64_t questions = 0;  // answered
  End end = End::asked;
  int score = 0;
  int level = 0;
  std::uint64_t screen = 0;  // hash of the screen at the end
  std::string state;         // the game's public state at the end as JSON, when taken
};

struct Recording {
  std::string gameVersion;
  int startClock = 0;                // hundredths since midnight: the clock's first answer
  std::uint64_t pictures = 0;        // digest of the picture files
  std::optional<std::string> table;  // best.dta as the game found it; none when absent
  std::uint64_t from = 1;            // the question at which the recorded game starts
  std::vector<Event> events;
  Footer footer;
};

// A damaged or truncated recording; the text names the line.
struct RecordingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string toText(const Recording& recording);
// The events of a recording held in pieces, in order, such as a recorder's blocks.
using EventPieces = std::vector<std::span<const Event>>;
// The text of `recording` with these events in place of its own.
std::string toText(const Recording& recording, const EventPieces& events);
Recording fromText(std::string_view text);  // throws RecordingError

// Reads a recording as stored: gzip-compressed or plain text, inflated piece by piece and never
// beyond maxRecordingBytes. Throws RecordingError.
Recording fromBytes(std::string_view bytes);
// Only a regular file of at most maxRecordingBytes is read; anything else is refused at once.
Recording readRecording(const std::string& file);
// Writes it compressed, as a kept file (kept_file.h): `file` holds the old recording or the
// new one at every moment. Throws std::runtime_error on failure, and for a recording whose
// text would pass maxRecordingBytes.
void writeRecording(const Recording& recording, const std::string& file);
// The same, with these events in place of its own.
void writeRecording(const Recording& recording, const EventPieces& events, const std::string& file);
// The bytes writeRecording writes, compressed: what a score server is sent. Throws
// std::runtime_error for a recording whose text would pass maxRecordingBytes.
std::string packedRecording(const Recording& recording);

// The way from one time of day to another, the short way round midnight.
int dayStep(int from, int to);

// The time of day that the recording last tells of, in hundredths.
int clockAtEnd(const Recording& recording);

}  // namespace zomp::replay
