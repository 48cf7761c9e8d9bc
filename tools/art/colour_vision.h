#pragma once
// How the palette looks to the three common dichromacies: protanopia, deuteranopia and
// tritanopia, by the full-severity matrices of Machado, Oliveira and Fernandes (2009), which
// act on linear RGB. The art tests measure the marks with them; the contact sheet shows
// the board through them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "frame/palette.h"

namespace zomp::art {

using LinearRgb = std::array<double, 3>;

struct Dichromacy {
  const char* name;
  std::array<LinearRgb, 3> matrix;
};

inline constexpr std::array<Dichromacy, 3> dichromacies = {{
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

inline LinearRgb toLinear(Rgb colour) {
  auto decode = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return {decode(colour.red), decode(colour.green), decode(colour.blue)};
}

// The colour as the dichromat sees it, in linear RGB clipped to the screen's range.
inline LinearRgb seenBy(const Dichromacy& vision, Rgb colour) {
  const LinearRgb in = toLinear(colour);
  LinearRgb out{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out[i] += vision.matrix[i][j] * in[j];
    out[i] = std::clamp(out[i], 0.0, 1.0);
  }
  return out;
}

inline Rgb toScreen(const LinearRgb& colour) {
  auto encode = [](double v) {
    const double c = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
  };
  return {encode(colour[0]), encode(colour[1]), encode(colour[2])};
}

}  // namespace zomp::art
