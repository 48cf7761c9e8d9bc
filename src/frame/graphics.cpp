#include "frame/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "frame/font866.h"
#include "frame/host.h"
#include "frame/program_exit.h"

namespace zomp {
namespace {

DrawingSettings settings;

// Image buffer: width and height as 16-bit little-endian numbers, then the pixels row by row.
constexpr std::size_t imageHeader = 4;

void setPixel(Screen& screen, int x, int y, int colour) {
  if (pixelOnScreen(x, y))
    screen.pixels[y * screenWidth + x] = static_cast<std::uint8_t>(colour & 15);
}

// The part of a run of `count` pixels from `from` that lies within [0, size): offsets into
// the run, `first` included and `last` not; empty when first >= last.
struct Cut {
  long long first, last;
};

Cut cut(long long from, long long count, int size) {
  return {std::max(0LL, -from), std::min(count, size - from)};
}

// How a run of colours goes onto the screen: each by its low four bits, as a copy, ORed with
// what is there, or as a copy that leaves the pixels under a see-through colour alone.
enum class Lay { copy, orWith, seeThrough };

// Many pixels at a time, as one word of bytes: 16 where the compiler has vectors of bytes,
// else 8 in a 64-bit number. Every operation below is bytewise and works on either.
#if defined(__GNUC__) || defined(__clang__)
using Word = std::uint8_t __attribute__((vector_size(16)));
#else
using Word = std::uint64_t;
#endif

Word every(std::uint8_t byte) {
  Word word;
  std::memset(&word, byte, sizeof word);
  return word;
}

const Word lowNibbles = every(0x0F), lowSevenBits = every(0x7F), highBits = every(0x80);

Word load(const std::uint8_t* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

void store(std::uint8_t* at, Word word) {
  std::memcpy(at, &word, sizeof word);
}

bool anyByte(Word word) {
  std::uint64_t halves[sizeof(Word) / sizeof(std::uint64_t)];
  std::memcpy(halves, &word, sizeof word);
  std::uint64_t any = 0;
  for (const std::uint64_t half : halves) any |= half;
  return any != 0;
}

// 0xFF in each byte of the word that is not 0, 0x00 in the others.
Word nonZeroBytes(Word word) {
  const Word high = (((word & lowSevenBits) + lowSevenBits) | word) & highBits;
  return high | (high - (high >> 7));
}

// `key`: the see-through colour in every byte (with Lay::seeThrough).
template <Lay how>
Word layWord(Word out, Word in, Word key) {
  if constexpr (how == Lay::copy) return in & lowNibbles;
  if constexpr (how == Lay::orWith) return (out | in) & lowNibbles;
  const Word drawn = nonZeroBytes(in ^ key);
  return (out & ~drawn) | (in & lowNibbles & drawn);
}

template <Lay how>
std::uint8_t layPixel(std::uint8_t out, std::uint8_t in, std::uint8_t key) {
  if constexpr (how == Lay::copy) return in & 15;
  if constexpr (how == Lay::orWith) return (out | in) & 15;
  return in != key ? in & 15 : out;
}

// Returns whether a pixel was written. A run of a word or more ends with the word that ends
// it, over pixels already laid, which laying a second time leaves as laying them once does. That
// word is read before any is written: read right after a write that covers part of it, it
// would wait for the write to reach the cache.
template <Lay how>
bool layRun(std::uint8_t* out, const std::uint8_t* in, std::size_t count, std::uint8_t key = 0) {
  Word seen = every(0);  // with seeThrough, whether a colour other than the key came
  const Word keys = every(key);
  if (count >= sizeof(Word)) {
    const std::size_t last = count - sizeof(Word);
    const Word lastIn = load(in + last), lastOut = load(out + last);
    for (std::size_t at = 0; at < last; at += sizeof(Word)) {
      const Word colours = load(in + at);
      store(out + at, layWord<how>(load(out + at), colours, keys));
      seen |= colours ^ keys;
    }
    store(out + last, layWord<how>(lastOut, lastIn, keys));
    seen |= lastIn ^ keys;
  } else {
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < count; ++i) {
      any |= in[i] ^ key;
      out[i] = layPixel<how>(out[i], in[i], key);
    }
    if (any != 0) seen = every(1);
  }
  return how == Lay::seeThrough ? anyByte(seen) : count > 0;
}

// The rows of a rectangle of colours `stride` apart, onto the screen from row `top` and
// column `left` (all on the screen).
template <Lay how>
void layRows(Screen& screen, long long left, long long top, const std::uint8_t* in,
             std::size_t stride, std::size_t width, long long rows) {
  for (long long row = 0; row < rows; ++row) {
    layRun<how>(&screen.pixels[(top + row) * screenWidth + left],
                in + static_cast<std::size_t>(row) * stride, width);
  }
}

}  // namespace

void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view /*driverDirectory*/) {
  const std::string problem = host().startGraphics();
  if (!problem.empty()) {
    std::cerr << "Graphics cannot start: " << problem << std::endl;
    exitProgram(1);
  }
  driver = 9;  // VGA
  mode = 2;    // 640 x 480, 16 colours
  settings = {};
  host().screen.pixels.fill(0);
  ++host().screen.version;
}

