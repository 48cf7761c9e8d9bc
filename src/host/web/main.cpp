// zomp.js and zomp.wasm: the game on a web page. The pictures come with the page; the
// high-score table "best.dta" lives in the browser's IndexedDB, loaded before the program
// starts and written back whenever the program flushes a file to disk.
#include <emscripten.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "frame/startup.h"
#include "host/web/web_host.h"
#include "host/web/web_page.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* pictureFolder = "/pictures";  // where the page's data files land
constexpr const char* gameFolder = "/zomp";         // the program's current directory

// Mounts the kept folder and fills it from IndexedDB. Of its files only the high-score table
// is kept: the pictures are copied in afresh at every start. With Asyncify every fsync() on
// the folder writes it back, so that the table's own flushes keep it.
EM_ASYNC_JS(int, mountKeptFolder, (const char* path), {
  const folder = UTF8ToString(path);
  if (!IDBFS.zompKeepsOnlyTheTable) {
    IDBFS.zompKeepsOnlyTheTable = true;
    const localSet = IDBFS.getLocalSet;
    IDBFS.getLocalSet = (mount, callback) =
        > localSet(
              mount, (error, set) = > {
                if (set) {
                  for (const entry of Object.keys(set.entries)) {
                    if (!entry.toLowerCase().endsWith("/best.dta")) delete set.entries[entry];
                  }
                }
                callback(error, set);
              });
  }
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  const error = await new Promise(resolve = > FS.syncfs(true, resolve));
  if (error) console.warn("zomp: the kept high-score table could not be read:", error);
  return error ? 1 : 0;
});

// The pictures beside the table, in the folder where the program looks for its files.
std::string prepareGameFolder() {
  mountKeptFolder(gameFolder);  // without IndexedDB the table lasts as long as the page
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(pictureFolder, error)) {
    fs::copy_file(entry.path(), fs::path(gameFolder) / entry.path().filename(),
                  fs::copy_options::overwrite_existing, error);
    if (error) return "the pictures could not be laid out: " + error.message();
  }
  if (error) return "the pictures are missing: " + error.message();
  if (::chdir(gameFolder) != 0) return "the game's folder cannot be entered";
  return {};
}

}  // namespace

int main() {
  static zomp::web::WebHost machine;
  zomp::attachHost(machine);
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
  zomp_web_program_ended(code, failure.c_str());
  return code;
}
