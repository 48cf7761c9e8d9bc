#pragma once
// The page's side of watching a recording (watch_page.js): a recording given by a link
// (?replay=URL, of the page's own origin) or opened from a file, the controls of the replay,
// the recorded pointer over the canvas, and the page's notes when a recording cannot be shown.
extern "C" {

// Whether a recording is to be watched now, instead of the game or after it: 1 when it lies
// in watchFile (the link's, fetched now, or a file opened while the program ran), 0 when none
// is, -1 when the page refused one and says why.
int zomp_web_watch_wanted();
// The replay stands so (ReplayState's phase as a number, its speed and the player's words).
void zomp_web_watch_state(int phase, double speed, const char* problem);
// The recorded mouse is at this point of the screen.
void zomp_web_watch_pointer(int x, int y);
// The recording cannot be shown: 1 it cannot be read (damaged, cut short, too large), 2 it
// was made with pictures this page does not have; `detail` is the reader's word.
void zomp_web_watch_refused(int why, const char* detail);

// What the page tells the program (exported from it, called by watch_page.js).
// A key of the replay's controls: 0 Space, 1 +, 2 -, 3 N, 4 End, 5 Esc.
void zomp_web_on_watch_key(int which);
// A recording opened from a file waits in watchFile: the program ends as a closed window
// ends it, and the replay follows.
void zomp_web_on_watch_file();
}

namespace zomp::web {
inline constexpr const char* watchFile = "/watch.zrp";  // in memory, never in the kept folder
}
