/*
 * Turns script text into commands, either all at once or one line at a time. Both ways go through
 * takeLine, which cuts off a line, and parseLine, which splits it into words, checks them and
 * appends the commands. checkScript runs this over the whole text with the caller's `refuse` and
 * drops the commands. The Script it returns parses each line again when next() reaches it, so
 * malformed lines show up before play begins.
 */
#include "host/script/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "frame/cp866.h"
#include "frame/file_names.h"
#include "frame/whole_file.h"

namespace zomp::script {
namespace {

// A fixed set of characters, independent of the locale; unlike std::isspace it may be given a
// negative char, as the bytes of UTF-8 letters can be.
bool whiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a line, between runs of white space.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && whiteSpace(line[at])) ++at;
    if (at == line.size()) return out;
    const std::size_t start = at;
    while (at < line.size() && !whiteSpace(line[at])) ++at;
    out.emplace_back(line.substr(start, at - start));
  }
}

[[noreturn]] void malformed(int line, const std::string& text, const std::string& why) {
  throw ScriptError("script line " + std::to_string(line) + ": " + why + ": " + text);
}

int integer(const std::string& word, int line, const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" yields
  // 12 but is malformed. A leading plus or a value beyond int fails as well. "-5" passes, so
  // callers that need a range check it themselves.
  if (error != std::errc() || end != word.data() + word.size()) {
    malformed(line, text, "not a whole number: '" + word + "'");
  }
  return value;
}

bool decimalDigits(std::string_view text) {
  // An empty text passes, which lets "3." and ".5" through; the unsigned char matters because
  // isdigit is undefined for negative values.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Digits with an optional fraction: "2", "0.05", ".5", "3.".
bool plainDecimal(const std::string& word) {
  const std::size_t point = word.find('.');
  // Without a point, npos as the count makes `whole` the entire word. "." is refused because both
  // parts are empty, and "1.2.3" because its fraction "2.3" still holds a point.
  const std::string_view whole = std::string_view(word).substr(0, point);
  const std::string_view fraction =
      point == std::string::npos ? std::string_view() : std::string_view(word).substr(point + 1);
  return whole.size() + fraction.size() > 0 && decimalDigits(whole) && decimalDigits(fraction);
}

int seconds(const std::string& word, int line, const std::string& text) {
  // The -1 stays when the word is no plain decimal, so the one range check below refuses both bad
  // spelling and bad size.
  double value = -1;
  if (plainDecimal(word)) value = std::strtod(word.c_str(), nullptr);
  if (!(value >= 0) || value > 86400) {
    malformed(line, text, "not a number of seconds: '" + word + "'");
  }
  // Rounded rather than cut off, so a product a hair below a whole number does not lose a
  // millisecond: "0.05" gives 50. The upper limit of 86400 gives 86,400,000, which fits an int.
  return static_cast<int>(std::llround(value * 1000));
}

}  // namespace

std::string readScriptFile(const std::string& path) {
  std::string why;
  std::optional<std::string> text = readWholeFile(path, maxScriptBytes, why);
  if (!text) throw ScriptError("cannot read " + path + ": " + why);
  return std::move(*text);
}

std::string readScriptStream(int fd, const std::string& name) {
  std::string why;
  std::optional<std::string> text = readWholeStream(fd, maxScriptBytes, why);
  if (!text) throw ScriptError("cannot read " + name + ": " + why);
  return std::move(*text);
}

