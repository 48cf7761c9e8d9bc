#pragma once
// What a desktop needs of an installed game, checked under an install prefix (such as
// ~/.local or a package's /usr): the menu entry, the icons and the software-centre page, each
// valid by the desktop's own validators.
#include <filesystem>
#include <string>

namespace zomp::testing {

// `prefix`: where the files are; `command`: the installed `zomp` command there; `exec`: how the
// menu entry starts it, the command's path as installed (without a DESTDIR) or its bare name.
void expectDesktopFiles(const std::filesystem::path& prefix, const std::filesystem::path& command,
                        const std::string& exec);

}  // namespace zomp::testing
