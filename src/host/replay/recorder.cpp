#include "host/replay/recorder.h"

#include <cstdlib>

#include "frame/version.h"
#include "host/replay/digest.h"
#include "host/replay/game_watch.h"

namespace zomp::replay {
namespace {
// A pace mark is written when the clock has moved this far unasked (hundredths).
constexpr int paceStep = 5;
}  // namespace

Recorder::Recorder(Host& inner) : WrappingHost(inner) {
  recording_.gameVersion = std::string(gameVersion);
  recording_.startClock = inner_.hundredthsSinceMidnight();
  recording_.pictures = pictureDigest();
  recording_.table = tableFile();
  clock_ = known_ = recording_.startClock;
}

void Recorder::arrive(bool clockQuestion) {
  sync();
  ++questions_;
  const int now = inner_.hundredthsSinceMidnight();
  const GameLook look = lookAtGame(now);
  if (!look.resetLook) {
    // The game as it stands: its end, should the board be set up anew before the next
    // question. The questions between a new game's set-up and its first drop all look reset.
    live_ = {questions_ - 1, look.score, look.level, look.lost, 0, {}};
    if (liveScreen_.version != screen.version) liveScreen_ = screen;
  }
  if (look.fresh && !wasFresh_) {
    if (inGame_) {
      Snapshot end = live_;
      end.screen = screenHash(liveScreen_);
      gameOver(end, End::asked);
    }
    inGame_ = true;
    gameFrom_ = questions_;
  }
  wasFresh_ = look.fresh;

  if (!clockQuestion) {
    if (std::abs(dayStep(known_, now)) >= paceStep) note(Kind::pace, now);
  }
}

template <typename Ask>
auto Recorder::answer(Ask ask) {
  try {
    return ask();
  } catch (...) {
    // The host ends the program inside this question (window closed, script over): the
    // recording stops before it, with the game as it stands.
    if (!endedAsking_) {
      endedAsking_ = snapshotNow(true);
      endedAsking_->answered = questions_ - 1;
    }
    throw;
  }
}

void Recorder::note(Kind kind, int value, int x, int y) {
  const auto add = [&] { recording_.events.push_back({questions_, kind, value, x, y}); };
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
      if (value != mouse_.buttons || x != mouse_.x || y != mouse_.y) add();
      mouse_ = {value, x, y};
      break;
    case Kind::keyWaiting:
      if (value != keyWaiting_) add();
      keyWaiting_ = value;
      break;
    case Kind::key:
      if (value != key_) add();
      key_ = value;
      break;
  }
}

Recorder::Snapshot Recorder::snapshotNow(bool withState) const {
  const GameLook look = lookAtGame(clock_);
  return {questions_, look.score,         look.level,
          look.lost,  screenHash(screen), withState ? publicState() : std::string()};
}

Recording Recorder::cut(const Snapshot& end, End how) const {
  Recording r;
  r.gameVersion = recording_.gameVersion;
  r.startClock = recording_.startClock;
  r.pictures = recording_.pictures;
  r.table = recording_.table;
  for (const Event& e : recording_.events) {
    if (e.question > end.answered) break;
    r.events.push_back(e);
  }
  r.footer = {end.answered, how, end.score, end.level, end.screen, end.state};
  return r;
}

void Recorder::gameOver(const Snapshot& end, End how) {
  if (!gameEnded_) return;
  Recording game = cut(end, how);
  game.from = gameFrom_;
  gameEnded_(game, end.lost);
}

Recording Recorder::session() const {
  if (endedAsking_) return cut(*endedAsking_, End::asked);
  return cut(snapshotNow(true), End::exit);
}

void Recorder::finish() {
  if (!inGame_) return;
  inGame_ = false;
  Snapshot end = endedAsking_ ? *endedAsking_ : snapshotNow(true);
  gameOver(end, endedAsking_ ? End::asked : End::exit);
}

void Recorder::pictureRowDrawn(int pixels) {
  arrive(false);
  answer([&] { inner_.pictureRowDrawn(pixels); });
}

bool Recorder::keyWaiting() {
  arrive(false);
  const bool waiting = answer([&] { return inner_.keyWaiting(); });
  note(Kind::keyWaiting, waiting ? 1 : 0);
  return waiting;
}

std::uint8_t Recorder::takeKey() {
  arrive(false);
  const std::uint8_t code = answer([&] { return inner_.takeKey(); });
  note(Kind::key, code);
  return code;
}

MouseState Recorder::readMouse() {
  arrive(false);
  const MouseState mouse = answer([&] { return inner_.readMouse(); });
  note(Kind::mouse, mouse.buttons, mouse.x, mouse.y);
  return mouse;
}

int Recorder::hundredthsSinceMidnight() {
  arrive(true);
  const int now = answer([&] { return inner_.hundredthsSinceMidnight(); });
  note(Kind::clock, now);
  return now;
}

void Recorder::delay(int milliseconds) {
  arrive(false);
  answer([&] { inner_.delay(milliseconds); });
}

void Recorder::readConsoleLine() {
  arrive(false);
  answer([&] { inner_.readConsoleLine(); });
}

}  // namespace zomp::replay