void CloseGraph() {
  host().stopGraphics();
}

void SetFillStyle(int pattern, int colour) {
  settings.fillPattern = pattern;
  settings.fillColour = colour & 15;
}

void Bar(int x1, int y1, int x2, int y2) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), screenHeight - 1);
  if (left > right || top > bottom) return;
  Screen& screen = host().screen;
  const auto fill = static_cast<std::uint8_t>(settings.fillColour);
  const auto width = static_cast<std::size_t>(right - left + 1);
  // The interleaved fill: the fill colour where x + y is even, black between, copied for each
  // row from a run that starts with either.
  std::uint8_t checks[screenWidth + 1];
  const bool interleaved = settings.fillPattern == interleaveFill;
  if (interleaved) {
    for (int i = 0; i <= screenWidth; ++i) checks[i] = i & 1 ? 0 : fill;
  }
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = &screen.pixels[y * screenWidth + left];
    if (interleaved) {
      std::memcpy(row, checks + ((left + y) & 1), width);
    } else {
      std::memset(row, fill, width);
    }
  }
  ++screen.version;
}

void SetColor(int colour) {
  settings.colour = colour & 15;
}

void PutRow(int x, int y, const std::uint8_t* colours, int count, int seeThrough) {
  if (y < 0 || y >= screenHeight) return;
  const Cut columns = cut(x, count, screenWidth);
  if (columns.first >= columns.last) return;
  Screen& screen = host().screen;
  const auto n = static_cast<std::size_t>(columns.last - columns.first);
  const std::uint8_t* in = colours + columns.first;
  std::uint8_t* out = &screen.pixels[y * screenWidth + x + columns.first];
  // As PutPixel: the screen counts as changed only when a pixel was put.
  if (seeThrough == noSeeThrough
          ? layRun<Lay::copy>(out, in, n)
          : layRun<Lay::seeThrough>(out, in, n, static_cast<std::uint8_t>(seeThrough))) {
    ++screen.version;
  }
}

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  const std::size_t width = static_cast<std::size_t>(std::abs(x2 - x1) + 1);
  const std::size_t height = static_cast<std::size_t>(std::abs(y2 - y1) + 1);
  return imageHeader + width * height;
}

void GetImage(int x1, int y1, int x2, int y2, void* buffer) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  bytes[0] = static_cast<std::uint8_t>(width & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(width >> 8);
  bytes[2] = static_cast<std::uint8_t>(height & 0xFF);
  bytes[3] = static_cast<std::uint8_t>(height >> 8);
  const Screen& screen = host().screen;
  std::uint8_t* out = bytes + imageHeader;
  // What lies off the screen is stored as 0.
  const auto rowBytes = static_cast<std::size_t>(width);
  std::memset(out, 0, rowBytes * static_cast<std::size_t>(height));
  const Cut rows = cut(top, height, screenHeight), columns = cut(left, width, screenWidth);
  if (columns.first >= columns.last) return;
  for (long long row = rows.first; row < rows.last; ++row) {
    std::memcpy(out + static_cast<std::size_t>(row) * rowBytes + columns.first,
                &screen.pixels[(top + row) * screenWidth + left + columns.first],
                static_cast<std::size_t>(columns.last - columns.first));
  }
}

void PutImage(int x, int y, const void* buffer, int mode) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  const int width = bytes[0] | (bytes[1] << 8);
  const int height = bytes[2] | (bytes[3] << 8);
  const std::uint8_t* in = bytes + imageHeader;
  Screen& screen = host().screen;
  const Cut rows = cut(y, height, screenHeight), columns = cut(x, width, screenWidth);
  if (columns.first < columns.last && rows.first < rows.last) {
    const std::uint8_t* first = in + rows.first * width + columns.first;
    const auto count = static_cast<std::size_t>(columns.last - columns.first);
    const auto stride = static_cast<std::size_t>(width);
    const long long left = x + columns.first, top = y + rows.first;
    const long long n = rows.last - rows.first;
    if (mode == orPut) {
      layRows<Lay::orWith>(screen, left, top, first, stride, count, n);
    } else {
      layRows<Lay::copy>(screen, left, top, first, stride, count, n);
    }
  }
  ++screen.version;
}

void OutTextXY(int x, int y, std::string_view text) {
  Screen& screen = host().screen;
  for (const char ch : text) {
    const Glyph& glyph = font866[static_cast<std::uint8_t>(ch)];
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        if (glyph[row] & (0x80 >> bit)) setPixel(screen, x + bit, y + row, settings.colour);
      }
    }
    x += 8;
  }
  ++screen.version;
}

const DrawingSettings& drawingSettings() {
  return settings;
}

}  // namespace zomp
