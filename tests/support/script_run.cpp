/*
 * Runs the script program through the shell with files in the current directory as its input and
 * output, and reads back the dumps and states that scripts write. Each run overwrites the files of
 * the one before.
 */
#include "support/script_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/file_bytes.h"

namespace zomp::testing {

ScriptResult runScript(const std::string& script, const std::string& extraArguments) {
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // command starts.
  std::ofstream("run.script") << script;
  const std::string command =
      std::string("'") + ZOMP_SCRIPT + "' " + extraArguments + " run.script > run.out 2> run.err";
  const int status = std::system(command.c_str());
  ScriptResult result;
  // A child ended by a signal has no exit status and gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = fileBytes("run.out");
  result.err = fileBytes("run.err");
  return result;
}

ScreenDump readDump(const std::filesystem::path& file) {
  const std::string bytes = fileBytes(file);
  if (bytes.size() != 640u * 480u) throw std::runtime_error("bad dump " + file.string());
  return {std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

nlohmann::json readState(const std::filesystem::path& file) {
  return nlohmann::json::parse(fileBytes(file));
}

}  // namespace zomp::testing
