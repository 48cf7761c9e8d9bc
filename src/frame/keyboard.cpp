/*
 * Passes key questions to the attached host; readKey asks over and over until a key waits.
 */
#include "frame/keyboard.h"

#include "frame/host.h"

namespace zomp {

bool keyAvailable() {
  return host().keyWaiting();
}

std::uint8_t readKey() {
  while (!host().keyWaiting()) {
  }
  return host().takeKey();
}

}  // namespace zomp
