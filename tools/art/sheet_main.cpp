// A contact sheet for review: every picture file of a game directory at twice its size, on a
// grey checkerboard where the game leaves the picture's transparent colour undrawn, two
// scenes put together from them as the game shows them, and the middle of the board in play
// as it looks in each of the three common dichromacies.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "canvas.h"
#include "colour_vision.h"
#include "frame/game_files.h"
#include "frame/palette.h"
#include "pictures.h"
#include "review_scenes.h"

namespace {

using zomp::art::boardInPlay;
using zomp::art::Canvas;
using zomp::art::Dichromacy;
using zomp::art::topTenInUse;

using zomp::GamePicture;

// The pictures of the game's table in the sheet's order: the whole screens, the title, the
// other screens, then the bank's strips.
const GamePicture* const sheetOrder[] = {
    &zomp::boardPicture,     &zomp::helpPicture,      &zomp::logoPicture, &zomp::headPicture,
    &zomp::losePicture,      &zomp::topTenPicture,    &zomp::menuPicture, &zomp::wheelPictures[0],
    &zomp::wheelPictures[1], &zomp::wheelPictures[2], &zomp::ballPicture, &zomp::lampPicture,
    &zomp::digitPicture,     &zomp::stagePicture,     &zomp::quitPicture,
};
static_assert(std::size(sheetOrder) == zomp::checkedPictures.size(), "every picture once");

constexpr int gap = 16;
int scale = 2;

Canvas load(const std::filesystem::path& directory, const GamePicture& entry) {
  std::ifstream in(directory / entry.name, std::ios::binary);
  if (!in) throw std::runtime_error("missing " + std::string(entry.name));
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  Canvas picture(entry.width, entry.height);
  for (int y = 0; y < entry.height; ++y) {
    for (int x = 0; x < entry.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * entry.width + x;
      picture.set(x, y, i < bytes.size() ? bytes[i] : 26);
    }
  }
  return picture;
}

struct Sheet {
  int width, height;
  std::vector<unsigned char> rgb;
  void put(int x, int y, zomp::Rgb colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    p[0] = colour.red, p[1] = colour.green, p[2] = colour.blue;
  }
  void place(const Canvas& picture, int transparent, const Dichromacy* vision,
             const std::string& label, int left, int top) {
    for (int y = 0; y < picture.height() * scale; ++y) {
      for (int x = 0; x < picture.width() * scale; ++x) {
        const int colour = picture.at(x / scale, y / scale);
        zomp::Rgb rgb = zomp::standardPalette[colour & 15];
        if (vision) rgb = zomp::art::toScreen(zomp::art::seenBy(*vision, rgb));
        if (colour == transparent) {
          const bool light = ((x / 8) + (y / 8)) % 2 == 0;
          rgb = light ? zomp::Rgb{0x9a, 0x9a, 0x9a} : zomp::Rgb{0x70, 0x70, 0x70};
        }
        put(left + x, top + y, rgb);
      }
    }
    // The name under the picture, in the game's own font.
    Canvas text(static_cast<int>(label.size()) * 8, 8);
    text.text(0, 0, label, 15);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < text.width(); ++x) {
        if (text.at(x, y)) put(left + x, top + picture.height() * scale + 3 + y, {255, 255, 255});
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--scale") {
    scale = std::clamp(std::atoi(argv[2]), 1, 8);
    argc -= 2, argv += 2;
  }
  if (argc < 3) {
    std::cerr << "usage: zomp-art-sheet [--scale N] GAME_DIRECTORY OUTPUT.png [PICTURE...]\n"
                 "  PICTURE: a file name, play, top, protanopia, deuteranopia or tritanopia\n";
    return 2;
  }
  struct Item {
    Canvas picture;
    int transparent;
    std::string label;
    const Dichromacy* vision = nullptr;
  };
  std::vector<Item> items;
  try {
    std::map<std::string, Canvas> pictures;
    for (const GamePicture* entry : sheetOrder) {
      pictures.emplace(entry->name, load(argv[1], *entry));
    }
    // Pictures named after the output file make a sheet of those alone.
    const std::vector<std::string> only(argv + 3, argv + argc);
    auto wanted = [&](const std::string& name) {
      return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };
    if (wanted("play")) items.push_back({boardInPlay(pictures), -1, "board in play, menu open"});
    if (wanted("top")) items.push_back({topTenInUse(pictures), -1, "top ten in use"});
    // The tubes, wheels, bins and legend, where the marks must do the colours' work.
    const Canvas play = boardInPlay(pictures);
    Canvas middle(492, 422);
    middle.blit(play, -140, 0);
    for (const Dichromacy& vision : zomp::art::dichromacies) {
      if (wanted(vision.name)) items.push_back({middle, -1, vision.name, &vision});
    }
    for (const GamePicture* entry : sheetOrder) {
      const std::string name(entry->name);
      if (wanted(name)) items.push_back({pictures.at(name), entry->transparent, name});
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  // Shelf packing: left to right, rows as tall as their tallest picture.
  int widest = 0, total = gap;
  for (const Item& item : items) {
    widest = std::max(widest, item.picture.width() * scale + 2 * gap);
    total += item.picture.width() * scale + gap;
  }
  const int sheetWidth = std::max(widest, std::min(total, 2 * 640 * scale + 3 * gap));
  std::vector<std::pair<int, int>> corners;
  int x = gap, y = gap, rowHeight = 0;
  for (const Item& item : items) {
    const int w = item.picture.width() * scale, h = item.picture.height() * scale + 14;
    if (x + w + gap > sheetWidth) x = gap, y += rowHeight + gap, rowHeight = 0;
    corners.emplace_back(x, y);
    x += w + gap;
    rowHeight = std::max(rowHeight, h);
  }
  Sheet sheet{sheetWidth, y + rowHeight + gap, {}};
  sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 3, 0x30);
  for (std::size_t i = 0; i < items.size(); ++i) {
    sheet.place(items[i].picture, items[i].transparent, items[i].vision, items[i].label,
                corners[i].first, corners[i].second);
  }
  if (!stbi_write_png(argv[2], sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3)) {
    std::cerr << "cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
