/*
 * Runs the whole program on a fake machine through two startups that fail, then judges by exit
 * code, messages and the machine's counters how far each one got.
 */
#include "program/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/cp866.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

TEST(Startup, GraphicsThatCannotStartEndTheProgramWithCode1) {
  testing::TempDir dir;
  dir.copyGameData();
  testing::FakeHost machine;
  machine.graphicsProblem = "no display found";
  ::testing::internal::CaptureStderr();
  const int code = runProgram();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("no display found"), std::string::npos) << err;
  EXPECT_EQ(machine.mouseResets, 0) << "nothing after graphics is started";
  EXPECT_EQ(machine.mouseReads, 0);
}

TEST(Startup, AFailedCheckEndsBeforeGraphicsAfterEnter) {
  testing::TempDir dir;
  dir.copyGameData();
  std::filesystem::remove("time.dta");
  testing::FakeHost machine;
  // The x does not end the wait; Enter (13) does, and one console read takes both.
  machine.keysAt(machine.clockMs + 500, {'x', 13});
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(machine.consoleClears, 1);
  EXPECT_EQ(machine.consoleReads, 1);
  // Fatal on a wrong count, because the checks below index entries 0 to 2.
  ASSERT_EQ(machine.console.size(), 3u);
  // The console holds CP866 bytes, so Cyrillic is converted first; plain ASCII needs no
  // conversion.
  EXPECT_EQ(machine.console[0], toCp866("Сортировщик ZOMP :"));
  EXPECT_EQ(machine.console[1], toCp866("В текущем каталоге не найден необходимый файл time.dta"));
  EXPECT_EQ(machine.console[2], "Press enter");
  EXPECT_FALSE(machine.graphicsOn);
  EXPECT_EQ(machine.mouseResets, 0);
}

}  // namespace
}  // namespace zomp
