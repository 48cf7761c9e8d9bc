// What the game's drawing costs: the board picture read from its file and drawn row by row,
// the picture bank, and the small image puts of a game-loop pass. Run from build/game (it
// reads the pictures there): `make bench`.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "bench/null_host.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "pictures/picture_bank.h"
#include "pictures/picture_file.h"

namespace zomp::bench {
namespace {

void boardPicture(benchmark::State& state) {
  NullHost machine;
  for (auto _ : state) {
    clearScreen(0);
    drawPictureTransparent(0, 0, 640, 480, "mdispl.dta");
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(boardPicture)->Unit(benchmark::kMillisecond);

void pictureBankLoad(benchmark::State& state) {
  NullHost machine;
  resetHeap();
  for (auto _ : state) {
    loadPictureBank();
    releasePictureBank();
  }
}
BENCHMARK(pictureBankLoad)->Unit(benchmark::kMillisecond);

// One wheel step: the wheel picture in copy mode and four balls laid over it in OR mode.
void wheelStep(benchmark::State& state) {
  NullHost machine;
  resetHeap();
  loadPictureBank();
  for (auto _ : state) {
    PutImage(273, 204, wheelImage[1][1], copyPut);
    for (int colour = 1; colour <= 4; ++colour) PutImage(285, 208, ballImage[colour], orPut);
  }
  releasePictureBank();
}
BENCHMARK(wheelStep)->Unit(benchmark::kMicrosecond);

void loseFrame(benchmark::State& state) {
  NullHost machine;
  for (auto _ : state) {
    SetFillStyle(interleaveFill, 6);
    Bar(120, 50, 500, 270);
  }
  SetFillStyle(solidFill, 0);
}
BENCHMARK(loseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zomp::bench

int main(int argc, char** argv) {
  if (!std::filesystem::exists("mdispl.dta")) {
    std::fprintf(stderr, "run zomp-bench in a folder with the game's pictures (build/game)\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
