#pragma once
// What a desktop needs of an installed game, checked under an install prefix (such as
// ~/.local or a package's /usr): the menu entry, the icons and the software-centre page, each
// valid by the desktop's own validators.
#include <filesystem>

namespace zomp::testing {

void expectDesktopFiles(const std::filesystem::path& prefix);

}  // namespace zomp::testing
