#pragma once
// The C++ source of the game's glyph table, made from an 8 x 8 PSF (version 1) font.
#include <string>
#include <vector>

namespace zomp::font {

// The source text; throws std::invalid_argument when the bytes are not a PSF 1 font of
// at least 256 glyphs of 8 x 8 pixels.
std::string glyphTableSource(const std::vector<unsigned char>& psf);

}  // namespace zomp::font
