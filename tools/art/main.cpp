// Writes every picture of the game and an empty high-score table into a directory, and the
// English set's pictures with words into its folder there.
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
    std::filesystem::create_directories(directory / zomp::englishFolder);
    for (const zomp::Language set : {zomp::Language::russian, zomp::Language::english}) {
      for (const auto& picture : zomp::art::makeAllPictures(set)) {
        if (set == zomp::Language::english && !picture.file.words) continue;  // one file for both
        zomp::fixtures::writeBytes(directory / picture.file.path(set), picture.canvas.pixels());
      }
    }
    zomp::fixtures::writeEmptyHighScores(directory / zomp::highScoreFileName);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
