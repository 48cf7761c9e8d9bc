#include "host/replay/recorder.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <span>
#include <stdexcept>

#include "frame/version.h"
#include "host/common/clock_text.h"
#include "host/replay/digest.h"
#include "host/replay/game_watch.h"

namespace zomp::replay {
namespace {
// Room under the cap for the footer and its state, and for the block of events being filled.
constexpr std::size_t spareBytes = 256u << 10;
// The text of these events, apart from the recording around them: their first line counted
// from the start, which only makes it longer than it is in the session.
std::size_t eventsText(std::span<const Event> events) {
  static const std::size_t around = toText(Recording{}).size();
  return toText(Recording{}, {events}).size() - around;
}
}  // namespace

void RecorderBase::EventLog::add(const Event& event) {
  if (size_ % blockEvents == 0) blocks_.push_back(std::make_shared<Block>());
  (*blocks_.back())[size_ % blockEvents] = event;
  ++size_;
}

// With events at questions 3, 5, 5 and 8, asking for 5 gives 3: events of the same question are
// counted together.
std::size_t RecorderBase::EventLog::countUpTo(std::uint64_t question) const {
  // The events are in the order of their questions.
  std::size_t low = 0, high = size_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (at(middle).question <= question) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

RecorderBase::EventLog::Prefix RecorderBase::EventLog::prefix(std::size_t count) const {
  Prefix p;
  p.count = std::min(count, size_);
  // Rounds up to whole blocks: 5000 events take 2 blocks, which pieces() then cuts to 4096 and
  // 904.
  p.blocks.assign(
      blocks_.begin(),
      blocks_.begin() + static_cast<std::ptrdiff_t>((p.count + blockEvents - 1) / blockEvents));
  return p;
}

EventPieces RecorderBase::EventLog::Prefix::pieces() const {
  EventPieces all;
  for (std::size_t done = 0; done < count; done += blockEvents) {
    all.emplace_back(blocks[done / blockEvents]->data(), std::min(blockEvents, count - done));
  }
  return all;
}

std::vector<Event> RecorderBase::EventLog::Prefix::events() const {
  std::vector<Event> all;
  all.reserve(count);
  for (const std::span<const Event> piece : pieces())
    all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

RecorderBase::RecorderBase(Host& inner, std::size_t capBytes) : WrappingHost(inner) {
  header_.gameVersion = std::string(gameVersion);
  header_.startClock = inner_.hundredthsSinceMidnight();
  header_.pictures = pictureDigest();
  header_.table = tableFile();
  clock_ = known_ = header_.startClock;
  showing_ = handsDown_;
  const std::size_t fixed = toText(header_).size() + spareBytes;
  eventRoom_ = capBytes > fixed ? capBytes - fixed : 0;
}

RecorderBase::~RecorderBase() {
  {
    const std::lock_guard<std::mutex> lock(handing_);
    // Set under the lock, so that the other thread cannot miss it between testing its condition
    // and going to sleep.
    closing_ = true;
  }
  wake_.notify_all();
  if (hander_.joinable()) hander_.join();
}

void RecorderBase::onGameEnded(GameEnded call) {
  gameEnded_ = std::move(call);
  watching_ = static_cast<bool>(gameEnded_);
  // The end of a game is told by the screen of the question before: the host under the
  // recorder keeps it, as the copy it was handed.
  handsDown_ = handsDown_ || watching_;
  showing_ = handsDown_;
}

void RecorderBase::arriveShowing(bool clockQuestion, int now) {
  sync();
  handedVersion_ = inner_.screen.version;
  if (!clockQuestion) notePace(now);
}

void RecorderBase::gameEnded(const GameResult& result) {
  result_ = result;
  WrappingHost::gameEnded(result);
}

void RecorderBase::nameStored(int place, std::string_view name) {
  named_ = true;
  WrappingHost::nameStored(place, name);
}

void RecorderBase::gameBegan() {
  if (watching_ && inGame_) {
    // The game before ends at the last question before this set-up: its replay stops as that
    // question is asked, with the score and level it ended with and the screen at that
    // question (the program's own, unless it drew since; else the copy handed down then).
    Snapshot end;
    end.answered = questions_ - 1;
    if (result_) {
      end.score = result_->score;
      end.level = result_->level;
      end.lost = result_->how == GameEnd::lost;
    }
    end.screen = screenHash(screen.version == handedVersion_ ? screen : inner_.screen);
    gameOver(end, End::asked);
  }
  inGame_ = true;
  gameFrom_ = questions_ + 1;
  result_.reset();
  named_ = false;
  WrappingHost::gameBegan();
}

void RecorderBase::endedInQuestion() {
  // The first unanswered question fixes the end; later ones do not move it.
  if (endedAsking_) return;
  endedAsking_ = snapshotNow(true);
  endedAsking_->answered = questions_ - 1;
}

void RecorderBase::noteChange(Kind kind, int value, int x, int y) {
  const auto add = [&] { this->add({questions_, kind, value, x, y}); };
  switch (kind) {
    case Kind::clock:
      if (value != clock_) add();
      clock_ = value;
      known_ = value;
      break;
    case Kind::pace:
      add();
      known_ = value;
      break;
    case Kind::mouse:
      add();
      mouse_ = {value, x, y};
      break;
    case Kind::keyWaiting:
      add();
      keyWaiting_ = value;
      break;
    case Kind::key:
      add();
      key_ = value;
      break;
  }
}

void RecorderBase::add(const Event& event) {
  if (full_) return;
  events_.add(event);
  if (events_.size() % EventLog::blockEvents != 0) return;
  const std::span<const Event> block = events_.prefix(events_.size()).pieces().back();
  eventBytes_ += eventsText(block);
  if (eventBytes_ > eventRoom_) stopAtCap();
}

void RecorderBase::stopAtCap() {
  // The games already ended keep the blocks they share until they are handed over.
  full_ = true;
  events_ = EventLog();
  std::cerr << "zomp: the session's recording reached the most a recording holds at clock "
            << common::clockText(known_ * 10LL)
            << "; play goes on unrecorded: neither the session nor a game that ends from now "
               "on is kept\n";
}

RecorderBase::Snapshot RecorderBase::snapshotNow(bool withState) const {
  const GameLook look = lookAtGame();
  const bool lost = result_ && result_->how == GameEnd::lost;
  return {questions_, look.score,         look.level,
          lost,       screenHash(screen), withState ? publicState() : std::string()};
}

Recording RecorderBase::recordingOf(const EventLog::Prefix& events, const Footer& footer) const {
  Recording r = header_;
  r.events = events.events();
  r.footer = footer;
  return r;
}

void RecorderBase::gameOver(const Snapshot& end, End how) {
  if (!watching_ || full_) return;
  EndedGame game;
  game.events = events_.prefix(events_.countUpTo(end.answered));
  game.footer = {end.answered, how, end.score, end.level, end.screen, end.state};
  game.from = gameFrom_;
  game.lost = end.lost;
  game.named = named_;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A page without threads hands the game over at once, on the game's own thread.
  handOver(game);
#else
  {
    const std::lock_guard<std::mutex> lock(handing_);
    pending_.push_back(std::move(game));
    if (!hander_.joinable()) hander_ = std::thread([this] { handOverGames(); });
  }
  wake_.notify_one();
#endif
}

void RecorderBase::handOver(const EndedGame& game) {
  try {
    Recording recording = recordingOf(game.events, game.footer);
    recording.from = game.from;
    gameEnded_(recording, game.lost, game.named);
  } catch (const std::exception& error) {
    std::cerr << "zomp: a finished game was not handed over: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "zomp: a finished game was not handed over\n";
  }
}

void RecorderBase::handOverGames() {
  std::unique_lock<std::mutex> lock(handing_);
  for (;;) {
    wake_.wait(lock, [&] { return !pending_.empty() || closing_; });
    if (pending_.empty()) return;  // closing, and every game handed over
    const EndedGame game = std::move(pending_.front());
    pending_.pop_front();
    busy_ = true;
    lock.unlock();
    handOver(game);
    lock.lock();
    busy_ = false;
    handed_.notify_all();
  }
}

void RecorderBase::waitForHandedGames() {
  std::unique_lock<std::mutex> lock(handing_);
  handed_.wait(lock, [&] { return pending_.empty() && !busy_; });
}

Footer RecorderBase::sessionEnd() const {
  const Snapshot end = endedAsking_ ? *endedAsking_ : snapshotNow(true);
  return {end.answered, endedAsking_ ? End::asked : End::exit, end.score, end.level, end.screen,
          end.state};
}

Recording RecorderBase::session() const {
  if (full_) throw std::runtime_error("the session's recording passed the most a recording holds");
  const Footer end = sessionEnd();
  return recordingOf(events_.prefix(events_.countUpTo(end.questions)), end);
}

void RecorderBase::writeSession(const std::string& file) const {
  if (full_) {
    throw std::runtime_error("cannot write " + file +
                             ": the session's recording passed the most a recording holds, "
                             "and it stopped there");
  }
  Recording head = header_;
  head.footer = sessionEnd();
  writeRecording(head, events_.prefix(events_.countUpTo(head.footer.questions)).pieces(), file);
}

void RecorderBase::finish() {
  if (inGame_) {
    // Cleared first, so a second call does not hand the same game over again.
    inGame_ = false;
    Snapshot end = endedAsking_ ? *endedAsking_ : snapshotNow(true);
    gameOver(end, endedAsking_ ? End::asked : End::exit);
  }
  waitForHandedGames();
}

}  // namespace zomp::replay
