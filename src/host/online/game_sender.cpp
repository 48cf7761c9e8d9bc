#include "host/online/game_sender.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "frame/file_names.h"
#include "frame/kept_file.h"
#include "frame/whole_file.h"
#include "host/online/submission.h"

namespace zomp::online {
namespace {

namespace fs = std::filesystem;

// A score server takes no larger recording; what waits in the folder is read up to this.
constexpr std::size_t largestSent = 1u << 20;
// How long the sender's end waits for a game on its way before it leaves it to the next start.
constexpr auto closingWait = std::chrono::seconds(5);

// "000012.zrp" holds the twelfth game: the number of a waiting game's file, none for another.
std::optional<unsigned long long> numberOf(const fs::path& file) {
  const std::string stem = file.stem().string();
  if (file.extension() != ".zrp" || stem.empty() || stem.size() > 18 ||
      !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoull(stem);
}

struct Waiting {
  unsigned long long number;
  fs::path file;
};

// The games in the folder, oldest first; none where it cannot be read.
std::vector<Waiting> waitingIn(const fs::path& folder) {
  std::vector<Waiting> games;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (const auto number = numberOf(it->path()); number && it->is_regular_file(error)) {
      games.push_back({*number, it->path()});
    }
  }
  std::sort(games.begin(), games.end(),
            [](const Waiting& a, const Waiting& b) { return a.number < b.number; });
  return games;
}

std::string gamesInWords(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " game waits" : " games wait");
}

}  // namespace

struct GameSender::State {
  ServerAddress server;
  fs::path unsent;
  Told told;

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::string> handed;
  bool busy = true;  // trying what waited at the start
  bool closing = false, done = false;

  // The title gets the words up to a reason's details (`reason`), the standard error all.
  void tell(const std::string& lead, const std::string& words, const std::string& after = "",
            bool reason = true) {
    const std::string brief = lead + (reason ? words.substr(0, words.find(": ")) : words) + after;
    std::cerr << "zomp: score server: " << lead << words << after << '\n';
    const std::lock_guard<std::mutex> lock(mutex);
    if (!closing && told) told(brief);
  }

  // Puts the game in the folder; false, told, where it cannot.
  bool keep(const std::string& recording) {
    std::error_code error;
    fs::create_directories(unsent, error);
    const std::vector<Waiting> games = waitingIn(unsent);
    std::string why = error ? nameOf(unsent) + ": " + error.message() : "";
    if (why.empty() && games.size() >= maxUnsentGames) why = gamesInWords(games.size());
    if (why.empty()) {
      std::string name = std::to_string((games.empty() ? 0 : games.back().number) + 1);
      name.insert(0, name.size() < 6 ? 6 - name.size() : 0, '0');
      why = writeKeptFile(nameOf(unsent / (name + ".zrp")), recording);
    }
    if (why.empty()) return true;
    tell("not kept for later: ", why);
    return false;
  }

  // Sends one game; true when the server answered, taken or refused.
  bool sendOne(const std::string& recording, std::size_t waitingAfter) {
    const SubmissionAnswer answer = submitRecording(server, recording);
    switch (answer.kind) {
      case SubmissionAnswer::accepted: tell("sent: ", answer.words, "", false); return true;
      case SubmissionAnswer::refused: tell("refused: ", answer.words); return true;
      case SubmissionAnswer::unanswered: break;
    }
    tell("not sent yet: ", answer.words,
         waitingAfter > 0 ? " (" + gamesInWords(waitingAfter) + ")" : "");
    return false;
  }

  // Every game in the folder, oldest first, until the server gives no answer.
  void sendWaiting() {
    const std::vector<Waiting> games = waitingIn(unsent);
    for (std::size_t i = 0; i < games.size(); ++i) {
      std::string why;
      const std::optional<std::string> bytes =
          readWholeFile(nameOf(games[i].file), largestSent, why);
      std::error_code error;
      if (!bytes) {
        // Nothing the server would take: it leaves the folder.
        tell("refused: ", why + " (" + nameOf(games[i].file) + ")");
        fs::remove(games[i].file, error);
        continue;
      }
      if (!sendOne(*bytes, games.size() - i)) return;
      fs::remove(games[i].file, error);
    }
  }

  void run() {
    sendWaiting();
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      busy = false;
      idle.notify_all();
      wake.wait(lock, [&] { return !handed.empty() || closing; });
      if (handed.empty()) break;
      std::deque<std::string> games = std::move(handed);
      handed.clear();
      busy = true;
      lock.unlock();
      bool kept = true;
      for (const std::string& game : games) {
        if (!keep(game)) {
          kept = false;
          sendOne(game, 0);
        }
      }
      if (kept || !waitingIn(unsent).empty()) sendWaiting();
      lock.lock();
    }
    done = true;
    idle.notify_all();
  }
};

GameSender::GameSender(ServerAddress server, std::filesystem::path unsent, Told told)
    : state_(std::make_shared<State>()) {
  state_->server = std::move(server);
  state_->unsent = std::move(unsent);
  state_->told = std::move(told);
  std::thread([state = state_] { state->run(); }).detach();
}

GameSender::~GameSender() {
  std::unique_lock<std::mutex> lock(state_->mutex);
  state_->closing = true;
  state_->wake.notify_all();
  state_->idle.wait_for(lock, closingWait, [&] { return state_->done; });
}

void GameSender::send(std::string recording) {
  {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    state_->handed.push_back(std::move(recording));
  }
  state_->wake.notify_all();
}

void GameSender::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(state_->mutex);
  state_->idle.wait(lock, [&] { return state_->handed.empty() && !state_->busy; });
}

}  // namespace zomp::online
