// Writes plain placeholder pictures and an empty "best.dta" into a directory.
#include <iostream>

#include "fixtures/picture_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_placeholders DIRECTORY\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    zomp::fixtures::writePlaceholders(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
