#include "host/replay/recording.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "frame/hex_digit.h"
#include "frame/host.h"
#include "frame/kept_file.h"
#include "frame/whole_file.h"
#include "host/common/clock_text.h"
#include "host/common/json_text.h"

namespace zomp::replay {
namespace {

constexpr std::string_view magic = "zomp-replay";
// The longest line: the table's, two hex digits a byte.
constexpr std::size_t maxLineBytes = 2 * maxTableBytes + 64;
// The shortest event line, "0w1\n": the most events that a recording's text can hold.
constexpr std::size_t maxEvents = maxRecordingBytes / 4;

// parseEvent holds the inverse of this mapping, so a new kind needs its letter in both places. The
// '?' is reached only by a value outside the enum, and the reader refuses it.
char kindLetter(Kind kind) {
  switch (kind) {
    case Kind::clock: return 't';
    case Kind::mouse: return 'm';
    case Kind::keyWaiting: return 'w';
    case Kind::key: return 'k';
    case Kind::pace: return 'p';
  }
  return '?';
}

// Folds any count into 0 to dayInHundredths - 1. The % operator keeps the sign of a negative
// count, so -1 stays -1 and needs a whole day added to become the last hundredth of the day.
int onDay(long long hundredths) {
  const long long t = hundredths % dayInHundredths;
  return static_cast<int>(t < 0 ? t + dayInHundredths : t);
}

constexpr char hexDigits[] = "0123456789abcdef";

// Filled from the last digit backwards, so leading zeros stay: 255 gives 00000000000000ff.
// hexDigest insists on exactly these 16 digits.
std::string hex64(std::uint64_t value) {
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = hexDigits[value & 15];
  return text;
}

// Numbers and words appended to a text without a string made for each.
class TextOut {
 public:
  explicit TextOut(std::string& text) : text_(text) {}
  TextOut& operator<<(std::string_view words) {
    text_ += words;
    return *this;
  }
  TextOut& operator<<(char c) {
    text_ += c;
    return *this;
  }
  template <typename Number>
  TextOut& number(Number value) {
    // Room for any 64-bit integer, which takes at most 20 characters with its sign, so the
    // conversion cannot run out of space and its error code needs no check.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, static_cast<std::size_t>(result.ptr - digits));
    return *this;
  }
  // Two hex digits a byte, in one pass.
  TextOut& hex(std::string_view bytes) {
    // The text grows once and is then filled in place. `bytes` must not view this same text,
    // because the resize may move it.
    const std::size_t at = text_.size();
    text_.resize(at + 2 * bytes.size());
    char* out = text_.data() + at;
    // Unsigned, so that the shift gives an index from 0 to 15; a signed char above 0x7f would give
    // a negative one.
    for (const unsigned char c : bytes) {
      *out++ = hexDigits[c >> 4];
      *out++ = hexDigits[c & 15];
    }
    return *this;
  }

