#pragma once
// A working directory of the fuzz target's own, made current once per process, so that the
// files a target writes (best.dta, pictures) never land where it was started.
namespace zomp::fuzz {

// With the game's pictures copied in when `withGameData`, the table left out.
void enterFuzzDirectory(bool withGameData);

}  // namespace zomp::fuzz
