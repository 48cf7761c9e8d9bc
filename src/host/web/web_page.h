#pragma once
// The page's side of the web host, written in JavaScript (web_page.js): the canvas and its
// drawing, the stage around it, the console lines and the messages of the page.
#include <cstdint>

extern "C" {

// Mounts the folder that the browser keeps (IndexedDB) and fills it with what was kept; of its
// files only the high-score table "best.dta" is kept. Every fsync() on the folder writes it
// back. Returns 0, or 1 when the browser keeps nothing (the folder is there all the same).
int zomp_web_mount_kept_folder(const char* path);
// Local time of day in milliseconds, from the browser's clock.
double zomp_web_local_milliseconds();
// The canvas shows the screen from now on, drawn from these bytes whenever `version` has
// changed since the last frame; the palette is 16 times red, green, blue.
void zomp_web_show_screen(const std::uint8_t* pixels, const std::uint64_t* version,
                          const std::uint8_t* palette);
// The last picture is drawn and stays; the canvas follows the screen no more.
void zomp_web_hide_screen();
// The stage, where the canvas is laid: its width and height in CSS pixels, the display's
// pixels per CSS pixel, and its top-left corner in the window.
void zomp_web_stage(double* width, double* height, double* pixelRatio, double* left, double* top);
// The canvas's box on the stage, in CSS pixels.
void zomp_web_place_canvas(double left, double top, double width, double height);
void zomp_web_show_cursor(int visible);
// The mouse cursor's picture over the canvas, as RGBA rows; its top-left pixel is the hot spot.
void zomp_web_set_arrow(const std::uint8_t* rgba, int width, int height);
void zomp_web_console_line(const char* utf8);
void zomp_web_console_clear();
// Only from within a key or click event: browsers allow full screen then alone.
void zomp_web_toggle_fullscreen();
// The program has ended with this exit code; `failure` is empty or what stopped it.
void zomp_web_program_ended(int code, const char* failure);
}
