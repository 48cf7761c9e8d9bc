#pragma once
// Run-time errors: the program stops with "Runtime error NNN" and plain words on what failed,
// on standard error, and exits with the error's number.
#include <string_view>

namespace zomp {

enum RuntimeErrorCode : int {
  fileNotFound = 2,
  pathNotFound = 3,
  accessDenied = 5,
  diskReadError = 100,
  diskWriteError = 101,
  heapOverflow = 203,
};

// The plain words for a number ("file not found").
std::string_view runtimeErrorText(int code);

// Prints "Runtime error 002 at opening best.dta: file not found" and exits with the number.
[[noreturn]] void stopWithRuntimeError(int code, std::string_view where);

}  // namespace zomp
