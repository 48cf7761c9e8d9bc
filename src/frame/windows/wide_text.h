#pragma once
// Windows only: the game's UTF-8 and the system's UTF-16, and the system's error codes in
// errno's terms.
#include <string>
#include <string_view>

namespace zomp::platform {

std::wstring wideText(std::string_view text);
std::string utf8Text(std::wstring_view text);

// The errno value that means what a Windows error code (GetLastError()) means.
int errnoOf(unsigned long windowsError);

}  // namespace zomp::platform
