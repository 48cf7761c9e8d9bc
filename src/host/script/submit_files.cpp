/*
 * Sends recordings in the order given and folds their outcomes into one exit code. A file that
 * fails or is refused does not stop those after it.
 */
#include "host/script/submit_files.h"

#include <iostream>
#include <optional>

#include "frame/whole_file.h"
#include "host/online/submission.h"
#include "host/replay/recording.h"

namespace zomp::script {

int submitFiles(const online::ServerAddress& server, const std::vector<std::string>& files) {
  bool unanswered = false, refused = false;
  for (const std::string& file : files) {
    std::string why;
    const std::optional<std::string> bytes = readWholeFile(file, replay::maxRecordingBytes, why);
    // Starts as unanswered, so an unreadable file skips the server yet is printed and counted like
    // a missing answer.
    online::SubmissionAnswer answer{online::SubmissionAnswer::unanswered,
                                    "the file cannot be read: " + why};
    if (bytes) answer = online::submitRecording(server, *bytes);
    const char* outcome = answer.kind == online::SubmissionAnswer::accepted  ? "taken"
                          : answer.kind == online::SubmissionAnswer::refused ? "refused"
                                                                             : "no answer";
    // endl flushes, so each outcome shows before the next file is sent.
    std::cout << file << ": " << outcome << ": " << answer.words << std::endl;
    unanswered = unanswered || answer.kind == online::SubmissionAnswer::unanswered;
    refused = refused || answer.kind == online::SubmissionAnswer::refused;
  }
  // A missing answer outranks a refusal: one of each gives 2.
  return unanswered ? 2 : refused ? 3 : 0;
}

}  // namespace zomp::script
