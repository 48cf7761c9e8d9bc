#pragma once
// A whole file read into a string, for the tests that compare tables, dumps, recordings,
// logs and sources.
#include <filesystem>
#include <string>

namespace zomp::testing {

// Every byte of the file, as it is on the disk (no line ends translated). A missing or
// unreadable file reads as the empty string, so that the comparison that follows fails and
// shows what was expected; a test that must stop there checks that the file exists first.
std::string fileBytes(const std::filesystem::path& file);

}  // namespace zomp::testing
