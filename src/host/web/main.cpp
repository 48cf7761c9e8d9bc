// zomp.js and zomp.wasm: the game on a web page. The pictures come with the page, both sets;
// the high-score table "best.dta" and the kept games "last-game.zrp" and "best-game.zrp" live in
// the browser's IndexedDB, loaded before the program starts and written back whenever the
// program flushes a file to disk. The games are kept as the window keeps them. The page names
// the language in the program's arguments (host/web/page_language.h). A recording given by a
// link (?replay=URL) is watched instead of the game, and one opened from a file after it.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "frame/game_files.h"
#include "host/common/language_choice.h"
#include "host/replay/digest.h"
#include "host/replay/kept_games.h"
#include "host/replay/recorder.h"
#include "host/replay/replay_folder.h"
#include "host/web/page_language.h"
#include "host/web/watch.h"
#include "host/web/watch_page.h"
#include "host/web/web_host.h"
#include "host/web/web_page.h"
#include "program/startup.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* pictureFolder = "/pictures";  // where the page's data files land
constexpr const char* gameFolder = "/zomp";         // the program's current directory

// A whole file through C's files (no file streams linked in); none when it cannot be read.
std::optional<std::string> fileBytes(const std::string& name) {
  std::FILE* in = std::fopen(name.c_str(), "rb");
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    bytes.append(buffer, got);
  }
  const bool read = !std::ferror(in);
  std::fclose(in);
  return read ? std::optional<std::string>(bytes) : std::nullopt;
}

// The English pictures that came as their differences from the Russian ones (NAME.xor, as
// english_pictures.py packs them) made whole again, in the English set's folder.
std::string unpackEnglishSet() {
  for (const zomp::GamePicture& file : zomp::checkedPictures) {
    const std::string picture = file.path(zomp::Language::english);
    const std::string difference = picture + ".xor";
    std::optional<std::string> bytes = fileBytes(difference);
    if (!bytes) continue;  // it came whole, or has no English picture
    const std::optional<std::string> russian = fileBytes(file.path(zomp::Language::russian));
    if (!russian || russian->size() != bytes->size()) {
      return "the English picture " + picture + " cannot be made";
    }
    for (std::size_t i = 0; i < bytes->size(); ++i) (*bytes)[i] ^= (*russian)[i];
    std::FILE* out = std::fopen(picture.c_str(), "wb");
    const bool written = out && std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
    if (!out || std::fclose(out) != 0 || !written || std::remove(difference.c_str()) != 0) {
      return "the English picture " + picture + " cannot be written";
    }
  }
  return {};
}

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
  return unpackEnglishSet();
}

// The game of the program's run, recorded; each game that ends is kept as the window keeps
// it, and the page learns that the kept games changed.
int play(zomp::web::WebHost& machine) {
  using namespace zomp::replay;
  Recorder recorder(machine);
  recorder.onGameEnded([](const Recording& game, bool lost, bool) {
    keepGame(game, lost, gameFolder);
    zomp_web_games_kept();
  });
  zomp::attachHost(recorder);
  try {
    const int code = zomp::runProgram();
    recorder.finish();
    zomp::attachHost(machine);
    return code;
  } catch (...) {
    recorder.finish();
    zomp::attachHost(machine);
    throw;
  }
}

}  // namespace

// The name the page offers a kept game under (0 the last, 1 the best), for the day it was
// kept; empty when there is none or it cannot be read.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zomp_web_kept_game_name(int best) {
  using namespace zomp::replay;
  static std::string name;
  name.clear();
  const std::string file = std::string(gameFolder) + "/" + (best ? bestGameFile : lastGameFile);
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return name.c_str();
  try {
    const Recording game = readRecording(file);
    const std::time_t kept = status.st_mtime;
    std::tm day{};
    localtime_r(&kept, &day);
    name = sharedGameName(day, game.footer.score,
                          setWithDigest(game.pictures).value_or(zomp::gameLanguage));
  } catch (const RecordingError&) {
    name.clear();
  }
  return name.c_str();
}

int main(int argc, char** argv) {
  static zomp::web::WebHost machine;
  zomp::attachHost(machine);
  zomp::gameLanguage = zomp::web::pageLanguage(std::vector<std::string>(argv + 1, argv + argc));
  zomp_web_language(std::string(zomp::common::nameOfLanguage(zomp::gameLanguage)).c_str());
  std::string failure = prepareGameFolder();
  int code = 1;
  if (failure.empty()) {
    zomp::web::hearWatching(machine);
    try {
      int watch = zomp_web_watch_wanted();
      if (watch == 0) {
        zomp_web_games_kept();
        code = play(machine);
        watch = zomp_web_watch_wanted();
      }
      while (watch == 1) {
        code = zomp::web::watchRecording(machine);
        watch = zomp_web_watch_wanted();
      }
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
