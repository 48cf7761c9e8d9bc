/*
 * Paints shapes, pictures and text into a grid of 16-colour pixels, and keeps a record of where
 * each text landed. All drawing ends in set, which drops pixels outside the canvas, so shapes may
 * run over the edge. Later drawing covers earlier, so callers work from back to front. Text must
 * be in CP866, which cp makes from UTF-8; text first notes its box and the room in force through
 * placeText, then paints the glyphs.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/cp866.h"
#include "frame/font866.h"

namespace zomp::art {

// Until a caller names a smaller one, the room for text is the whole canvas. Edges are inclusive,
// hence the minus one.
Canvas::Canvas(int width, int height, std::uint8_t colour)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, colour),
      room_{0, 0, width - 1, height - 1} {}

// The mask keeps a colour within 0 to 15, so 17 would be stored as 1.
void Canvas::set(int x, int y, std::uint8_t colour) {
  if (inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = colour & 15;
}

// Outside the canvas the answer is 0, the same as for a black pixel.
std::uint8_t Canvas::at(int x, int y) const {
  return inside(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : 0;
}

// Both corners are included and may come in either order. A rectangle therefore can't be empty: x2
// = x1 - 1 paints two columns.
void Canvas::fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) set(x, y, colour);
  }
}

// Unlike fillRect, this needs the corners in order, top left first.
void Canvas::frameRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  for (int x = x1; x <= x2; ++x) set(x, y1, colour), set(x, y2, colour);
  for (int y = y1; y <= y2; ++y) set(x1, y, colour), set(x2, y, colour);
}

// Draws nested frames inwards from the given corners. Swapping light and dark turns a raised edge
// into a sunken one. The left side is painted after the bottom, so the lower left corner is light,
// while the upper right one is dark.
void Canvas::bevel(int x1, int y1, int x2, int y2, std::uint8_t light, std::uint8_t dark,
                   int width) {
  for (int i = 0; i < width; ++i) {
    for (int x = x1 + i; x <= x2 - i; ++x) set(x, y1 + i, light), set(x, y2 - i, dark);
    for (int y = y1 + i; y <= y2 - i; ++y) set(x1 + i, y, light), set(x2 - i, y, dark);
    set(x2 - i, y1 + i, dark);
  }
}

// Bresenham's line, both ends included. From (0,0) to (3,1) the error starts at 2 and the pixels
// are (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Taken once before either step, so that both tests judge the same error and a diagonal step
    // can move x and y together.
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
}

// Paints each pixel whose distance to the segment is at most half the thickness, which rounds the
// ends. A level line at y = 241.5 with thickness 2.2 covers rows 241 and 242, each 0.5 away, but
// not 240, 1.5 away.
void Canvas::thickLine(double x1, double y1, double x2, double y2, double thickness,
                       std::uint8_t colour) {
  const double length2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  const double half = thickness / 2;
  const int left = static_cast<int>(std::floor(std::min(x1, x2) - half));
  const int right = static_cast<int>(std::ceil(std::max(x1, x2) + half));
  const int top = static_cast<int>(std::floor(std::min(y1, y2) - half));
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + half));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // The nearest point's place along the line, 0 at the start and 1 at the end. A line of no
      // length would divide by zero, so it stays at 0 and becomes a dot.
      double t = length2 > 0 ? ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / length2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double px = x1 + t * (x2 - x1) - x, py = y1 + t * (y2 - y1) - y;
      if (px * px + py * py <= half * half) set(x, y, colour);
    }
  }
}

void Canvas::disc(double cx, double cy, double radius, std::uint8_t colour) {
  ring(cx, cy, -1, radius, colour);
}

// The outer edge is included and the inner one is not; a negative inner radius means no hole, as
// disc uses it. With radii 1.2 and 2.3 round a whole pixel, squared distances 2, 4 and 5 are
// painted, 0 and 1 left out.
void Canvas::ring(double cx, double cy, double inner, double outer, std::uint8_t colour) {
  for (int y = static_cast<int>(std::floor(cy - outer)); y <= std::ceil(cy + outer); ++y) {
    for (int x = static_cast<int>(std::floor(cx - outer)); x <= std::ceil(cx + outer); ++x) {
      const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 <= outer * outer && (inner < 0 || d2 > inner * inner)) set(x, y, colour);
    }
  }
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& points, std::uint8_t colour) {
  if (points.size() < 3) return;
  double top = points[0].second, bottom = top;
  for (const auto& p : points) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
  for (int y = static_cast<int>(std::floor(top)); y <= std::ceil(bottom); ++y) {
    // Even-odd rule on pixel centres.
    std::vector<double> crossings;
    const double py = y + 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto [ax, ay] = points[i];
      const auto [bx, by] = points[(i + 1) % points.size()];
      // An edge counts at its upper end but not at its lower, so a corner passed through counts
      // once and level edges are never divided by. A square from (0,0) to (4,4) fills rows 0 to 3
      // and columns 0 to 4.
      if ((ay <= py && by > py) || (by <= py && ay > py)) {
        crossings.push_back(ax + (py - ay) * (bx - ax) / (by - ay));
      }
    }
    // The row is filled between the first and second crossing, the third and fourth, and so on,
    // which holds only from left to right.
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int x = static_cast<int>(std::ceil(crossings[i])); x <= std::floor(crossings[i + 1]);
           ++x) {
        set(x, y, colour);
      }
    }
  }
}

void Canvas::star(double cx, double cy, double outer, double inner, std::uint8_t colour) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up, as y grows downwards, and goes round in steps of 36 degrees, alternating
    // tips and notches.
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? outer : inner;
    points.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  polygon(points, colour);
}

// Says whether a pixel takes the next shade, by a repeating 4 by 4 pattern. Strength 0 picks none,
// 0.5 picks 8 of 16 and 1 picks all.
bool dither(int x, int y, double strength) {
  static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return strength * 16 > bayer[y & 3][x & 3] + 0.5;
}

// The shades run from darkest to lightest, and there must be at least one.
void Canvas::sphere(double cx, double cy, double radius, const std::vector<std::uint8_t>& shades) {
  const double lx = -0.45, ly = -0.6, lz = 0.66;  // light from the top left, towards the viewer
  const int n = static_cast<int>(shades.size());
  for (int y = static_cast<int>(std::floor(cy - radius)); y <= std::ceil(cy + radius); ++y) {
    for (int x = static_cast<int>(std::floor(cx - radius)); x <= std::ceil(cx + radius); ++x) {
      const double nx = (x - cx) / radius, ny = (y - cy) / radius;
      const double d2 = nx * nx + ny * ny;
      if (d2 > 1) continue;
      // The height of the ball's surface towards the viewer, which completes the unit normal.
      const double nz = std::sqrt(1 - d2);
      double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
      light = std::pow(light, 1.4);
      const double level = light * (n - 1);
      int shade = static_cast<int>(std::floor(level));
      // The fraction becomes a pattern of two neighbouring shades. With five shades and light 0.6
      // the level is 2.4, so 6 pixels in 16 take shade 3 and the others shade 2.
      if (shade < n - 1 && dither(x, y, level - shade)) ++shade;
      set(x, y, shades[std::clamp(shade, 0, n - 1)]);
    }
  }
}

// Records the text without painting it. The box starts inside out, so the first lit pixel sets all
// four sides.
void Canvas::placeText(int x, int y, std::string_view cp866, int scale) {
  // The box of the pixels the font lights, not of the cells.
  Box box{x + textWidth(cp866, scale), y + 8 * scale, x - 1, y - 1};
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    // The cast matters where char is signed: Cyrillic bytes are above 127 and would give a
    // negative index.
    const Glyph& glyph = font866[static_cast<std::uint8_t>(cp866[i])];
    const int left = x + static_cast<int>(i) * 8 * scale;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (!(glyph[row] & (0x80 >> column))) continue;
        box.left = std::min(box.left, left + column * scale);
        box.right = std::max(box.right, left + column * scale + scale - 1);
        box.top = std::min(box.top, y + row * scale);
        box.bottom = std::max(box.bottom, y + row * scale + scale - 1);
      }
    }
  }
  if (box.right < box.left) return;  // spaces only
  // The same text again at most a few pixels off is its shadow or its outline: one text.
  constexpr int shadowReach = 3;
  for (PlacedText& placed : texts_) {
    if (placed.cp866 == cp866 && placed.scale == scale &&
        std::abs(placed.box.left - box.left) <= shadowReach &&
        std::abs(placed.box.top - box.top) <= shadowReach) {
      // The box grows to hold both copies, while the room stays that of the first.
      placed.box = {std::min(placed.box.left, box.left), std::min(placed.box.top, box.top),
                    std::max(placed.box.right, box.right), std::max(placed.box.bottom, box.bottom)};
      return;
    }
  }
  texts_.push_back({std::string(cp866), scale, box, room_});
}

void Canvas::text(int x, int y, std::string_view cp866, std::uint8_t colour, int scale) {
  if (cp866.empty()) return;
  placeText(x, y, cp866, scale);
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    const Glyph& glyph = font866[static_cast<std::uint8_t>(cp866[i])];
    const int left = x + static_cast<int>(i) * 8 * scale;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (glyph[row] & (0x80 >> column)) {
          fillRect(left + column * scale, y + row * scale, left + column * scale + scale - 1,
                   y + row * scale + scale - 1, colour);
        }
      }
    }
  }
}

// The shadow goes first so that the text covers it. It lies scale pixels off, so up to scale 3
// placeText counts the two as one text.
void Canvas::shadowText(int x, int y, std::string_view cp866, std::uint8_t colour,
                        std::uint8_t shadow, int scale) {
  text(x + scale, y + scale, cp866, shadow, scale);
  text(x, y, cp866, colour, scale);
}

// Centres the character cells, blank columns included: five letters at scale 1 are 40 wide and
// start 20 left of the centre.
void Canvas::centredText(int centreX, int y, std::string_view cp866, std::uint8_t colour,
                         int scale) {
  text(centreX - textWidth(cp866, scale) / 2, y, cp866, colour, scale);
}

// Copies pixels only, not the picture's text records. A negative skip matches no colour, so
// everything is copied.
void Canvas::blit(const Canvas& picture, int x, int y, int skip) {
  for (int row = 0; row < picture.height(); ++row) {
    for (int column = 0; column < picture.width(); ++column) {
      const std::uint8_t colour = picture.at(column, row);
      if (colour != skip) set(x + column, y + row, colour);
    }
  }
}

// One byte is one character in CP866; UTF-8 Cyrillic would measure twice as wide.
int textWidth(std::string_view cp866, int scale) {
  return static_cast<int>(cp866.size()) * 8 * scale;
}

std::string cp(std::string_view utf8) {
  return toCp866(utf8);
}

}  // namespace zomp::art
