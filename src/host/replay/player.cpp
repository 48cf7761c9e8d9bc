/*
 * Plays a recording back by answering the program's questions from it instead of from the host
 * beneath. Each question is counted on arrival; where an event bears its number, the recorded
 * answer replaces the standing one. At real pace the same path also waits for the recorded time
 * and reads the watcher's keys from the host. A program that asks otherwise than recorded is a
 * mismatch, thrown at fast pace, shown and held at real pace. Past the last recorded question the
 * end is compared, and a fast replay then leaves the questions to the host.
 */
#include "host/replay/player.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "frame/program_exit.h"
#include "frame/stop_signals.h"
#include "frame/version.h"
#include "host/common/json_text.h"
#include "host/replay/digest.h"
#include "host/replay/game_watch.h"

namespace zomp::replay {
namespace {

constexpr std::uint8_t spaceKey = 32, escKey = 27;
constexpr std::uint8_t endScanCode = 79;  // after the 0 of an extended key

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::clock: return "clock";
    case Kind::mouse: return "mouse";
    case Kind::keyWaiting: return "key-waiting";
    case Kind::key: return "key";
    case Kind::pace: return "pace";
  }
  return "?";
}

// Any speed but the half is cut to a whole number: 2.0 gives 2×.
std::string speedText(double speed) {
  if (speed == 0.5) return "½×";
  return std::to_string(static_cast<int>(speed)) + "×";
}

// The first field in which two states differ, as "name: recorded → replayed".
std::string stateDifference(const std::string& recorded, const std::string& replayed) {
  const auto a = common::jsonObjectMembers(recorded);
  const auto b = common::jsonObjectMembers(replayed);
  if (!a) return "the recorded state cannot be read";
  if (!b) return "the replayed state cannot be read";
  for (const auto& [name, value] : *a) {
    const auto other = b->find(name);
    if (other == b->end()) return name + " is missing";
    if (other->second != value)
      return name + " " + value + " was recorded, " + other->second + " replayed";
  }
  // The loop above finds recorded fields that are missing or changed; this one finds those that
  // only the replay has.
  for (const auto& [name, value] : *b) {
    if (!a->contains(name)) return name + " was not recorded";
  }
  return {};
}

}  // namespace

std::string replayStatusText(const ReplayState& state) {
  using Phase = ReplayState::Phase;
  switch (state.phase) {
    case Phase::before: return "replay";
    case Phase::playing: return "replay " + speedText(state.speed) + " (" + replayKeys + ")";
    case Phase::paused: return "replay paused (Space goes on, Esc stops)";
    case Phase::toNextGame: return "replay passing to the next game (Esc stops)";
    case Phase::toEnd: return "replay passing to the end (Esc stops)";
    case Phase::finished: return "replay finished (Esc closes)";
    case Phase::astray: return "replay went astray (Esc closes)";
  }
  return "replay";
}

Player::Player(Recording recording, Host& inner, Pace pace, ReplayView* view)
    : WrappingHost(inner), recording_(std::move(recording)), pace_(pace), view_(view) {
  // clock_ is the time the program is told, known_ the latest time the recording gives; pace
  // events move only the second.
  clock_ = known_ = recording_.startClock;
  nextLongWay();
  if (recording_.gameVersion != gameVersion) {
    std::cerr << "zomp: the recording was made by version " << recording_.gameVersion
              << " of the game; this is version " << gameVersion << "\n";
  }
}

// Does not return to its caller: at fast pace it throws, at real pace it holds the screen until
// the program is ended. Code after a call may therefore count on a match.
void Player::mismatch(const std::string& text) {
  if (pace_ == Pace::fast) throw ReplayMismatch(text);
  astray_ = true;
  std::cerr << "zomp: " << text << '\n';
  show(ReplayState::Phase::astray, text);
  hold();
}

