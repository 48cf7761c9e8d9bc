#pragma once
// A write to a pipe whose reader has gone (`zomp-script | head -1`) would end the program by
// the signal SIGPIPE, silently, with a replay's folder left behind and a recording unwritten.
// With the signal ignored the write fails instead (EPIPE), and the program ends as on any other
// error it meets (standard_output.h). Both desktop programs call this first.
namespace zomp {

void ignoreClosedPipeSignal();

}  // namespace zomp
