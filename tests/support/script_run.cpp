#include "support/script_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zomp::testing {
namespace {

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

ScriptResult runScript(const std::string& script, const std::string& extraArguments) {
  std::ofstream("run.script") << script;
  const std::string command =
      std::string("'") + ZOMP_SCRIPT + "' " + extraArguments + " run.script > run.out 2> run.err";
  const int status = std::system(command.c_str());
  ScriptResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = slurp("run.out");
  result.err = slurp("run.err");
  return result;
}

ScreenDump readDump(const std::filesystem::path& file) {
  const std::string bytes = slurp(file);
  if (bytes.size() != 640u * 480u) throw std::runtime_error("bad dump " + file.string());
  return {std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

nlohmann::json readState(const std::filesystem::path& file) {
  return nlohmann::json::parse(slurp(file));
}

}  // namespace zomp::testing