// Most questions bring no recorded answer: those are counted and go on with the answers as
// they stand; the rest, and every question at real pace, take the long way (arriveAtEvent).
inline bool Player::arrive(std::optional<Kind> asked) {
  // False tells the caller to ask the host beneath, as the recording has no more answers.
  if (handedOver_) {
    sync();
    return false;
  }
  // A signal ends the program at once, as a closed window does; a fast replay asks the host
  // under it nothing that would notice.
  if (stopRequested()) endProgramNow();
  // With the next event at question 5, a fast replay lets questions 1 to 4 through with the
  // standing answers and takes the long way at 5.
  if (++questions_ >= longWayAt_) return arriveAtEvent(asked);
  return true;
}

void Player::nextLongWay() {
  // The next question with a recorded answer, the first past the footer, or, at real pace,
  // every question.
  longWayAt_ = recording_.footer.questions + 1;
  // In a recording of 100 questions, a next event at 40 gives 40; with no event left it stays 101,
  // where the end is checked.
  if (next_ < recording_.events.size()) {
    longWayAt_ = std::min(longWayAt_, recording_.events[next_].question);
  }
  if (pace_ == Pace::real) longWayAt_ = questions_ + 1;
}

bool Player::arriveAtEvent(std::optional<Kind> asked) {
  if (questions_ > recording_.footer.questions) {
    reachEnd();
    return false;
  }
  // One question may have several events, such as a pace mark besides its answer, so all that bear
  // its number are taken.
  while (next_ < recording_.events.size() && recording_.events[next_].question == questions_) {
    const Event& e = recording_.events[next_++];
    // A pace event only tells the time and fits any question; the other kinds must be what the
    // program asks for.
    if (e.kind != Kind::pace && e.kind != asked) wentAnotherWay(e.kind, asked);
    switch (e.kind) {
      case Kind::clock:
      case Kind::pace:
        // Time before the watched part is not counted, so there is no wait for it later. known_
        // moves all the same, so that the first counted step starts from the right time.
        if (paced_) recordedElapsed_ += dayStep(known_, e.value);
        known_ = e.value;
        if (e.kind == Kind::clock) clock_ = e.value;
        break;
      case Kind::mouse:
        mouse_ = {e.value, e.x, e.y};
        if (view_) view_->pointer(e.x, e.y);
        break;
      case Kind::keyWaiting: keyWaiting_ = e.value != 0; break;
      case Kind::key: key_ = static_cast<std::uint8_t>(e.value); break;
    }
  }
  nextLongWay();
  if (pace_ == Pace::real) {
    // Watching starts here. lastTick_ is set now, or the time spent passing over the earlier
    // questions would count as watched.
    if (!paced_ && questions_ >= recording_.from) {
      paced_ = true;
      lastTick_ = Clock::now();
      showStatus();
    }
    if (paced_) {
      keepPace();
    } else if (questions_ % 8192 == 0) {
      controls();  // passing quickly over what came before the game: the window still answers
    }
  }
  return true;
}

void Player::wentAnotherWay(Kind recorded, std::optional<Kind> asked) {
  mismatch("the program went another way at question " + std::to_string(questions_) +
           ": the recording answers the " + kindName(recorded) + " there, the program asks " +
           (asked ? std::string("the ") + kindName(*asked) : std::string("nothing")));
}

std::string Player::footerProblems() {
  const Footer& f = recording_.footer;
  const GameLook look = lookAtGame();
  std::string problems;
  const auto add = [&](const std::string& text) {
    problems += (problems.empty() ? "" : "; ") + text;
  };
  if (look.score != f.score) {
    add("score " + std::to_string(look.score) + ", recorded " + std::to_string(f.score));
  }
  if (look.level != f.level) {
    add("level " + std::to_string(look.level) + ", recorded " + std::to_string(f.level));
  }
  if (screenHash(screen) != f.screen) add("the screen differs from the recorded one");
  // A recording that carries no state is judged by score, level and screen alone.
  if (!f.state.empty()) {
    const std::string difference = stateDifference(f.state, publicState());
    if (!difference.empty()) add("state: " + difference);
  }
  return problems;
}

