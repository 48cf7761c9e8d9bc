/*
 * Counts injected faults, kill rounds and failed rounds in process-wide integers and, once the
 * tests have run, turns them into one JSON summary on disk and on standard output. The environment
 * is registered by a static initializer, so no test has to ask for it.
 */
#include "faults/save_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace zomp::faults {
namespace {

int faults = 0;
int rounds = 0;
int roundFailures = 0;

class Summary : public ::testing::Environment {
 public:
  void TearDown() override {
    const auto* tests = ::testing::UnitTest::GetInstance();
    // With three failed rounds and only the kill loop's test failing, failures is 1 + 3 - 1 = 3.
    const nlohmann::json summary = {
        {"target", "saved files (best.dta, recordings)"},
        {"kind", "file faults, planted links and pipes, and kill -9 at random moments of the save"},
        {"rounds", rounds},
        {"faults", faults},
        // A failed round fails the kill loop's test too; it is counted once, as a round.
        {"failures", tests->failed_test_count() + roundFailures - (roundFailures > 0 ? 1 : 0)},
    };
    const std::filesystem::path folder = std::filesystem::path(ZOMP_BUILD_DIR) / "robustness";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(folder / "saves.json") << summary.dump(2) << '\n';
    std::cout << "save faults: " << summary.dump() << '\n';
  }
};

// GoogleTest takes ownership of the environment and deletes it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new Summary);

}  // namespace

void countFault() {
  ++faults;
}
void countRound() {
  ++rounds;
}
void countRoundFailure() {
  ++roundFailures;
}

}  // namespace zomp::faults
