#pragma once
// A picture being drawn: colour indices 0 to 15, row by row, with small drawing helpers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zomp::art {

// A rectangle of a picture, both corners inclusive.
struct Box {
  int left, top, right, bottom;
  bool holds(const Box& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  bool meets(const Box& other) const {
    return other.left <= right && other.right >= left && other.top <= bottom && other.bottom >= top;
  }
};

// A text as drawn: its bytes, the pixels it covers (with its shadow, when it is drawn again a
// few pixels off as one) and the room it was given.
struct PlacedText {
  std::string cp866;
  int scale;
  Box box;
  Box room;
};

class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t colour = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Points outside the picture are clipped when set and read as 0.
  void set(int x, int y, std::uint8_t colour);
  std::uint8_t at(int x, int y) const;

  // Rectangles take both corners inclusive.
  void fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void frameRect(int x1, int y1, int x2, int y2, std::uint8_t colour);
  // A raised (or, with the colours swapped, sunken) edge of the given width.
  void bevel(int x1, int y1, int x2, int y2, std::uint8_t light, std::uint8_t dark, int width = 1);
  void line(int x1, int y1, int x2, int y2, std::uint8_t colour);
  // A line of the given thickness between two points given in fractional pixels.
  void thickLine(double x1, double y1, double x2, double y2, double thickness, std::uint8_t colour);
  // Every pixel whose centre lies within the radius of (cx, cy).
  void disc(double cx, double cy, double radius, std::uint8_t colour);
  void ring(double cx, double cy, double inner, double outer, std::uint8_t colour);
  void polygon(const std::vector<std::pair<double, double>>& points, std::uint8_t colour);
  void star(double cx, double cy, double outer, double inner, std::uint8_t colour);
  // A ball lit from the top left: colours from the darkest to the lightest, dithered.
  void sphere(double cx, double cy, double radius, const std::vector<std::uint8_t>& shades);
  // The room of the texts drawn from here on: each must stay inside it (the whole picture
  // until this is first called). Every text drawn is listed with its box and its room.
  void textRoom(Box room) { room_ = room; }
  const std::vector<PlacedText>& texts() const { return texts_; }
  // Text in code page 866 bytes with the 8 x 8 font, each font pixel scale x scale.
  void text(int x, int y, std::string_view cp866, std::uint8_t colour, int scale = 1);
  void shadowText(int x, int y, std::string_view cp866, std::uint8_t colour, std::uint8_t shadow,
                  int scale = 1);
  void centredText(int centreX, int y, std::string_view cp866, std::uint8_t colour, int scale = 1);
  // Copies another picture with its top-left corner at (x, y); colour `skip` is left out.
  void blit(const Canvas& picture, int x, int y, int skip = -1);

 private:
  void placeText(int x, int y, std::string_view cp866, int scale);

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  Box room_;
  std::vector<PlacedText> texts_;
};

// The width in pixels of a code page 866 text at a scale.
int textWidth(std::string_view cp866, int scale = 1);

// Ordered dithering: true where a shade of this strength (0 to 1) shows at the pixel.
bool dither(int x, int y, double strength);

// UTF-8 to the game's code page.
std::string cp(std::string_view utf8);

}  // namespace zomp::art
