// The recording's text and its compressed form: what is written reads back the same, and a
// damaged or cut file is a clear error naming its line, never a crash.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "host/replay/recording.h"
#include "reader_error.h"

namespace zomp::replay {
namespace {

// Each test here starts from this recording, and the expected text, the error line numbers and the
// strings replaced further down are all spelled from its values. A change here has to be carried
// through to them.
Recording sample() {
  Recording r;
  r.gameVersion = "1.1.0";
  r.startClock = dayInHundredths - 150;  // 23:59:58.50: the clock runs over midnight
  // The leading zero matters: the text must keep all sixteen digits, so a digest written without
  // padding would show.
  r.pictures = 0x0123456789abcdefull;
  // Line ends and the end-of-file byte 1a sit inside the table, which is why the text carries it
  // as hex. The length is 3 + 2 + 3 + 2 + 1 = 11 bytes.
  r.table = std::string("bob\r\n100\r\n\x1a", 11);
  r.from = 7;
  // Questions never go down, and two events may share one, as the two at question 3 do. Clock and
  // pace values are times of day in hundredths, not differences.
  r.events = {{3, Kind::pace, dayInHundredths - 145},
              {3, Kind::mouse, 1, 375, 285},
              {4, Kind::clock, 20},  // past midnight
              {9, Kind::keyWaiting, 1},
              {10, Kind::key, 27},
              {12, Kind::clock, 19},            // a clock may go back
              {40, Kind::mouse, 0, 639, 479}};  // the screen's far corner
  // The count must not lie before the last event's question, here 40, nor before the start
  // question, here 7.
  r.footer = {41, End::asked, 12, 2, 0xfedcba9876543210ull, R"({"score":12})"};
  return r;
}

// Compares field by field, so that a failure names what differs. A field added to the recording
// must be added here too, or the round trips no longer check it.
void expectSame(const Recording& a, const Recording& b) {
  EXPECT_EQ(a.gameVersion, b.gameVersion);
  EXPECT_EQ(a.startClock, b.startClock);
  EXPECT_EQ(a.pictures, b.pictures);
  EXPECT_EQ(a.table, b.table);
  EXPECT_EQ(a.from, b.from);
  // Ends this function on a mismatch, so the loop can't index past the shorter list; the caller
  // still goes on.
  ASSERT_EQ(a.events.size(), b.events.size());
  for (std::size_t i = 0; i < a.events.size(); ++i) {
    const Event &x = a.events[i], &y = b.events[i];
    EXPECT_EQ(x.question, y.question) << i;
    EXPECT_EQ(x.kind, y.kind) << i;
    EXPECT_EQ(x.value, y.value) << i;
    EXPECT_EQ(x.x, y.x) << i;
    EXPECT_EQ(x.y, y.y) << i;
  }
  EXPECT_EQ(a.footer.questions, b.footer.questions);
  EXPECT_EQ(a.footer.end, b.footer.end);
  EXPECT_EQ(a.footer.score, b.footer.score);
  EXPECT_EQ(a.footer.level, b.footer.level);
  EXPECT_EQ(a.footer.screen, b.footer.screen);
  EXPECT_EQ(a.footer.state, b.footer.state);
}

std::string gzip(const std::string& text) {
  // compressBound allows for zlib's short wrapper; the extra 32 bytes leave room for the longer
  // gzip header and trailer, so that a single deflate call can finish.
  uLongf size = compressBound(text.size()) + 32;
  std::string out(size, '\0');
  z_stream s{};
  // Adding 16 to the window bits of 15 asks zlib for a gzip wrapper instead of its own.
  deflateInit2(&s, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  s.avail_in = static_cast<uInt>(text.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

TEST(RecordingFormat, TextAndCompressedFormReadBackTheSame) {
  const Recording r = sample();
  expectSame(fromText(toText(r)), r);
  expectSame(fromBytes(gzip(toText(r))), r);
  // The parts a recording may lack: no table, no state, and the other way to end.
  Recording bare = r;
  bare.table.reset();
  bare.footer.state.clear();
  bare.footer.end = End::exit;
  expectSame(fromText(toText(bare)), bare);
  // The table's hex digits are read in either case; every byte value goes through.
  std::string text = toText(r);
  text.replace(text.find("626f62"), 6, "626F62");
  expectSame(fromText(text), r);
  Recording allBytes = r;
  allBytes.table.emplace();
  // The counter is an int because a byte-sized one would wrap before reaching 256.
  for (int byte = 0; byte < 256; ++byte) allBytes.table->push_back(static_cast<char>(byte));
  expectSame(fromText(toText(allBytes)), allBytes);
  // The events in pieces, as a recorder holds them, some empty: the same text.
  const std::span<const Event> all(r.events);
  // Cuts 0 and 7 leave an outer piece empty, and the middle one is always empty. Steps must carry
  // over from piece to piece: with a cut at 2, the second piece opens with question 4, still
  // written as step 1 from question 3.
  for (std::size_t cut = 0; cut <= all.size(); ++cut) {
    Recording head = r;
    head.events.clear();
    EXPECT_EQ(toText(head, {all.first(cut), {}, all.subspan(cut)}), toText(r)) << "cut " << cut;
  }
}

TEST(RecordingFormat, TheTextIsTheDocumentedOne) {
  const std::string text = toText(sample());
  EXPECT_EQ(text.substr(0, text.find('\n', text.find("events"))),
            "zomp-replay 1 1.1.0\nclock 23:59:58.50\npictures 0123456789abcdef\n"
            "table 11 626f620d0a3130300d0a1a\nfrom 7\nevents 7");
  // Each line is the step from the previous event's question, the kind's letter and the value.
  // Times are written as differences from the last one, pace included: 5 from the start clock,
  // then 145 to midnight plus 20 after it gives 165, then 19 - 20 = -1.
  EXPECT_NE(text.find("\n3p5\n0m1,375,285\n1t165\n5w1\n1k27\n2t-1\n28m0,639,479\n"
                      "end 41 asked score 12 level 2 screen fedcba9876543210\n"
                      "state {\"score\":12}\n"),
            std::string::npos)
      << text;
}

TEST(RecordingFormat, ADamagedTextNamesItsLine) {
  const std::string good = toText(sample());
  // Changes the first match only. If the sample no longer contains the string, replace throws and
  // the test fails instead of checking an undamaged text.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "line 1: the recording ends here, before its header"},
      {"PK\x03\x04", "line 1: this is no recording of the game"},
      {replaced("replay 1", "replay 2"), "line 1: the recording is of format 2"},
      {replaced(" 1.1.0\n", "\n"), "line 1: the header lacks the game's version"},
      {replaced("23:59:58.50", "24:00:00.00"), "line 2: '24:00:00.00' is no time of day"},
      {replaced("pictures 0123", "pictures xx23"), "line 3: 'xx23456789abcdef' is no digest"},
      {replaced("table 11", "table 12"), "line 4: the table holds other than 12 bytes"},
      {replaced("table 11 626f", "table 11 6x6f"), "line 4: '6x' is no pair of hex digits"},
      {replaced("0d0a1a\n", "0d0a-1\n"), "line 4: '-1' is no pair of hex digits"},
      {replaced("from 7", "from 0"), "line 5: '0' is no start question"},
      {replaced("events 7", "events 9"), "line 14: the footer comes after 7 events; the header "},
      {replaced("events 7", "events 5"), "line 12: expected the footer 'end …' after 5 events"},
      // A count that no file could hold is read as far as lines follow, claiming no memory.
      {replaced("events 7", "events 16777216"), "line 14: the footer comes after 7 events"},
      {replaced("0m1,375,285", "0m1,375"), "line 8: a mouse event needs buttons,x,y"},
      {replaced("0m1,375,285", "0m9,375,285"), "line 8: '9' is no button mask"},
      {replaced("1k27", "1k256"), "line 11: '256' is no key code"},
      {replaced("5w1", "5w2"), "line 10: '2' is no key-waiting answer"},
      {replaced("5w1", "5x1"), "line 10: 'x' is no kind of event"},
      {replaced("5w1", "w1"), "line 10: '' is no question step"},
      {replaced("3p5", "0p5"), "line 7: the questions count from 1"},
      {replaced("1t165", "1t99999999"), "line 9: '99999999' is no clock step"},
      {replaced("1t165", "99999999999999999999t1"), "is no question step"},
      {replaced("end 41", "end 30"), "line 14: the footer ends at question 30, before the last"},
      {replaced(" asked ", " quit "), "line 14: 'quit' is neither exit nor asked"},
      {replaced(" level 2", " level"), "line 14: the footer reads"},
      {replaced("state {", "stats {"), "line 15: only the state may follow the footer"},
      {replaced(":12}\n", ":1"), "line 15: the state is no JSON object"},
      {replaced("{\"score\":12}", "[12]"), "line 15: the state is no JSON object"},
      {replaced("from 7", "from 43"),
       "line 14: the game begins at question 43, after the footer's 41"},
      {good + "more\n", "line 16: nothing may follow"},
  };
  for (const auto& c : cases) {
    const std::string error = errorOf(c.text);
    // The wanted text need only occur in the message, so a case may give just its telling part.
    EXPECT_NE(error.find(c.error), std::string::npos)
        << "wanted: " << c.error << "\ngot: " << error;
  }
}

TEST(RecordingFormat, ACutFileSaysWhereItEnds) {
  const std::string text = toText(sample());
  // Stops while the footer still lacks its last digit. The state is optional, so a text cut right
  // after a whole footer is not necessarily damaged.
  for (std::size_t size = 0; size < text.find("\nstate"); ++size) {
    const std::string error = errorOf(text.substr(0, size));
    EXPECT_EQ(error.rfind("line ", 0), 0u) << size << ": " << error;
  }
  const std::string packed = gzip(text);
  // Starts at two bytes, the mark by which gzip data is known.
  for (std::size_t size = 2; size < packed.size(); ++size) {
    const std::string error = errorOf(packed.substr(0, size));
    EXPECT_EQ(error.rfind("line ", 0), 0u) << size << ": " << error;
  }
  // The last four bytes of gzip data hold the text's length. Without them the text itself is all
  // there, yet the file must still count as cut.
  EXPECT_NE(errorOf(packed.substr(0, packed.size() - 4)).find("cut short"), std::string::npos);
  std::string flipped = packed;
  // The exclusive or with a nonzero value is sure to change the byte. Where the damage surfaces
  // depends on the packed data, so only the "line " opening is checked; "no error" would fail it.
  flipped[packed.size() / 2] ^= 0x5a;
  EXPECT_EQ(errorOf(flipped).rfind("line ", 0), 0u) << errorOf(flipped);
  EXPECT_NE(errorOf(packed + "tail").find("data follows the compressed recording"),
            std::string::npos);
}

}  // namespace
}  // namespace zomp::replay
