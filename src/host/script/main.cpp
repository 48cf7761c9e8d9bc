// zomp-script: runs the game on the scripted machine.
//   zomp-script [--clock HH:MM:SS] [SCRIPT]
//   zomp-script --version
// The script comes from the file SCRIPT, or from standard input when none is named.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/startup.h"
#include "frame/version.h"
#include "host/script/script.h"
#include "host/script/script_host.h"

namespace {

int usage() {
  std::cerr << "usage: zomp-script [--clock HH:MM:SS] [SCRIPT]\n"
               "       zomp-script --version\n";
  return 2;
}

bool parseClock(const std::string& text, int& milliseconds) {
  int h, m, s;
  char tail;
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  milliseconds = ((h * 60 + m) * 60 + s) * 1000;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zomp::script;
  int start = 12 * 3600 * 1000;
  std::string scriptFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--version" && argc == 2) {
      std::cout << "zomp-script " << zomp::gameVersion << '\n';
      return 0;
    }
    if (arg == "--clock") {
      if (++i >= argc || !parseClock(argv[i], start)) return usage();
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return usage();
    } else if (scriptFile.empty()) {
      scriptFile = arg;
    } else {
      return usage();
    }
  }

  std::stringstream text;
  if (scriptFile.empty() || scriptFile == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(scriptFile);
    if (!in) {
      std::cerr << "zomp-script: cannot read " << scriptFile << '\n';
      return 2;
    }
    text << in.rdbuf();
  }

  std::vector<Command> commands;
  try {
    commands = parseScript(text.str());
  } catch (const ScriptError& error) {
    std::cerr << "zomp-script: " << error.what() << '\n';
    return 2;
  }

  ScriptHost machine(std::move(commands), start);
  try {
    const int code = zomp::runProgram();
    std::cerr << "zomp-script: the program ended with exit code " << code << " at script line "
              << machine.currentLine() << ", clock " << clockText(machine.clockMs) << '\n';
    return code;
  } catch (const ScriptFinished&) {
    std::cerr << "zomp-script: the script ended at clock " << clockText(machine.clockMs)
              << "; the program was stopped\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zomp-script: " << error.what() << '\n';
    return 2;
  }
}
