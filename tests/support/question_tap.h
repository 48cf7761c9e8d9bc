#pragma once
// A host between the program and another that sees each of the program's questions on its way:
// questionAsked() runs before the question goes on, with the screen as drawn handed down.
// Notices and everything else pass as through any wrapping host.
#include "host/replay/wrapping_host.h"

namespace zomp::testing {

class QuestionTap : public replay::WrappingHost {
 public:
  void pictureRowDrawn(int pixels) override { pass().pictureRowDrawn(pixels); }
  bool keyWaiting() override { return pass().keyWaiting(); }
  std::uint8_t takeKey() override { return pass().takeKey(); }
  MouseState readMouse() override { return pass().readMouse(); }
  int hundredthsSinceMidnight() override { return pass().hundredthsSinceMidnight(); }
  void delay(int milliseconds) override { pass().delay(milliseconds); }
  void readConsoleLine() override { pass().readConsoleLine(); }

 protected:
  explicit QuestionTap(Host& inner) : WrappingHost(inner) {}
  virtual void questionAsked() {}

 private:
  Host& pass() {
    questionAsked();
    sync();
    return inner_;
  }
};

}  // namespace zomp::testing
