#pragma once
// A recording watched on the page, at its real pace, in a folder of its own in memory: the
// page's table and kept games are never touched.
#include "host/web/web_host.h"

namespace zomp::web {

// The controls' keys and a file opened on the page go to this host from now on.
void hearWatching(WebHost& machine);

// Plays the recording in watchFile; its exit code, or 2 when it cannot be shown (the page
// has been told why).
int watchRecording(WebHost& machine);

}  // namespace zomp::web
