/*
 * Keeps only the machine's address, so the machine must outlive every host() call.
 */
#include "frame/host.h"

namespace zomp {

void attachHost(Host& machine) {
  hosting::attached = &machine;
}

}  // namespace zomp