namespace {

// The line that begins at `at`, without its line feed or a carriage return before it; `at`
// moves to the next line. Lines end at a line feed, the last one also at the text's end.
std::string_view takeLine(const std::string& text, std::size_t& at) {
  std::size_t end = text.find('\n', at);
  if (end == std::string::npos) end = text.size();
  std::string_view raw = std::string_view(text).substr(at, end - at);
  // Steps over the line feed. After a last line without one, `at` ends up one past the text's
  // size, which the callers' `at < size` test takes as the end. The returned view points into
  // `text`, which must outlive it.
  at = end + 1;
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  return raw;
}

// The commands of line `number` (none for a blank line or a comment) onto `commands`.
void parseLine(std::string_view line, int number, const FileRefusal& refuse,
               std::vector<Command>& commands) {
  const std::string raw(line);
  const auto w = words(raw);
  // words() never yields an empty word, so w[0][0] exists once `w` is not empty.
  if (w.empty() || w[0][0] == '#') return;
  const std::string& name = w[0];
  auto expect = [&](std::size_t count) {
    // `w` also holds the command's name, hence the one extra.
    if (w.size() != count + 1) {
      malformed(number, raw, "'" + name + "' takes " + std::to_string(count) + " argument(s)");
    }
  };
  Command c;
  c.line = number;
  if (name == "wait") {
    expect(1);
    c.op = Op::wait;
    c.milliseconds = seconds(w[1], number, raw);
  } else if (name == "press" || name == "click") {
    expect(3);
    c.op = Op::press;
    c.buttons = integer(w[1], number, raw);
    c.x = integer(w[2], number, raw);
    c.y = integer(w[3], number, raw);
    if (c.buttons < 0 || c.buttons > 7) malformed(number, raw, "button mask must be 0 to 7");
    // Three of the four commands are pushed here; the second wait is left in `c` for the push that
    // ends the function. "click 1 10 20" becomes press 1 at 10,20, wait 50, release, wait 50, all
    // with the same line number.
    if (name == "click") {
      commands.push_back(c);
      Command pause{Op::wait, number, clickHalfMilliseconds, 0, 0, 0, {}, {}};
      commands.push_back(pause);
      commands.push_back(Command{Op::release, number, 0, 0, 0, 0, {}, {}});
      c = pause;
    }
  } else if (name == "release") {
    expect(0);
    c.op = Op::release;
  } else if (name == "move") {
    expect(2);
    c.op = Op::move;
    c.x = integer(w[1], number, raw);
    c.y = integer(w[2], number, raw);
  } else if (name == "key") {
    if (w.size() < 2) malformed(number, raw, "'key' needs at least one code");
    c.op = Op::key;
    for (std::size_t i = 1; i < w.size(); ++i) {
      const int code = integer(w[i], number, raw);
      if (code < 0 || code > 255) malformed(number, raw, "key codes are 0 to 255");
      c.codes.push_back(static_cast<std::uint8_t>(code));
    }
  } else if (name == "type") {
    c.op = Op::key;
    // Taken from the raw line, not from `w`, so that runs of spaces are typed as written. The
    // first "type" found is the command itself, since only white space can stand before it. One
    // separator is skipped: "type  a" with two spaces types a space and an "a", and a bare "type"
    // gives no codes.
    const std::size_t start = raw.find("type") + 4;
    const std::string rest = start < raw.size() ? raw.substr(start + 1) : std::string();
    for (const char code : toCp866(rest)) c.codes.push_back(static_cast<std::uint8_t>(code));
  } else if (name == "shot" || name == "dump" || name == "state") {
    expect(1);
    c.op = name == "shot" ? Op::shot : name == "dump" ? Op::dump : Op::state;
    c.file = w[1];
    // An empty `refuse` accepts every name; Script::next() passes none, as its text has been
    // through checkScript.
    if (const std::string why = refuse ? refuse(c.file) : std::string(); !why.empty()) {
      malformed(number, raw, why);
    }
  } else if (name == "end") {
    expect(0);
    c.op = Op::end;
  } else {
    malformed(number, raw, "unknown command '" + name + "'");
  }
  commands.push_back(c);
}

}  // namespace

std::vector<Command> parseScript(const std::string& text, const FileRefusal& refuse) {
  std::vector<Command> commands;
  std::size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    parseLine(takeLine(text, at), number, refuse, commands);
  }
  return commands;
}

Script checkScript(std::string text, const FileRefusal& refuse) {
  // Cleared for each line, so checking a long script never holds more than one line's commands.
  std::vector<Command> line;
  std::size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    line.clear();
    parseLine(takeLine(text, at), number, refuse, line);
  }
  return Script::ofCheckedText(std::move(text));
}

Script Script::ofCheckedText(std::string text) {
  Script script;
  script.text_ = std::move(text);
  return script;
}

std::optional<Command> Script::next() {
  // A loop, because a blank line or a comment adds nothing to pending_. A click adds four
  // commands, which are handed out over four calls before the next line is read. A Script built
  // from ready commands has an empty text_, so it ends once they are taken.
  while (taken_ == pending_.size()) {
    if (at_ >= text_.size()) return std::nullopt;
    pending_.clear();
    taken_ = 0;
    parseLine(takeLine(text_, at_), ++line_, {}, pending_);
  }
  Command command = std::move(pending_[taken_++]);
  // The folder is joined as the command is handed out, so nameFilesFrom also affects commands that
  // are pending but not yet taken.
  if (!command.file.empty() && !folder_.empty()) {
    command.file = nameOf(folder_ / pathOf(command.file));
  }
  return command;
}

}  // namespace zomp::script
