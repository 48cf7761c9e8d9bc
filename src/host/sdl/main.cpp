// zomp: the game in a desktop window. It takes no arguments and runs in the current directory.
#include <exception>
#include <iostream>

#include "frame/file_size_signal.h"
#include "frame/startup.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/stop_signals.h"

int main() {
  zomp::ignoreFileSizeSignal();
  zomp::sdl::catchStopSignals();
  zomp::sdl::SdlHost machine;
  zomp::attachHost(machine);
  try {
    return zomp::runProgram();
  } catch (const std::exception& error) {
    std::cerr << "zomp: " << error.what() << '\n';
    return 1;
  }
}
