#pragma once
// A machine that does nothing but hold the screen: for measuring the core alone.
#include "frame/host.h"

namespace zomp::bench {

class NullHost : public Host {
 public:
  NullHost() { attachHost(*this); }
  std::string startGraphics() override { return {}; }
  void stopGraphics() override {}
  bool keyWaiting() override { return false; }
  std::uint8_t takeKey() override { return 0; }
  void resetMouse() override {}
  void setCursorVisible(bool) override {}
  MouseState readMouse() override { return {}; }
  int hundredthsSinceMidnight() override { return 12 * 360000; }
  void delay(int) override {}
  void clearConsole() override {}
  void writeConsoleLine(std::string_view) override {}
  void readConsoleLine() override {}
};

}  // namespace zomp::bench