void Player::reachEnd() {
  // The question that led here is one past the footer: at number 501 of a recording of 500, 500
  // were answered.
  const std::uint64_t answered = questions_ - 1;
  if (recording_.footer.end == End::exit) {
    mismatch("the recorded program ended after question " + std::to_string(answered) +
             "; the replayed one asks on");
  }
  const std::string problems = footerProblems();
  if (!problems.empty()) {
    mismatch("the replay ends otherwise than recorded after question " + std::to_string(answered) +
             ": " + problems);
  }
  if (pace_ == Pace::real) {
    show(ReplayState::Phase::finished);
    hold();
  }
  // Reached at fast pace only, since hold does not return.
  handedOver_ = true;
  sync();
}

// Checks a program that ends by itself: it must do so right at the last recorded question, with
// the recorded score, level, screen and state. After the hand-over there is nothing to check, as
// reachEnd has compared the end already.
void Player::programEnded() {
  if (handedOver_) return;
  const Footer& f = recording_.footer;
  if (f.end != End::exit || questions_ != f.questions) {
    throw ReplayMismatch("the replayed program ended after question " + std::to_string(questions_) +
                         "; the recording goes on to question " + std::to_string(f.questions) +
                         (f.end == End::exit ? " and ends there" : " and asks on"));
  }
  const std::string problems = footerProblems();
  if (!problems.empty()) {
    throw ReplayMismatch("the replay ends otherwise than recorded: " + problems);
  }
}

// Adds the real time since the last tick to the watched time, in hundredths: half a second at
// speed 2 adds 0.5 × 100 × 2 = 100. Call it before changing paused_ or speed_, so that the time up
// to then counts under the old setting. A pause adds nothing but still moves lastTick_, so its
// length is not made up afterwards.
void Player::tickVirtual() {
  const auto now = Clock::now();
  if (!paused_) {
    watchedElapsed_ += std::chrono::duration<double>(now - lastTick_).count() * 100 * speed_;
  }
  lastTick_ = now;
}

void Player::keepPace() {
  if (skipping()) {
    // Passing quickly: the watched time keeps up with the recorded, and the window still
    // shows the screen and answers now and then.
    tickVirtual();
    watchedElapsed_ = static_cast<double>(recordedElapsed_);
    if (Clock::now() - lastControls_ > std::chrono::milliseconds(30)) controls();
    return;
  }
  // Waits in short steps until the watched time has reached the recorded one; a pause keeps the
  // program here, inside its question, for as long as it lasts.
  for (;;) {
    tickVirtual();
    if (Clock::now() - lastControls_ > std::chrono::milliseconds(30)) controls();
    const double behind = static_cast<double>(recordedElapsed_) - watchedElapsed_;
    if (!paused_ && behind <= 0) return;
    sync();
    // Hundredths times 10 are milliseconds, shared by the speed: 4 hundredths behind at speed 2
    // makes 20, cut to 10 so that keys and screen are seen to in between. Less than 1 would round
    // down to no wait, hence the floor below.
    const double wait = paused_ ? 10 : std::min(10.0, behind * 10 / speed_);
    inner_.delay(std::max(1, static_cast<int>(wait)));
  }
}

void Player::controls() {
  lastControls_ = Clock::now();
  sync();
  // The replay keeps time: a host that sleeps while nothing it is asked about can change (the
  // page) wakes for its clock's next hundredth rather than for the watcher's next key.
  inner_.hundredthsSinceMidnight();
  bool changed = false;
  while (inner_.keyWaiting()) {
    const std::uint8_t code = inner_.takeKey();
    // A waiting scan code is taken whichever key it belongs to, or the next turn would read it as
    // a key of its own.
    if (code == 0) {
      // An extended key's scan code: End passes to the end.
      if (inner_.keyWaiting() && inner_.takeKey() == endScanCode && paced_) {
        // A skip also lifts a pause, which would otherwise keep the loop in keepPace from ending.
        skip_ = ReplayState::Phase::toEnd;
        paused_ = false;
        changed = true;
      }
    } else if ((code == 'n' || code == 'N') && paced_ && skip_ != ReplayState::Phase::toEnd) {
      // Passing to the end outranks this key, which then does nothing.
      skip_ = ReplayState::Phase::toNextGame;
      paused_ = false;
      changed = true;
    } else if (code == escKey) {
      exitProgram(0);
    } else if (code == spaceKey) {
      tickVirtual();
      paused_ = !paused_;
      changed = true;
    } else if (code == '+' || code == '=') {
      tickVirtual();
      speed_ = std::min(fastestSpeed, speed_ * 2);
      changed = true;
    } else if (code == '-' || code == '_') {
      tickVirtual();
      speed_ = std::max(slowestSpeed, speed_ / 2);
      changed = true;
    }
  }
  if (changed) showStatus();
}

