/*
 * Checks the converter from PSF font bytes to C++ glyph table source by building small fonts in
 * memory: the text of single lines, the refusal of malformed input, and a round trip of the table
 * in the source tree.
 */
#include "font/psf_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/font866.h"
#include "support/file_bytes.h"

namespace zomp::font {
namespace {

// The four header bytes are two magic bytes, the mode and the glyph height; 256 * 8 = 2048 bytes
// of rows follow.
std::vector<unsigned char> psfOf(const std::array<Glyph, 256>& glyphs, unsigned char mode = 0) {
  std::vector<unsigned char> psf = {0x36, 0x04, mode, 8};
  for (const Glyph& glyph : glyphs) psf.insert(psf.end(), glyph.begin(), glyph.end());
  return psf;
}

TEST(PsfTable, WritesEachGlyphAsOneLineOfItsEightRows) {
  std::array<Glyph, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    // The cast wraps at 256, so glyph 255 holds 0xFF, 0x00, 0x01 and so on, and every glyph
    // differs from the others.
    for (int row = 0; row < 8; ++row) glyphs[code][row] = static_cast<std::uint8_t>(code + row);
  }
  const std::string source = glyphTableSource(psfOf(glyphs, 2));  // with a Unicode table flag
  EXPECT_NE(source.find("{{0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C}},  // 5\n"),
            std::string::npos);
  EXPECT_NE(source.find("{{0xFF, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}},  // 255\n"),
            std::string::npos);
  EXPECT_NE(source.find("public domain"), std::string::npos);
}

TEST(PsfTable, RefusesWhatIsNotAnEightByEightFont) {
  const std::vector<unsigned char> wrongMagic = {0x37, 0x04, 0, 8};
  std::vector<unsigned char> tallGlyphs = {0x36, 0x04, 0, 16};
  // Full length for its height, so that only the height of 16 can be the reason for refusal.
  tallGlyphs.resize(4 + 256 * 16);
  std::vector<unsigned char> cutShort = {0x36, 0x04, 0, 8};
  // One glyph short: 2044 bytes where the header calls for 2052.
  cutShort.resize(4 + 255 * 8);
  for (const auto& bytes : {wrongMagic, tallGlyphs, cutShort}) {
    EXPECT_THROW(glyphTableSource(bytes), std::invalid_argument);
  }
}

TEST(PsfTable, CommittedTableIsTheConvertersOutputForItsOwnGlyphs) {
  const std::string committed =
      testing::fileBytes(std::string(ZOMP_SOURCE_DIR) + "/src/frame/font866_glyphs.cpp");
  // Compares every byte, so a change to the converter's output format needs the table file
  // regenerated with it.
  EXPECT_EQ(glyphTableSource(psfOf(font866)), committed);
}

}  // namespace
}  // namespace zomp::font
