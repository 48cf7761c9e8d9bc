#pragma once
// Playing the game through the scripted machine: a directory with the game's data and the
// board's fixture pictures, and a script written on a timeline of seconds since the run began.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fixtures/picture_writer.h"
#include "game/board_pictures.h"
#include "host/script/script.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp::testing {

// The click on the title's start button is taken at 0.50 s, and the game starts with it.
inline constexpr double gameStart = 0.50;

class Timeline {
 public:
  Timeline() { text_ = "wait 0.5\nclick 1 " + point(startButton) + "\n"; }

  // Moves on to `seconds` after the game's start.
  Timeline& at(double seconds) {
    const double target = gameStart + seconds;
    if (target > now_ + 1e-9) {
      char line[40];
      std::snprintf(line, sizeof line, "wait %.3f\n", target - now_);
      text_ += line;
      now_ = target;
    }
    return *this;
  }
  Timeline& does(const std::string& command) {
    text_ += command + "\n";
    if (command.rfind("click", 0) == 0) now_ += 2 * script::clickHalfMilliseconds / 1000.0;
    return *this;
  }
  Timeline& state(const std::string& file) { return does("state " + file); }
  Timeline& dump(const std::string& file) { return does("dump " + file); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  double now_ = 0.6;
};

class GamePlay : public ::testing::Test {
 protected:
  TempDir dir;

  void SetUp() override {
    dir.copyGameData();
    writeBoardPictures(dir.path());
    // Every place holds 100 points, so a lost game's low score asks for no name.
    std::string table;
    for (int place = 0; place < 10; ++place) table += "bob\r\n100\r\n";
    fixtures::writeBytes(dir.path() / "best.dta", {table.begin(), table.end()});
  }

  void play(const Timeline& timeline, const std::string& arguments = "") {
    const ScriptResult result = runScript(timeline.text(), arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
};

// A deadline or clock of the state file in hundredths since the full hour.
inline int hundredths(const nlohmann::json& deadline) {
  return (deadline[0].get<int>() * 60 + deadline[1].get<int>()) * 100 + deadline[2].get<int>();
}
inline int clockHundredths(const nlohmann::json& state) {
  int h, m, s, c;
  std::sscanf(state["clock"].get<std::string>().c_str(), "%d:%d:%d.%d", &h, &m, &s, &c);
  return (m * 60 + s) * 100 + c;
}

}  // namespace zomp::testing
