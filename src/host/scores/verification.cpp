/*
 * Turns a recording's bytes into a verdict by running the game again on them. The bytes are
 * parsed, the picture set gives the language, the replay's folder is made, and the program then
 * runs with the player as its host and the witness behind it. A failure caught on the way becomes
 * a refusal that names its stage; the games are gathered only after the run has ended well.
 */
#include "host/scores/verification.h"

#include <filesystem>
#include <optional>

#include "frame/cp866.h"
#include "frame/host.h"
#include "frame/language.h"
#include "host/common/language_choice.h"
#include "host/replay/player.h"
#include "host/replay/recording.h"
#include "host/replay/replay_folder.h"
#include "host/scores/folder_return.h"
#include "host/scores/game_digest.h"
#include "host/scores/replay_witness.h"
#include "program/startup.h"

namespace zomp::scores {
namespace fs = std::filesystem;
namespace {

Verdict refused(std::string why) {
  Verdict verdict;
  verdict.refusal = std::move(why);
  return verdict;
}

}  // namespace

Verdict verifyRecording(std::string_view bytes, const PictureSets& sets) {
  std::optional<replay::Recording> recording;
  try {
    recording = replay::fromBytes(bytes);
  } catch (const replay::RecordingError& error) {
    return refused(std::string("the recording cannot be read: ") + error.what());
  }
  const std::optional<Language> language = sets.languageOf(recording->pictures);
  if (!language) {
    return refused("the recording was made with other pictures than this server has");
  }

  // Declared before the replay's folder, so it is destroyed after it, whichever return is taken.
  const FolderReturn back;
  ReplayWitness witness;
  std::optional<replay::ReplayFolder> folder;
  try {
    fs::current_path(sets.folder);
    folder.emplace(*recording, *language);
  } catch (const std::exception& error) {
    return refused(std::string("the replay cannot start: ") + error.what());
  }
  // The player holds the one copy of the events, up to 16 million of them.
  replay::Player player(std::move(*recording), witness, replay::Player::Pace::fast);
  // The player takes the witness when it is built, so the pointer back can be set only now, and
  // must be set before the program runs.
  witness.player = &player;
  attachHost(player);
  try {
    const int code = runProgram();
    if (code != 0) {
      return refused("the replayed program stopped with exit code " + std::to_string(code));
    }
    player.programEnded();
  } catch (const RecordingOver&) {
    // The player checked the footer before it handed the program down.
  } catch (const replay::ReplayMismatch& error) {
    return refused(std::string("the replay does not match the recording: ") + error.what());
  }

  Verdict verdict;
  verdict.language = std::string(common::nameOfLanguage(*language));
  // The digest reads the player's recording, since the local one was moved from above.
  for (const NamedGame& game : witness.named) {
    verdict.games.push_back({gameDigest(player.recording(), game.endedAt), fromCp866(game.name),
                             game.score, game.level});
  }
  if (verdict.games.empty()) {
    return refused("the recording holds no finished game with a name typed for the table");
  }
  return verdict;
}

}  // namespace zomp::scores
