#pragma once
// HTTP written by hand on a socket, for requests that no client would send: paths as they
// are written, bodies that stall or drip.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace zomp::testing {

// A connection to 127.0.0.1:port whose reads give up after `waitSeconds`; -1 when none.
inline int connectTo(int port, int waitSeconds = 20) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const timeval wait{waitSeconds, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(s);
    return -1;
  }
  return s;
}

inline bool sendText(int s, std::string_view text) {
  return send(s, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// What the server sends until it closes the connection; `closed` says whether it did, rather
// than the wait running out.
inline std::string readToClose(int s, bool& closed) {
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t got = recv(s, buffer, sizeof buffer, 0);
    if (got <= 0) {
      closed = got == 0;
      return answer;
    }
    answer.append(buffer, static_cast<std::size_t>(got));
  }
}

// The status code of an answer, or -1.
inline int statusOf(const std::string& answer) {
  return answer.size() >= 12 && answer.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(answer.substr(9, 3))
                                                                  : -1;
}

}  // namespace zomp::testing
