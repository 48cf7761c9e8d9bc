#pragma once
// What the fault tests of the saved files did, for the robustness record: written as JSON to
// <build>/robustness/saves.json when the test program ends.
namespace zomp::faults {

void countFault();  // one fault injected (a failing call, a limit, a refused file, a kill)
void countRound();  // one round of the kill loop
void countRoundFailure();

}  // namespace zomp::faults
