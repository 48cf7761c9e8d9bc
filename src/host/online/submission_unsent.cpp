#include "host/online/submission.h"

namespace zomp::online {

// The Windows build has no HTTP library of its own yet.
SubmissionAnswer submitRecording(const ServerAddress&, const std::string&) {
  return {SubmissionAnswer::unanswered, "this build of the game sends no games"};
}

}  // namespace zomp::online
