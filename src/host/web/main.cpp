// zomp.js and zomp.wasm: the game on a web page. The pictures come with the page, both sets;
// the high-score table "best.dta" lives in the browser's IndexedDB, loaded before the program
// starts and written back whenever the program flushes a file to disk. The page names the
// language in the program's arguments (host/web/page_language.h).
#include <emscripten/html5.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "host/common/language_choice.h"
#include "host/web/page_language.h"
#include "host/web/web_host.h"
#include "host/web/web_page.h"
#include "program/startup.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* pictureFolder = "/pictures";  // where the page's data files land
constexpr const char* gameFolder = "/zomp";         // the program's current directory

// The pictures beside the table, the English set in its folder, in the folder where the program
// looks for its files.
std::string prepareGameFolder() {
  zomp_web_mount_kept_folder(gameFolder);  // without IndexedDB it lasts as long as the page
  std::error_code error;
  if (!fs::is_directory(pictureFolder, error)) return "the pictures are missing";
  fs::copy(pictureFolder, gameFolder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) return "the pictures could not be laid out: " + error.message();
  fs::remove_all(pictureFolder, error);  // the copies are all the program needs
  if (::chdir(gameFolder) != 0) return "the game's folder cannot be entered";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  static zomp::web::WebHost machine;
  zomp::attachHost(machine);
  zomp::gameLanguage = zomp::web::pageLanguage(std::vector<std::string>(argv + 1, argv + argc));
  zomp_web_language(std::string(zomp::common::nameOfLanguage(zomp::gameLanguage)).c_str());
  std::string failure = prepareGameFolder();
  int code = 1;
  if (failure.empty()) {
    try {
      code = zomp::runProgram();
    } catch (const std::exception& error) {
      failure = error.what();
      code = 1;
    }
  }
  if (!failure.empty()) std::cerr << "zomp: " << failure << '\n';
  machine.stopGraphics();
  emscripten_html5_remove_all_event_listeners();  // the page's keys are the browser's again
  zomp_web_program_ended(code, failure.c_str());
  return code;
}
