#pragma once
// A score server's address as a player gives it: http:// or https://, the host, a port where
// not the scheme's own, and the path the server's API is under (none: the site's root), such
// as https://scores.example.org or http://127.0.0.1:8080/zomp.
#include <optional>
#include <string>
#include <string_view>

namespace zomp::online {

struct ServerAddress {
  std::string origin;  // "https://scores.example.org:8443", the scheme, host and port
  std::string path;    // "" or "/zomp", with no slash at its end
};

// Nothing for what is no such address (another scheme, no host, a query or a fragment).
std::optional<ServerAddress> serverAddress(std::string_view url);

}  // namespace zomp::online
