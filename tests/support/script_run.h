#pragma once
// Runs the scripted machine `zomp-script` in the current directory and collects its output.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zomp::testing {

struct ScriptResult {
  int exitCode = -1;
  std::string out;  // standard output (UTF-8)
  std::string err;  // standard error
};

// Writes the script to a file in the current directory and runs zomp-script on it.
ScriptResult runScript(const std::string& script, const std::string& extraArguments = "");

// A screen dump (307,200 colour indices) written by the script's "dump" command.
struct ScreenDump {
  std::vector<std::uint8_t> pixels;
  std::uint8_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * 640 + x); }
};
ScreenDump readDump(const std::filesystem::path& file);

nlohmann::json readState(const std::filesystem::path& file);

}  // namespace zomp::testing
