/*
 * Splits an address into origin and path by slicing its text, so the origin keeps the scheme, host
 * and port as typed.
 */
#include "host/online/server_address.h"

namespace zomp::online {

std::optional<ServerAddress> serverAddress(std::string_view url) {
  std::string_view rest;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
  }
  // Empty for an unknown scheme and for a scheme with nothing after it.
  if (rest.empty()) return std::nullopt;
  const std::size_t slash = rest.find('/');
  const std::string_view host = rest.substr(0, slash);
  std::string_view path = slash == std::string_view::npos ? "" : rest.substr(slash);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (host.empty() || host.front() == ':' || host.find_first_of("@?#") != std::string_view::npos ||
      path.find_first_of("?#") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t hostEnd = url.size() - rest.size() + host.size();
  return ServerAddress{std::string(url.substr(0, hostEnd)), std::string(path)};
}

}  // namespace zomp::online
