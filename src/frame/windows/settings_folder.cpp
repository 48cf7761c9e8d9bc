// Windows: the player's settings folder, as the shell knows it (roaming profiles and moved
// folders included). Apart from the other calls, so that only the window links the shell.
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include "frame/platform.h"

namespace zomp::platform {

std::filesystem::path settingsFolder() {
  wchar_t* folder = nullptr;
  std::filesystem::path found;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) found = folder;
  CoTaskMemFree(folder);
  return found;
}

}  // namespace zomp::platform
