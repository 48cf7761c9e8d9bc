#include "frame/host.h"

#include <cassert>

namespace zomp {
namespace {
Host* attached = nullptr;
}

void attachHost(Host& machine) {
  attached = &machine;
}

Host& host() {
  assert(attached != nullptr && "attachHost() must run first");
  return *attached;
}

}  // namespace zomp
