#pragma once
// A program run with its standard output a pipe whose reader has already gone, as in
// `zomp-script --replay FILE | true` once `true` has ended: every write there fails.
#include <map>
#include <string>
#include <vector>

namespace zomp::testing {

struct ClosedOutputRun {
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string err;  // standard error
};

// Runs `program` in the current directory with `arguments`, standard input /dev/null and the
// variables of `environment` set (an empty value removes one). SIGPIPE has its default action
// in the program, as in a shell's pipeline.
ClosedOutputRun runWithClosedOutput(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::map<std::string, std::string>& environment = {});

}  // namespace zomp::testing
