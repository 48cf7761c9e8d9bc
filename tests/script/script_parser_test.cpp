/*
 * Feeds script text to the parser and compares the commands that come out. parsed() and describe()
 * flatten a script into one short string per command, source line first, so one vector comparison
 * covers order, line and arguments. The text of every command is read both ways, whole by
 * parseScript and one command at a time from the Script that checkScript returns, and both must
 * agree. Malformed text must end in a ScriptError that names the line.
 */
#include "host/script/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/cp866.h"
#include "frame/file_names.h"

namespace zomp::script {
namespace {

// A command in a few words, for comparing whole scripts at once.
std::string describe(const Command& c) {
  std::string out = std::to_string(c.line) + ":";
  switch (c.op) {
    case Op::wait: return out + "wait " + std::to_string(c.milliseconds);
    case Op::press:
      return out + "press " + std::to_string(c.buttons) + " " + std::to_string(c.x) + " " +
             std::to_string(c.y);
    case Op::release: return out + "release";
    case Op::move: return out + "move " + std::to_string(c.x) + " " + std::to_string(c.y);
    case Op::key:
      out += "key";
      for (const auto code : c.codes) out += " " + std::to_string(code);
      return out;
    case Op::shot: return out + "shot " + c.file;
    case Op::dump: return out + "dump " + c.file;
    case Op::state: return out + "state " + c.file;
    case Op::end: return out + "end";
  }
  return out + "?";
}

std::vector<std::string> parsed(const std::string& text) {
  std::vector<std::string> out;
  for (const Command& c : parseScript(text)) out.push_back(describe(c));
  return out;
}

// A line of every command, with comments, blank lines and odd white space among them.
const std::string everyCommand =
    "# a comment\n"
    "\n"
    "wait 1.5\n"
    "  wait 0.05  \n"
    "press 3 10 20\r\n"
    "release\n"
    "move -5 700\n"
    "click 2 30 40\n"
    "   # an indented comment\n"
    "key 13 27 0 75\n"
    "type Да 1\n"
    "shot a.png\n"
    "dump a.raw\n"
    "state s.json\n"
    "wait 0\n"
    "end\n";

TEST(ScriptParser, ReadsEveryCommand) {
  const std::string& script = everyCommand;
  // toCp866 turns the two letters into one byte each. Their codes lie above 127, so the casts to
  // uint8_t below keep them from printing as negative numbers where char is signed.
  const std::string da = toCp866("Да");
  const std::vector<std::string> expected = {
      "3:wait 1500",
      "4:wait 50",
      "5:press 3 10 20",
      "6:release",
      "7:move -5 700",
      "8:press 2 30 40",
      "8:wait 50",
      "8:release",
      "8:wait 50",
      "10:key 13 27 0 75",
      "11:key " + std::to_string(static_cast<std::uint8_t>(da[0])) + " " +
          std::to_string(static_cast<std::uint8_t>(da[1])) + " 32 49",
      "12:shot a.png",
      "13:dump a.raw",
      "14:state s.json",
      "15:wait 0",
      "16:end",
  };
  EXPECT_EQ(parsed(script), expected);
  EXPECT_TRUE(parseScript("").empty());
  EXPECT_EQ(parsed("type\n"), std::vector<std::string>{"1:key"});
  // One space parts the word from its text; the second space is already text, so the codes begin
  // with 32.
  EXPECT_EQ(parsed("type  a b\n"), std::vector<std::string>{"1:key 32 97 32 98"});
  // Tabs and other white space part words too, and the last line needs no line feed.
  EXPECT_EQ(parsed("wait\t2\n\t\v\f\r\nmove 1\t 2"),
            (std::vector<std::string>{"1:wait 2000", "3:move 1 2"}));
}

TEST(ScriptParser, SecondsArePlainDecimalsWithAnOptionalFraction) {
  // 0.0004 s is 0.4 ms and rounds to 0; 0.0005 s is half a millisecond and rounds up to 1. The
  // 86400 s entry is accepted, while 86400.01 below is refused.
  const struct {
    const char* word;
    int milliseconds;
  } cases[] = {{"2", 2000},   {"0.05", 50},          {".5", 500},   {"3.", 3000},
               {"007", 7000}, {"86400", 86'400'000}, {"0.0004", 0}, {"0.0005", 1}};
  for (const auto& c : cases) {
    const auto commands = parseScript(std::string("wait ") + c.word + "\n");
    ASSERT_EQ(commands.size(), 1u) << c.word;
    EXPECT_EQ(commands[0].milliseconds, c.milliseconds) << c.word;
  }
  EXPECT_THROW(parseScript("wait 86400.01\n"), ScriptError);
}

TEST(ScriptParser, MalformedLinesAreErrorsNamingTheLine) {
  // Several entries stand just past a limit: button sum 8, where left, right and middle are 1, 2
  // and 4, and key codes 256 and -1 around a byte's 0 to 255. "wait1" must fail rather than be
  // read as "wait 1".
  const char* lines[] = {
      "wait",
      "wait x",
      "wait -1",
      "wait 1 2",
      "wait nan",
      "press 1 2",
      "press 1 2 3 4",
      "press 8 1 1",
      "press -1 1 1",
      "press a 1 1",
      "press 1 2.5 3",
      "click 1 2",
      "release 1",
      "move 1",
      "move 1 2 3",
      "key",
      "key 256",
      "key -1",
      "key 13 x",
      "shot",
      "dump a b",
      "state",
      "end now",
      "jump 1 2",
      "wait1",
      // Numbers are plain decimals.
      "wait 0x10",
      "wait 1e3",
      "wait +1",
      "wait inf",
      "wait 0x1p4",
      "wait .",
      "wait 1.2.3",
      "wait 1,5",
      "press 0x1 1 1",
      "key 0x20",
      "move +1 2",
      "move 1e2 3",
      "key 1.0",
  };
  for (const char* line : lines) {
    const std::string script = "wait 0.1\n# note\n" + std::string(line) + "\nend\n";
    try {
      parseScript(script);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScriptError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("line 3"), std::string::npos) << message;
      EXPECT_NE(message.find(line), std::string::npos) << message;
    }
  }
}

TEST(ScriptParser, ACheckedScriptReadsEachLineAsItIsReached) {
  // What a checked text gives, command by command, is what parsing it whole gives.
  std::vector<std::string> played;
  Script script = checkScript(everyCommand);
  while (const std::optional<Command> c = script.next()) played.push_back(describe(*c));
  EXPECT_EQ(played, parsed(everyCommand));
  EXPECT_FALSE(script.next());

  // Every line is checked before the first is played, those after an "end" too, and with the
  // refusal of the files to write.
  try {
    checkScript("end\nwait 1\nwait x\n");
    ADD_FAILURE() << "a malformed last line was accepted";
  } catch (const ScriptError& error) {
    EXPECT_EQ(std::string(error.what()), "script line 3: not a number of seconds: 'x': wait x");
  }
  // The answer is the reason for refusing a file; an empty string lets it be written.
  const FileRefusal refuse = [](const std::string& file) {
    return file == "best.dta" ? std::string("the game's own file") : std::string();
  };
  EXPECT_NO_THROW(checkScript("shot a.png\n", refuse));
  EXPECT_THROW(checkScript("end\nstate best.dta\n", refuse), ScriptError);
}

TEST(ScriptParser, AScriptNamesItsFilesFromTheFolderItIsGiven) {
  Script script = checkScript("shot a.png\nkey 1\ndump sub/b.raw\nstate " +
                              std::filesystem::absolute("c.json").generic_string() + "\n");
  const std::filesystem::path folder = std::filesystem::absolute("base");
  script.nameFilesFrom(folder);
  std::vector<std::string> files;
  while (const std::optional<Command> c = script.next()) files.push_back(c->file);
  // The relative names are joined to the folder, the absolute one stays as it is, and the key
  // command's empty name stays empty instead of becoming the folder itself.
  EXPECT_EQ(files,
            (std::vector<std::string>{nameOf(folder / "a.png"), "", nameOf(folder / "sub/b.raw"),
                                      nameOf(std::filesystem::absolute("c.json"))}));
}

}  // namespace
}  // namespace zomp::script