void Player::showStatus() {
  // Skipping comes before a pause here as in keepPace, which passes on without looking at paused_.
  show(skipping() ? skip_ : paused_ ? ReplayState::Phase::paused : ReplayState::Phase::playing);
}

void Player::show(ReplayState::Phase phase, const std::string& problem) {
  if (!view_) return;
  const ReplayState state{phase, speed_, problem};
  view_->status(replayStatusText(state));
  view_->state(state);
}

// Keeps the last screen up and the keys answered; the loop is left only when the program ends, as
// Esc makes it do in controls.
void Player::hold() {
  for (;;) {
    sync();
    controls();
    inner_.delay(10);
  }
}

void Player::stopGraphics() {
  // At real pace the program's end is held on the screen it ended with.
  if (pace_ == Pace::real && !handedOver_) {
    // At real pace a difference is shown rather than thrown, and mismatch holds there, so only an
    // end that matches gets as far as the finished status.
    try {
      programEnded();
    } catch (const ReplayMismatch& error) {
      mismatch(error.what());
    }
    show(ReplayState::Phase::finished);
    hold();
  }
  sync();
  inner_.stopGraphics();
}

void Player::pictureRowDrawn(int pixels) {
  // Counted as a question though it has no answer: anything but a pace event recorded at its
  // number is a mismatch.
  if (!arrive(std::nullopt)) return inner_.pictureRowDrawn(pixels);
  // At real pace and speed the pictures build up as they did.
  if (paced_ && !paused_ && speed_ <= 1 && !skipping()) {
    sync();
    inner_.pictureRowDrawn(pixels);
  }
}

bool Player::keyWaiting() {
  if (!arrive(Kind::keyWaiting)) return inner_.keyWaiting();
  // Between events the last answer stands: a 1 recorded at question 20 and a 0 at 50 give true
  // from 20 to 49.
  return keyWaiting_;
}

std::uint8_t Player::takeKey() {
  if (!arrive(Kind::key)) return inner_.takeKey();
  return key_;
}

MouseState Player::readMouse() {
  if (!arrive(Kind::mouse)) return inner_.readMouse();
  return mouse_;
}

int Player::hundredthsSinceMidnight() {
  if (!arrive(Kind::clock)) return inner_.hundredthsSinceMidnight();
  return clock_;
}

void Player::delay(int milliseconds) {
  // The program's own wait is not repeated during the replay; at real pace keepPace does the
  // waiting by the recorded times.
  if (!arrive(std::nullopt)) inner_.delay(milliseconds);
}

void Player::readConsoleLine() {
  if (!arrive(std::nullopt)) inner_.readConsoleLine();
}

void Player::gameBegan() {
  // A pass to the next game ends here, while one to the end runs on. The tick moves lastTick_ to
  // now and the watched time is set level with the recorded, so the new game starts with nothing
  // to wait for or catch up on.
  if (skip_ == ReplayState::Phase::toNextGame) {
    skip_ = ReplayState::Phase::playing;
    tickVirtual();
    watchedElapsed_ = static_cast<double>(recordedElapsed_);
    showStatus();
  }
  WrappingHost::gameBegan();
}

}  // namespace zomp::replay