 private:
  // A reference, so the owner may clear the string between uses and go on writing through the same
  // TextOut, as writeText does for its footer.
  std::string& text_;
};

// The compression of a recording. Its text repeats itself so much that the fast levels already
// make a few KB of ten minutes of play, at a fraction of the highest level's time; the slow
// ones only halve a file that is small anyway.
constexpr int compressionLevel = 3;

// Text compressed as gzip, as the file holds it, taken a piece at a time: the whole text is
// never held, and the room for what comes out grows with it. Pieces make the same bytes as the
// text in one go would.
class GzipText {
 public:
  GzipText() {
    // Window bits of 15 ask for the largest window, and the added 16 for a gzip wrapper in place
    // of zlib's own, which is what fromBytes looks for.
    if (deflateInit2(&stream_, compressionLevel, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
      throw std::runtime_error("zlib cannot start");
    }
    // The header's system byte as zlib writes it on Unix, so that every system writes the same
    // bytes for the same recording.
    header_.os = 3;
    // zlib keeps this pointer and reads the header only when the first output is made, so header_
    // has to be a member that lives as long as the stream. Its zeroed time field keeps the moment
    // of writing out of the file.
    deflateSetHeader(&stream_, &header_);
  }
  ~GzipText() { deflateEnd(&stream_); }
  // zlib's inner state points back at stream_ and header_; a copy would share that state and
  // release it twice.
  GzipText(const GzipText&) = delete;
  GzipText& operator=(const GzipText&) = delete;

  void add(std::string_view text) {
    // The cast only satisfies zlib's non-const pointer type; deflate does not write to its input.
    // All of the text is consumed before run returns, so it need not outlive the call.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream_.avail_in = static_cast<uInt>(text.size());
    run(Z_NO_FLUSH);
  }
  // To be called once, after the last add: it writes the gzip trailer, trims the spare room and
  // moves the buffer out.
  std::string finish() {
    run(Z_FINISH);
    packed_.resize(stream_.total_out);
    return std::move(packed_);
  }

 private:
  void run(int flush) {
    for (;;) {
      // total_out is both the count of bytes made and the place for the next one. The room starts
      // at 64 KiB and doubles whenever it is full: 128 KiB, 256 KiB and so on.
      if (stream_.total_out == packed_.size())
        packed_.resize(std::max<std::size_t>(packed_.size() * 2, 1u << 16));
      // Set anew on every turn, as the resize may have moved the buffer.
      stream_.next_out = reinterpret_cast<Bytef*>(packed_.data() + stream_.total_out);
      stream_.avail_out = static_cast<uInt>(packed_.size() - stream_.total_out);
      const int status = deflate(&stream_, flush);
      // Comes only with Z_FINISH. Until then a finishing run keeps looping, even when room was
      // left over.
      if (status == Z_STREAM_END) return;
      // Z_BUF_ERROR only says that no progress was possible. It is normal for an empty piece, such
      // as the one writeText hands on when there are no events.
      if (status != Z_OK && status != Z_BUF_ERROR) {
        throw std::runtime_error("zlib cannot compress the recording");
      }
      // Done with what it was given once room was left over.
      if (stream_.avail_out != 0 && flush == Z_NO_FLUSH) return;
    }
  }

  z_stream stream_{};
  gz_header header_{};
  std::string packed_;
};

// Where the reader's text comes from: a plain text, or a compressed one inflated piece by
// piece, so that the whole text is never held at once.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Appends more text to `buffer`; false at the end. A fault throws SourceFault.
  virtual bool more(std::string& buffer) = 0;
};

// Carries no line number, because a source knows none. LineReader::refill adds it for faults while
// reading, and fromBytes for those of a source's constructor.
struct SourceFault {
  std::string why;
};

class PlainSource : public TextSource {
 public:
  // Only a view is kept, so the text must outlive the source.
  explicit PlainSource(std::string_view text) : text_(text) {}
  bool more(std::string& buffer) override {
    if (done_ >= text_.size()) return false;
    // At most 1 MiB a call, so the reader's buffer holds a piece and an unfinished line rather
    // than a second copy of the whole text.
    const std::size_t piece = std::min<std::size_t>(text_.size() - done_, 1u << 20);
    buffer.append(text_.substr(done_, piece));
    done_ += piece;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t done_ = 0;
};

class GzipSource : public TextSource {
 public:
  explicit GzipSource(std::string_view bytes) {
    if (inflateInit2(&stream_, 15 + 16) != Z_OK) throw SourceFault{"zlib cannot start"};
    // The whole input is handed over once and inflate advances through it by itself, so `bytes`
    // must stay alive as long as this object.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream_.avail_in = static_cast<uInt>(bytes.size());
  }
  ~GzipSource() override { inflateEnd(&stream_); }
  GzipSource(const GzipSource&) = delete;
  GzipSource& operator=(const GzipSource&) = delete;

  // Adds at most 64 KiB a call. It can return true without having added anything, so callers must
  // loop rather than take true to mean new text. The call that meets the end of the stream still
  // returns true, and the next one false.
  bool more(std::string& buffer) override {
    if (ended_) return false;
    char piece[1 << 16];
    stream_.next_out = reinterpret_cast<Bytef*>(piece);
    stream_.avail_out = sizeof piece;
    const int status = inflate(&stream_, Z_NO_FLUSH);
    const std::size_t got = sizeof piece - stream_.avail_out;
    // Checked on the running total after each piece, so a small file that inflates enormously is
    // stopped at most 64 KiB past the limit.
    if (stream_.total_out > maxRecordingBytes) {
      throw SourceFault{"the recording inflates beyond " + sizeInWords(maxRecordingBytes) +
                        ", more than any session makes"};
    }
    buffer.append(piece, got);
    switch (status) {
      case Z_OK: return true;
      case Z_STREAM_END:
        // A second gzip member counts as such data too: one file holds exactly one stream.
        if (stream_.avail_in != 0) throw SourceFault{"data follows the compressed recording"};
        ended_ = true;
        return true;
      case Z_BUF_ERROR:
        // The output always has room here, so a lack of progress with no input left means that the
        // stream stopped before its trailer.
        if (stream_.avail_in == 0) throw SourceFault{"the compressed data is cut short"};
        return true;
      // zlib does not set a message for every failure, hence the fallback text.
      default: throw SourceFault{stream_.msg ? stream_.msg : "the compressed data is damaged"};
    }
  }

