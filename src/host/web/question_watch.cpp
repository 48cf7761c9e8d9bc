#include "host/web/question_watch.h"

namespace zomp::web {

void QuestionWatch::forget() {
  unanswered_ = 0;
  pacedUnanswered_ = 0;
  pausedSinceKey_ = false;
}

void QuestionWatch::mouseRead() {
  mouseLast_ = true;
  forget();
}

void QuestionWatch::keyAnswered(bool keyWaits) {
  mouseLast_ = false;
  if (!keyWaits) {
    ++unanswered_;
    if (pausedSinceKey_) ++pacedUnanswered_;
  }
  pausedSinceKey_ = false;
}

void QuestionWatch::cursorShown(bool shown) {
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  forget();  // what came before belongs to another screen, or to the drawing of this one
}

void QuestionWatch::paused() {
  pausedSinceKey_ = true;
}

QuestionWatch::Tap QuestionWatch::tap() const {
  if (typesName()) return Tap::name;
  if (mouseLast_) return Tap::click;  // the board asks for a key between two mouse reads
  if (waitsForKey()) return Tap::key;
  return Tap::later;
}

}  // namespace zomp::web
