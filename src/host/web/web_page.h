#pragma once
// The page's side of the web host, written in JavaScript (web_page.js): the canvas and its
// drawing, the stage around it, the pointer, the touch bar and the name field, the page's
// lifecycle, the console lines and the messages of the page. What the page hears goes back to
// the host through the zomp_web_on_* functions below.
#include <cstdint>

extern "C" {

// Mounts the folder that the browser keeps (IndexedDB) and fills it with what was kept; of its
// files only the high-score table "best.dta" and the kept games (last-game.zrp, best-game.zrp)
// are kept. Every fsync() on the folder writes it
// back. Returns 0, or 1 when the browser keeps nothing (the folder is there all the same).
int zomp_web_mount_kept_folder(const char* path);
// Local time of day in milliseconds, from the browser's clock.
double zomp_web_local_milliseconds();
// Starts listening to the page: the pointer on the stage, the touch bar, the name field, the
// stage's size and whether the page is shown.
void zomp_web_listen();
// The program's pause until `milliseconds` have passed (none: < 0) or the page has news
// (zomp_web_wake), whichever comes first. Returns 1 when woken by news.
int zomp_web_wait(double milliseconds);
// Ends the program's pause as soon as the page's code that called this has returned (a
// microtask), before the browser's next task.
void zomp_web_wake();
// The canvas shows these colour indexes through the palette (16 times red, green, blue).
void zomp_web_show_screen(const std::uint8_t* pixels, const std::uint8_t* palette);
// Puts areas of the screen on the canvas: `count` rectangles of left, top, width, height.
void zomp_web_present(const std::int32_t* rectangles, int count);
// The last picture stays; the canvas follows the screen no more.
void zomp_web_hide_screen();
// The stage, where the canvas is laid: its width and height in CSS pixels, the display's
// pixels per CSS pixel, and its top-left corner in the window; `fill` is 1 where the picture
// is to fill the stage, 0 where the player chose whole factors only (F10, kept by the browser).
void zomp_web_stage(double* width, double* height, double* pixelRatio, double* left, double* top,
                    int* fill);
// The canvas's box on the stage, in CSS pixels; it holds `factor` times 640 x 480 pixels, and
// `smooth` scales it down smoothly rather than square pixel by square pixel.
void zomp_web_place_canvas(double left, double top, double width, double height, int factor,
                           int smooth);
void zomp_web_show_cursor(int visible);
// The mouse cursor's picture over the canvas, as RGBA rows; its top-left pixel is the hot spot.
void zomp_web_set_arrow(const std::uint8_t* rgba, int width, int height);
// The game is typing a name (1) or not (0): on a touch screen the name field takes the focus,
// so that the phone's keyboard comes up, and gives it up afterwards.
void zomp_web_name_entry(int typing);
// The rows of the screen where the name is typed, top included and bottom not: the page keeps
// them in view above the name field while a phone's keyboard is up.
void zomp_web_name_row(int top, int bottom);
// The name as the game holds it once it has read every key sent (UTF-8): the name field shows it.
void zomp_web_typed_name(const char* utf8);
void zomp_web_console_line(const char* utf8);
void zomp_web_console_clear();
// Only from within a key or click event: browsers allow full screen then alone.
void zomp_web_toggle_fullscreen();
// The player's choice of whole factors only, or a picture that fills the stage (F10), is
// turned, and kept by the browser for the next visits.
void zomp_web_toggle_scaling();
// The language the game speaks ("ru" or "en"): the page's switch shows it.
void zomp_web_language(const char* name);
// Whether switching the language now, which starts the program again, loses nothing
// (page_language.h): the page asks the player first where it would.
void zomp_web_switch_free(int free);
// The kept games may have changed: the page offers those there are for download
// (zomp_web_kept_game_name).
void zomp_web_games_kept();
// The program has ended with this exit code; `failure` is empty or what stopped it.
void zomp_web_program_ended(int code, const char* failure);

// What the page tells the host (exported from the program, called by web_page.js).
// The name a kept game is offered under (0 the last game, 1 the best): empty when none is kept.
const char* zomp_web_kept_game_name(int best);
// The pointer (mouse or finger) is at this point of the window, in CSS pixels.
void zomp_web_on_pointer(double clientX, double clientY);
// A mouse button (1 left, 2 right, 4 middle) went down (1) or up (0).
void zomp_web_on_button(int button, int down);
// A finger's tap at this point, as this button; the host makes it a click or a key, as the
// game's screen asks. zomp_web_on_lift() follows when the last finger leaves the glass.
void zomp_web_on_tap(double clientX, double clientY, int button);
void zomp_web_on_lift();
// A key of the touch bar: 0 Enter, 1 Esc, 2 Space, 3 Backspace.
void zomp_web_on_bar_key(int which);
// One character typed into the name field (a Unicode code point).
void zomp_web_on_character(int codePoint);
// The page runs (1: shown, not frozen, and the player back: web_page.js waits for a tap or
// a key after the page was hidden or frozen) or stands still (0).
void zomp_web_on_running(int running);
// The stage has changed its size or the page its kind of pointer.
void zomp_web_on_layout();
// Another tab takes the game over: the program ends at its next question, and saves as a
// closed window does (WebHost::handOver).
void zomp_web_on_hand_over();
}
