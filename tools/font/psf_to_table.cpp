// Turns an 8 x 8 PSF (version 1) console font into the C++ glyph table of the game.
// Usage: psf_to_table FONT.psf > src/frame/font866_glyphs.cpp
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "font/psf_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: psf_to_table FONT.psf\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  try {
    std::cout << zomp::font::glyphTableSource(bytes);
  } catch (const std::invalid_argument& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
