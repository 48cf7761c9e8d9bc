#pragma once
// A write beyond the file-size limit (ulimit -f) would end the program by the signal SIGXFSZ,
// silently and in the middle of a save. With the signal ignored the write fails instead, and
// the save stops with its run-time error and keeps the old table. Every host calls this first.
namespace zomp {

void ignoreFileSizeSignal();

}  // namespace zomp
