#pragma once
// A board for unit tests: the fake machine, fixture pictures in the picture bank, graphics on
// with the game's solid black fill, and a game state fresh from the new-game reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "frame/graphics.h"
#include "frame/heap.h"
#include "game/board_pictures.h"
#include "game/game_state.h"
#include "pictures/picture_bank.h"
#include "support/fake_host.h"
#include "support/graphics_on.h"
#include "support/temp_dir.h"

namespace zomp::testing {

class BoardTest : public ::testing::Test {
 protected:
  FakeHost machine;
  TempDir dir;
  GameState state;

  void SetUp() override {
    writeBoardPictures(dir.path());
    resetHeap();
    startGraphics();
    loadPictureBank();
    newGameReset(state);
  }
  void TearDown() override { releasePictureBank(); }

  BoardProbe<Screen> screen() const { return probe(machine.screen); }

  // Paints the whole screen in one colour, so that every drawing step shows.
  void paintScreen(std::uint8_t colour) { machine.screen.pixels.fill(colour); }

  void setQueue(int column, std::initializer_list<BallColour> balls) {
    std::fill(std::begin(columnCells[column]), std::begin(columnCells[column]) + 8, 0);
    std::copy(balls.begin(), balls.end(), columnCells[column]);
    queueCount[column] = static_cast<std::uint8_t>(balls.size());
  }
  void setWheel(int column, BallColour top, BallColour left, BallColour bottom, BallColour right) {
    BallColour(&w)[4] = state.wheels[column];
    w[0] = top;
    w[1] = left;
    w[2] = bottom;
    w[3] = right;
  }
  std::vector<int> wheel(int column) const {
    return {state.wheels[column][0], state.wheels[column][1], state.wheels[column][2],
            state.wheels[column][3]};
  }
  std::vector<int> queue(int column) const {
    return std::vector<int>(std::begin(columnCells[column]), std::begin(columnCells[column]) + 8);
  }
};

}  // namespace zomp::testing
