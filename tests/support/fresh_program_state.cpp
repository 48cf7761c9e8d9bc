// Every test starts from the program's state as at load, whatever the tests before it left,
// so that the whole suite passes in one process and in any order. The programs the tests
// start speak the game's own Russian, whatever the locale of whoever runs the tests; a test of
// English says so. C.UTF-8 rather than C, so that wine still takes the tests' Cyrillic paths.
#include <gtest/gtest.h>

#include <cstdlib>

#include "program/program_state.h"

namespace {

class FreshProgramState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { zomp::resetProgramState(); }
};

const bool registered = [] {
#ifdef _WIN32
  _putenv_s("LC_ALL", "C.UTF-8");
#else
  setenv("LC_ALL", "C.UTF-8", 1);
#endif
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
  return true;
}();

}  // namespace
