#include "host/online/submission.h"

#include <httplib.h>

namespace zomp::online {
namespace {

constexpr int connectSeconds = 10;
// The server replays the recording before it answers, after those sent before it.
constexpr int answerSeconds = 30;

}  // namespace

SubmissionAnswer submitRecording(const ServerAddress& server, const std::string& recording) {
  httplib::Client client(server.origin);
  client.set_connection_timeout(connectSeconds);
  client.set_read_timeout(answerSeconds);
  client.set_write_timeout(answerSeconds);
  client.set_tcp_nodelay(true);  // the recording goes after its head at once
  const httplib::Result result =
      client.Post(server.path + "/api/games", recording, "application/octet-stream");
  if (!result) {
    std::string why =
        "no answer from " + server.origin + ": " + httplib::to_string(result.error()) + " error";
    if (result.error() == httplib::Error::SSLServerVerification) {
      why += ", " + std::string(X509_verify_cert_error_string(client.get_openssl_verify_result()));
    }
    return {SubmissionAnswer::unanswered, why};
  }
  return answerOf(result->status, result->body);
}

}  // namespace zomp::online
