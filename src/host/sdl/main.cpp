// zomp: the game in a desktop window, run in the current directory. `zomp --version` prints
// the game's version and starts nothing.
#include <exception>
#include <iostream>
#include <string_view>

#include "frame/startup.h"
#include "frame/version.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/stop_signals.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "zomp " << zomp::gameVersion << '\n';
    return 0;
  }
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