 private:
  z_stream stream_{};
  bool ended_ = false;
};

// Reads the text line by line, naming the line in every complaint.
class LineReader {
 public:
  explicit LineReader(TextSource& source) : source_(source) {}

  // A loop, since a refill may succeed without adding a byte. It can move the buffer, so a line
  // from next() must be used or copied before this is called.
  bool atEnd() {
    while (pos_ >= buffer_.size()) {
      if (!refill()) return true;
    }
    return false;
  }
  int number() const { return number_; }

  // The next line, valid until the next call.
  std::string_view next(std::string_view what) {
    std::size_t end;
    // The search resumes at scanned_, so a long line that arrives over many refills is not
    // searched from its start each time.
    while ((end = buffer_.find('\n', scanned_)) == std::string::npos) {
      scanned_ = buffer_.size();
      // Tested before more is fetched, so that text without any newline cannot pull the entire
      // recording into the buffer.
      if (scanned_ - pos_ > maxLineBytes) {
        failAt(number_ + 1,
               "the line is longer than " + sizeInWords(maxLineBytes) + " (the file is damaged)");
      }
      if (!refill()) break;
    }
    // A last line without a newline still counts as a line. Only when no byte is left is the text
    // too short.
    if (end == std::string::npos && pos_ >= buffer_.size()) {
      fail("the recording ends here, before its " + std::string(what) + " (the file is cut short)");
    }
    const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
    std::string_view line(buffer_.data() + pos_, stop - pos_);
    // Without a closing newline this lands one past the end of the buffer, which is why atEnd
    // compares with >= and refill clamps what it erases.
    pos_ = scanned_ = stop + 1;
    ++number_;
    // Text with Windows line ends reads the same as text with plain ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  [[noreturn]] void fail(const std::string& why) const { failAt(std::max(number_, 1), why); }

 private:
  [[noreturn]] static void failAt(int line, const std::string& why) {
    throw RecordingError("line " + std::to_string(line) + ": " + why);
  }

  // More text from the source: what was read before goes first, the line being read stays.
  bool refill() {
    // Both positions move back by the number of bytes erased, so they keep pointing at the same
    // text.
    if (pos_ > 0) {
      buffer_.erase(0, std::min(pos_, buffer_.size()));
      scanned_ -= std::min(scanned_, pos_);
      pos_ = 0;
    }
    try {
      return source_.more(buffer_);
    } catch (const SourceFault& fault) {
      failAt(number_ + 1, fault.why);
    }
  }

  TextSource& source_;
  std::string buffer_;
  std::size_t pos_ = 0, scanned_ = 0;
  // Lines handed out so far, hence the number of the latest one counted from 1; faults met while
  // fetching the next line are reported as number_ + 1.
  int number_ = 0;
};

// Splits "word rest" at the first space.
std::pair<std::string_view, std::string_view> firstWord(std::string_view line) {
  const std::size_t space = line.find(' ');
  // Without a space the whole line is the word and the rest is empty. Just one space is removed,
  // so a doubled space leaves the rest starting with a space and its next word empty.
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

// True only when the entire text is one number: "12x" fails because the end is not reached, and a
// value too large for T by the error code. from_chars takes neither leading blanks nor a plus
// sign.
template <typename T>
bool parseNumber(std::string_view text, T& value, int base = 10) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// Both bounds are inclusive. The text is quoted in the complaint, so `what` has to read well after
// "is no".
template <typename T>
T number(const LineReader& in, std::string_view text, std::string_view what, T low, T high,
         int base = 10) {
  T value{};
  if (!parseNumber(text, value, base) || value < low || value > high) {
    in.fail("'" + std::string(text) + "' is no " + std::string(what));
  }
  return value;
}

std::uint64_t hexDigest(const LineReader& in, std::string_view text) {
  // from_chars would accept fewer digits, so a shortened digest has to be caught by its length.
  if (text.size() != 16) in.fail("'" + std::string(text) + "' is no digest of 16 hex digits");
  return number<std::uint64_t>(in, text, "digest of 16 hex digits", 0, ~std::uint64_t{0}, 16);
}

// Returns what follows the keyword. A line with the keyword alone gives an empty rest, which the
// callers' own checks then refuse.
std::string_view expectWord(LineReader& in, std::string_view word, std::string_view what) {
  const std::string_view line = in.next(what);
  const auto [head, rest] = firstWord(line);
  if (head != word)
    in.fail("expected the " + std::string(what) + ", found '" + std::string(line.substr(0, 40)) +
            "'");
  return rest;
}

int parseClock(const LineReader& in, std::string_view text) {
  const std::optional<long long> milliseconds = common::clockFromText(text, true);
  if (!milliseconds) in.fail("'" + std::string(text) + "' is no time of day HH:MM:SS.hh");
  return static_cast<int>(*milliseconds / 10);
}

std::string parseTable(const LineReader& in, std::string_view text) {
  const auto [size, bytes] = firstWord(text);
  const std::size_t count = number<std::size_t>(in, size, "byte count", 0, maxTableBytes);
  if (bytes.size() != 2 * count)
    in.fail("the table holds other than " + std::string(size) + " bytes");
  std::string table(count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    const int high = hexDigitValue(bytes[2 * i]), low = hexDigitValue(bytes[2 * i + 1]);
    if (high < 0 || low < 0) {
      in.fail("'" + std::string(bytes.substr(2 * i, 2)) + "' is no pair of hex digits");
    }
    table[i] = static_cast<char>(high << 4 | low);
  }
  return table;
}

// What the events so far tell, for the rules between one event and the next.
struct Tally {
  int known = 0;               // the last time written: the start clock, or a clock or pace event
  std::uint64_t question = 0;  // the last event's question
  bool paceHere = false;       // a pace mark came at that question, and no answer after it yet
  // The questions that the marks of the clock still make room for (maxQuestionsPerMark).
  std::uint64_t room = maxQuestionStep;

  void clockMarked() { room = std::min(maxQuestionStep, room + maxQuestionsPerMark); }
  void questionsPass(const LineReader& in, std::uint64_t step, const std::string& where) {
    if (step > room) {
      in.fail(std::to_string(step) + " questions pass " + where +
              ", more than the marks of the clock before make room for (" + std::to_string(room) +
              "; the busiest host asks about " + std::to_string(maxQuestionsPerMark / 10) +
              " a mark)");
    }
    room -= step;
  }
};

void parseEvent(const LineReader& in, std::string_view line, Event& event, Tally& tally) {
  std::size_t letter = 0;
  while (letter < line.size() && line[letter] >= '0' && line[letter] <= '9') ++letter;
  if (letter == line.size()) in.fail("'" + std::string(line.substr(0, 40)) + "' is no event");
  const auto step =
      number<std::uint64_t>(in, line.substr(0, letter), "question step", 0, std::uint64_t{1} << 48);
  if (step > maxQuestionStep) {
    in.fail("a step of " + std::to_string(step) + " questions is more than a recording makes (" +
            std::to_string(maxQuestionStep) + " at most)");
  }
  tally.question += step;
  if (tally.question == 0) in.fail("the questions count from 1");
  if (tally.question > maxRecordedQuestions) {
    in.fail("question " + std::to_string(tally.question) + " is past the most a recording holds (" +
            std::to_string(maxRecordedQuestions) + ")");
  }
  event.question = tally.question;
  const char kind = line[letter];
  // Two events share a question only as a pace mark and the answer after it: the mark is
  // written as the question arrives, and a question of the clock gets none.
  if (step == 0 && (!tally.paceHere || kind == 't' || kind == 'p')) {
    in.fail("two events at one question, which only a pace mark and the answer after it share");
  }
  tally.paceHere = false;
  const std::string_view args = line.substr(letter + 1);
  switch (kind) {
    case 't':
    case 'p': {
      event.kind = kind == 't' ? Kind::clock : Kind::pace;
      const int delta = number<int>(in, args, "clock step", -dayInHundredths, dayInHundredths);
      if (event.kind == Kind::pace && std::abs(delta) < paceStep) {
        in.fail("a pace mark of " + std::to_string(delta) +
                " hundredths, which no recorder writes: it marks a move of the clock by " +
                std::to_string(paceStep) + " or more");
      }
      event.value = tally.known = onDay(static_cast<long long>(tally.known) + delta);
      tally.paceHere = event.kind == Kind::pace;
      tally.clockMarked();
      break;
    }
    case 'm': {
      event.kind = Kind::mouse;
      const std::size_t a = args.find(','), b = args.find(',', a == args.npos ? a : a + 1);
      if (a == args.npos || b == args.npos) in.fail("a mouse event needs buttons,x,y");
      // As a mouse driver answers: three buttons, and the pointer on the screen.
      event.value = number<int>(in, args.substr(0, a), "button mask (0 to 7)", 0, 7);
      event.x = number<int>(in, args.substr(a + 1, b - a - 1), "mouse x on the screen (0 to 639)",
                            0, screenWidth - 1);
      event.y = number<int>(in, args.substr(b + 1), "mouse y on the screen (0 to 479)", 0,
                            screenHeight - 1);
      break;
    }
    case 'w':
      event.kind = Kind::keyWaiting;
      event.value = number<int>(in, args, "key-waiting answer (0 or 1)", 0, 1);
      break;
    case 'k':
      event.kind = Kind::key;
      event.value = number<int>(in, args, "key code", 0, 255);
      break;
    default: in.fail("'" + std::string(1, kind) + "' is no kind of event");
  }
  tally.questionsPass(in, step, "since the event before");
}

void parseFooter(LineReader& in, std::string_view rest, Footer& footer) {
  // end N exit|asked score S level L screen H
  std::string_view words[8];
  std::size_t count = 0;
  // Stops at eight words so that the array is not overrun; a ninth stays in `rest` and fails the
  // check below.
  while (!rest.empty() && count < 8) {
    const auto [word, tail] = firstWord(rest);
    words[count++] = word;
    rest = tail;
  }
  if (count != 8 || !rest.empty() || words[2] != "score" || words[4] != "level" ||
      words[6] != "screen") {
    in.fail("the footer reads 'end N exit|asked score S level L screen H'");
  }
  footer.questions =
      number<std::uint64_t>(in, words[0], "question count", 0, std::uint64_t{1} << 48);
  if (words[1] == "exit") {
    footer.end = End::exit;
  } else if (words[1] == "asked") {
    footer.end = End::asked;
  } else {
    in.fail("'" + std::string(words[1]) + "' is neither exit nor asked");
  }
  footer.score = number<int>(in, words[3], "score", -32768, 32767);
  footer.level = number<int>(in, words[5], "level", 0, 255);
  footer.screen = hexDigest(in, words[7]);
}

}  // namespace

// The result lies above minus half a day and goes up to and including plus half a day. From ten
// hundredths before midnight to ten after it, the raw difference is 20 less a day, and adding the
// day gives 20. onDay undoes the step when the line is read.
int dayStep(int from, int to) {
  int step = (to - from) % dayInHundredths;
  if (step > dayInHundredths / 2) step -= dayInHundredths;
  if (step <= -dayInHundredths / 2) step += dayInHundredths;
  return step;
}

int clockAtEnd(const Recording& recording) {
  int clock = recording.startClock;
  // Pace marks count too, as they also tell the time. With neither kind present the start clock
  // stands.
  for (const Event& e : recording.events) {
    if (e.kind == Kind::clock || e.kind == Kind::pace) clock = e.value;
  }
  return clock;
}

std::string toText(const Recording& r) {
  return toText(r, {std::span<const Event>(r.events)});
}

namespace {

// The text of a recording, handed to `put` a piece at a time: the header, the events in pieces
// of up to 16 KiB, the footer. Neither the text nor a copy of the events is made.
template <typename Put>
void writeText(const Recording& r, const EventPieces& pieces, Put put) {
  // Counted ahead because the count is written before the events, and parse reads exactly that
  // many lines before it expects the footer.
  std::size_t eventCount = 0;
  for (const std::span<const Event> events : pieces) eventCount += events.size();
  std::string head;
  head.reserve(256 + (r.table ? 2 * r.table->size() : 0));
  TextOut out(head);
  out << magic << ' ';
  out.number(formatVersion) << ' ' << r.gameVersion << '\n';
  out << "clock " << common::clockText(r.startClock * 10LL) << '\n';
  out << "pictures " << hex64(r.pictures) << '\n';
  if (r.table) {
    out << "table ";
    out.number(r.table->size()) << ' ';
    out.hex(*r.table) << '\n';
  } else {
    out << "table none\n";
  }
  out << "from ";
  out.number(r.from) << '\n' << "events ";
  out.number(eventCount) << '\n';
  put(std::string_view(head));
  // The events, the most of the text: each written in place into a piece that is handed on
  // once full (an event takes at most 64 characters).
  char piece[1 << 14];
  char* at = piece;
  const auto number = [&at](auto value) { at = std::to_chars(at, at + 24, value).ptr; };
  std::uint64_t question = 0;
  int known = r.startClock;
  for (const std::span<const Event> events : pieces) {
    for (const Event& e : events) {
      // The longest line is a mouse event: 20 digits of question step, a letter, three ints of up
      // to 11 characters, two commas and a newline make 57, so 64 free characters are enough.
      if (at > piece + sizeof piece - 64) {
        put(std::string_view(piece, static_cast<std::size_t>(at - piece)));
        at = piece;
      }
      // The events must be in order of question. A smaller number after a larger one would wrap
      // this unsigned difference into a huge step that the reader refuses.
      number(e.question - question);
      *at++ = kindLetter(e.kind);
      question = e.question;
      switch (e.kind) {
        case Kind::clock:
        case Kind::pace:
          number(dayStep(known, e.value));
          known = e.value;
          break;
        case Kind::mouse:
          number(e.value);
          *at++ = ',';
          number(e.x);
          *at++ = ',';
          number(e.y);
          break;
        case Kind::keyWaiting:
        case Kind::key: number(e.value); break;
      }
      *at++ = '\n';
    }
  }
  // Hands on what is left in the piece, which is nothing at all when there were no events.
  put(std::string_view(piece, static_cast<std::size_t>(at - piece)));
  const Footer& f = r.footer;
  head.clear();
  out << "end ";
  out.number(f.questions) << (f.end == End::exit ? " exit" : " asked") << " score ";
  out.number(f.score) << " level ";
  out.number(f.level) << " screen " << hex64(f.screen) << '\n';
  // parse takes the state from a single line, so the JSON must hold no line break. An empty state
  // writes no line, and reads back as empty.
  if (!f.state.empty()) out << "state " << f.state << '\n';
  put(std::string_view(head));
}

}  // namespace

std::string toText(const Recording& r, const EventPieces& pieces) {
  std::string text;
  writeText(r, pieces, [&text](std::string_view piece) { text += piece; });
  return text;
}

namespace {

Recording parse(LineReader& in, std::size_t textBytes) {
  Recording r;
  {
    const std::string_view line = in.next("header");
    const auto [head, rest] = firstWord(line);
    if (head != magic) in.fail("this is no recording of the game (no 'zomp-replay' header)");
    const auto [format, version] = firstWord(rest);
    const int got = number<int>(in, format, "format number", 0, 1 << 30);
    if (got != formatVersion) {
      in.fail("the recording is of format " + std::string(format) + "; this game reads format " +
              std::to_string(formatVersion));
    }
    if (version.empty() || version.find(' ') != std::string_view::npos) {
      in.fail("the header lacks the game's version");
    }
    r.gameVersion = version;
  }
  r.startClock = parseClock(in, expectWord(in, "clock", "start clock"));
  r.pictures = hexDigest(in, expectWord(in, "pictures", "digest of the pictures"));
  {
    const std::string_view table = expectWord(in, "table", "table");
    if (table != "none") r.table = parseTable(in, table);
  }
  r.from = number<std::uint64_t>(in, expectWord(in, "from", "start question"), "start question", 1,
                                 std::uint64_t{1} << 48);
  const auto count =
      number<std::size_t>(in, expectWord(in, "events", "event count"), "event count", 0, maxEvents);
  // The count is only believed as far as lines follow: a damaged one must not claim memory.
  r.events.reserve(std::min<std::size_t>(count, textBytes / 4));
  Tally tally;
  tally.known = r.startClock;
  while (r.events.size() < count) {
    const std::string_view line = in.next("events");
    if (firstWord(line).first == "end") {
      in.fail("the footer comes after " + std::to_string(r.events.size()) +
              " events; the header promises " + std::to_string(count));
    }
    parseEvent(in, line, r.events.emplace_back(), tally);
  }
  const std::uint64_t question = tally.question;

  const std::string_view end = in.next("footer");
  const auto [head, rest] = firstWord(end);
  if (head != "end") {
    in.fail("expected the footer 'end …' after " + std::to_string(count) + " events, found '" +
            std::string(end.substr(0, 40)) + "'");
  }
  parseFooter(in, rest, r.footer);
  if (r.footer.questions < question) {
    in.fail("the footer ends at question " + std::to_string(r.footer.questions) +
            ", before the last event at " + std::to_string(question));
  }
  // No question goes unrecorded for long: the clock or a pace mark is written at least every
  // twentieth of a second. A count far past the last event would only keep a replay spinning.
  if (r.footer.questions - question > maxQuestionStep) {
    in.fail("the footer ends at question " + std::to_string(r.footer.questions) + ", " +
            std::to_string(r.footer.questions - question) + " questions after the last event (" +
            std::to_string(maxQuestionStep) + " at most)");
  }
  tally.questionsPass(in, r.footer.questions - question, "after the last event");
  if (r.footer.questions > maxRecordedQuestions) {
    in.fail("the footer ends at question " + std::to_string(r.footer.questions) +
            ", past the most a recording holds (" + std::to_string(maxRecordedQuestions) + ")");
  }
  if (r.from > r.footer.questions + 1) {
    in.fail("the game begins at question " + std::to_string(r.from) + ", after the footer's " +
            std::to_string(r.footer.questions));
  }
  if (!in.atEnd()) {
    const std::string_view line = in.next("state");
    const auto [word, json] = firstWord(line);
    if (word != "state" || json.empty()) in.fail("only the state may follow the footer");
    if (!common::jsonObjectMembers(json)) {
      in.fail("the state is no JSON object (the file is damaged or cut short)");
    }
    r.footer.state = json;
  }
  while (!in.atEnd()) {
    if (!in.next("end").empty()) in.fail("nothing may follow the footer and the state");
  }
  return r;
}

}  // namespace

Recording fromText(std::string_view text) {
  PlainSource source(text);
  LineReader in(source);
  return parse(in, text.size());
}

Recording fromBytes(std::string_view bytes) {
  // These two bytes open every gzip stream and cannot begin a plain recording, which starts with
  // the magic word. The casts matter where char is signed, as 0x8b would be negative there.
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x1f ||
      static_cast<unsigned char>(bytes[1]) != 0x8b) {
    return fromText(bytes);
  }
  try {
    GzipSource source(bytes);
    LineReader in(source);
    // The inflated size is not known beforehand, so the limit that GzipSource enforces stands in
    // for it.
    return parse(in, maxRecordingBytes);
  } catch (const SourceFault& fault) {
    // Only a failure to set up the source gets here; faults while inflating have already become
    // RecordingErrors in LineReader::refill.
    throw RecordingError("line 1: " + fault.why);
  }
}

Recording readRecording(const std::string& file) {
  std::string why;
  const std::optional<std::string> bytes = readWholeFile(file, maxRecordingBytes, why);
  if (!bytes) throw RecordingError("cannot read " + file + ": " + why);
  try {
    return fromBytes(*bytes);
  } catch (const RecordingError& error) {
    throw RecordingError(file + ": " + error.what());
  }
}

void writeRecording(const Recording& recording, const std::string& file) {
  writeRecording(recording, {std::span<const Event>(recording.events)}, file);
}

namespace {

// Throws, with `what` in its words, for a recording whose text passes maxRecordingBytes.
std::string packed(const Recording& recording, const EventPieces& events, const std::string& what) {
  GzipText packed;
  std::size_t textBytes = 0;
  writeText(recording, events, [&](std::string_view piece) {
    textBytes += piece.size();
    if (textBytes > maxRecordingBytes) {
      throw std::runtime_error(what + ": the recording would be larger than " +
                               sizeInWords(maxRecordingBytes) + ", more than a replay reads");
    }
    packed.add(piece);
  });
  return packed.finish();
}

}  // namespace

void writeRecording(const Recording& recording, const EventPieces& events,
                    const std::string& file) {
  const std::string why = writeKeptFile(file, packed(recording, events, "cannot write " + file));
  if (!why.empty()) throw std::runtime_error("cannot write " + file + ": " + why);
}

std::string packedRecording(const Recording& recording) {
  return packed(recording, {std::span<const Event>(recording.events)}, "cannot pack the game");
}

}  // namespace zomp::replay
