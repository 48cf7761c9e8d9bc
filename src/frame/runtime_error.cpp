/*
 * Turns an error number into a message on standard error and then into the program's exit code.
 * The end goes through exitProgram, which throws, so destructors on the way to the catcher still
 * run.
 */
#include "frame/runtime_error.h"

#include <cstdio>
#include <iostream>

#include "frame/program_exit.h"

namespace zomp {

std::string_view runtimeErrorText(int code) {
  switch (code) {
    case fileNotFound: return "file not found";
    case pathNotFound: return "path not found";
    case accessDenied: return "access denied";
    case diskReadError: return "disk read error";
    case diskWriteError: return "disk write error";
    case heapOverflow: return "heap overflow";
    default: return "input/output error";
  }
}

void stopWithRuntimeError(int code, std::string_view where) {
  char number[8];
  // Pads to three digits: 2 prints as 002, and 203 stays as it is.
  std::snprintf(number, sizeof number, "%03d", code);
  std::cerr << "Runtime error " << number << " at " << where << ": " << runtimeErrorText(code)
            << std::endl;
  exitProgram(code);
}

}  // namespace zomp
