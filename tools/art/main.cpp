// Writes every picture of the game and an empty high-score table into a directory.
#include <filesystem>
#include <iostream>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zomp-art DIRECTORY\n";
    return 2;
  }
  try {
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    for (const auto& picture : zomp::art::makeAllPictures()) {
      zomp::fixtures::writeBytes(directory / picture.file.name, picture.canvas.pixels());
    }
    zomp::fixtures::writeEmptyHighScores(directory / zomp::highScoreFileName);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
