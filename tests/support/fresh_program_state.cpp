// Every test starts from the program's state as at load, whatever the tests before it left,
// so that the whole suite passes in one process and in any order.
#include <gtest/gtest.h>

#include "program/program_state.h"

namespace {

class FreshProgramState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { zomp::resetProgramState(); }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
  return true;
}();

}  // namespace
