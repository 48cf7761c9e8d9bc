#pragma once
// The scripts of the scripted machine: one command a line; blank lines and lines that start
// with '#' are skipped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zomp::script {

enum class Op { wait, press, release, move, key, shot, dump, state, end };

struct Command {
  Op op = Op::end;
  int line = 0;                     // line number in the script, from 1
  int milliseconds = 0;             // wait
  int buttons = 0, x = 0, y = 0;    // press, move
  std::vector<std::uint8_t> codes;  // key, type
  std::string file;                 // shot, dump, state
};

// A "click" holds the button this long, then waits as long again after its release.
inline constexpr int clickHalfMilliseconds = 50;

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest script taken: far more than hours of commands.
inline constexpr std::size_t maxScriptBytes = 16u << 20;

// The text of the script file; a folder, a device, a missing or unreadable file, or one larger
// than maxScriptBytes throws ScriptError "cannot read PATH: why".
std::string readScriptFile(const std::string& path);
// The same for a stream read to its end (standard input, named `name` in the error).
std::string readScriptStream(int fd, const std::string& name);

// Reads the whole script; a malformed line throws ScriptError naming the line. Numbers are
// plain decimals: whole numbers for buttons, places and key codes, seconds with an optional
// fraction ("wait 0.05"); hexadecimal, exponents, signs on seconds and the like are malformed.
// "click B X Y" becomes press, wait, release, wait (clickHalfMilliseconds each).
// `refuse`, when given, says why a file that shot, dump or state names may not be written
// (empty when it may); a refused file makes its line malformed.
using FileRefusal = std::function<std::string(const std::string& file)>;
std::vector<Command> parseScript(const std::string& text, const FileRefusal& refuse = {});

// A script as the machine plays it. Of a text, each line is read as the machine reaches it, so
// that a script costs its text and a line's commands, however long it runs; commands parsed
// already (tests, fuzzers) are played as they are.
class Script {
 public:
  Script() = default;
  Script(std::vector<Command> commands) : pending_(std::move(commands)) {}  // NOLINT: implicit
  // A text whose every line checkScript has read.
  static Script ofCheckedText(std::string text);

  // The files that shot, dump and state name are taken from this folder from here on.
  void nameFilesFrom(std::filesystem::path folder) { folder_ = std::move(folder); }
  // The next command; none once the script has run out.
  std::optional<Command> next();

 private:
  std::string text_;
  std::size_t at_ = 0;  // where the next line of text_ begins
  int line_ = 0;        // the number of the line read last
  std::vector<Command> pending_;
  std::size_t taken_ = 0;  // of pending_
  std::filesystem::path folder_;
};

// Reads every line as parseScript does, with the same errors, and keeps only the text.
Script checkScript(std::string text, const FileRefusal& refuse = {});

}  // namespace zomp::script
