/*
 * Passes each notice straight to the attached host, so attachHost() must have run before any of
 * these calls.
 */
#include "frame/notices.h"

#include "frame/host.h"

namespace zomp {

void tellScreenShown(ShownScreen screen) {
  host().screenShown(screen);
}

void tellGameBegan() {
  host().gameBegan();
}

void tellGameEnded(const GameResult& result) {
  host().gameEnded(result);
}

void tellNameStored(int place, std::string_view name) {
  host().nameStored(place, name);
}

}  // namespace zomp
