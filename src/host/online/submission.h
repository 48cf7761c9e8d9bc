#pragma once
// A recording sent to a score server (POST /api/games) and what came back, in words for the
// player: the places its games took, or why the server refused it, or why no answer came.
#include <string>

#include "host/online/server_address.h"

namespace zomp::online {

struct SubmissionAnswer {
  enum Kind {
    accepted,    // the games are in the table (new, or known already)
    refused,     // the server will not take the recording: sending it again changes nothing
    unanswered,  // no server, no connection, a server that cannot take it now: send it later
  };
  Kind kind = unanswered;
  std::string words;  // "place 3: АБ, 1234 points, level 5", or the reason
};

// Sends `recording` (a .zrp file's bytes, as stored). Waits at most some seconds for the
// connection and for the answer.
SubmissionAnswer submitRecording(const ServerAddress& server, const std::string& recording);

// The answer of the HTTP status `status` with the body `body`.
SubmissionAnswer answerOf(int status, const std::string& body);

}  // namespace zomp::online
