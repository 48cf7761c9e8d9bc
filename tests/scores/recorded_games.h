#pragma once
// Games recorded as players make them, for the score server's tests: a session of the
// scripted machine's --record, and the games the window keeps (last-game.zrp).
#include <filesystem>
#include <string>
#include <vector>

namespace zomp::testing {

// A script that starts a game, turns the wheels `turns` times, loses and types `name`
// (code page 866 codes) for the table. It ends with the board of the next game.
std::string namedGameScript(int turns, const std::vector<int>& name, double startWait = 0.5);

// `zomp-script --record` of the script, in a fresh folder with an empty table and the built
// game's pictures, played in `language` (--lang): the file's bytes, compressed.
std::string recordedSession(const std::string& script, const std::string& clock = "12:00:00",
                            const std::string& language = "ru");

// The games the window's recorder would keep of the script, each as its file's bytes.
std::vector<std::string> keptGames(const std::string& script);
// `count` different short games, each lost at once and named, as the window keeps them: each
// begun a little later than the one before, from an empty table.
std::vector<std::string> shortKeptGames(int count);

// A recording's text, and the text made a recording again (plain: the server takes both).
std::string textOf(const std::string& recording);

}  // namespace zomp::testing
