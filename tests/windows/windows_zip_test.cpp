// The zip a Windows player downloads: what it holds, and what its programs are.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "frame/game_files.h"
#include "package/command.h"
#include "support/file_bytes.h"
#include "wine_run.h"

namespace zomp::windows {
namespace {

// What a command line prints, on standard output and error alike.
std::string commandOutput(const std::string& command) {
  // Only the text is kept, so a command that fails shows up as output that differs from what a
  // test expects.
  return testing::runCommand(command).output;
}

// Order and repeats are lost, so two lists compare equal when they name the same things. An empty
// text gives an empty set, and a last line without a line end still counts.
std::set<std::string> lines(const std::string& text) {
  std::set<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.insert(line);
  return result;
}

// The libraries a program needs, as the linker wrote them into it.
std::set<std::string> librariesOf(const std::string& program) {
  // The sed command prints only the import lines and strips their label, which leaves bare names
  // such as KERNEL32.dll. The quotes let the path hold spaces.
  return lines(commandOutput("x86_64-w64-mingw32-objdump -p '" +
                             (wineSession().game / program).string() +
                             "' | sed -n 's/^\\tDLL Name: //p'"));
}

// Puts a zero byte after each character, which is little-endian UTF-16 for ASCII only: "1.2"
// becomes 31 00 2E 00 32 00.
std::string utf16(const std::string& ascii) {
  std::string wide;
  // The braces make a string of two characters; round brackets would mean c copies of the zero
  // byte.
  for (const char c : ascii) wide += std::string{c, '\0'};
  return wide;
}

TEST(WindowsZip, HoldsTheProgramsSdlBothSetsOfPicturesTheReadmeAndTheLicenceButNoTable) {
  // unzip lists a folder as an entry of its own, ending in a slash.
  const std::string folder = "zomp-" + std::string(ZOMP_VERSION) + "/";
  std::set<std::string> expected = {folder,
                                    folder + "zomp.exe",
                                    folder + "zomp-script.exe",
                                    folder + "SDL2.dll",
                                    folder + "README.txt",
                                    folder + "LICENSE.txt"};
  expected.insert(folder + std::string(englishFolder) + "/");
  for (const GamePicture& picture : checkedPictures) {
    // If a picture has the same path in both languages, the set keeps it once.
    expected.insert(folder + picture.path(Language::russian));
    expected.insert(folder + picture.path(Language::english));
  }
  // The sets must be equal, so an extra entry fails the test just as a missing one does.
  EXPECT_EQ(lines(commandOutput("unzip -Z1 '" ZOMP_WINDOWS_ZIP "'")), expected);
  // Notepad's line ends, in both texts.
  for (const char* text : {"README.txt", "LICENSE.txt"}) {
    SCOPED_TRACE(text);
    const std::string bytes = testing::fileBytes(wineSession().game / text);
    std::size_t lineEnds = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string::npos;
         at = bytes.find('\n', at + 1)) {
      EXPECT_EQ(bytes[at - 1], '\r') << "a bare line end at byte " << at;
      ++lineEnds;
    }
    // Without this an empty text would pass, since the loop would have nothing to check.
    EXPECT_GT(lineEnds, 10u);
  }
}

TEST(WindowsZip, TheGameIsAWindowedProgramWithItsIconAndVersionAndNeedsOnlyWindowsAndSdl) {
  const std::string game = (wineSession().game / "zomp.exe").string();
  const std::string headers = commandOutput("x86_64-w64-mingw32-objdump -p '" + game + "'");
  EXPECT_NE(headers.find("(Windows GUI)"), std::string::npos);
  // An exact set again: a runtime library of the compiler linked as a DLL would add a name and
  // fail here.
  EXPECT_EQ(librariesOf("zomp.exe"),
            (std::set<std::string>{"KERNEL32.dll", "msvcrt.dll", "ole32.dll", "SHELL32.dll",
                                   "SDL2.dll"}));
  // The resources: the version in the file's properties, the icon group and the manifest.
  const std::string bytes = testing::fileBytes(game);
  // Version strings are stored in UTF-16, the key ended by a two-byte zero. The value follows at a
  // multiple of four bytes: 6 bytes of header, 28 of key and 2 of zero make 36, so no padding
  // comes between.
  EXPECT_NE(bytes.find(utf16("ProductVersion") + std::string(2, '\0') + utf16(ZOMP_VERSION)),
            std::string::npos);
  // The manifest is stored as plain text, so it is searched for without utf16.
  EXPECT_NE(bytes.find("<dpiAware"), std::string::npos);
  EXPECT_NE(bytes.find("\x89PNG"), std::string::npos);  // the icon's pictures

  const std::string script = (wineSession().game / "zomp-script.exe").string();
  // A console program, so that its output reaches the shell or pipe that started it.
  EXPECT_NE(commandOutput("x86_64-w64-mingw32-objdump -p '" + script + "'").find("(Windows CUI)"),
            std::string::npos);
  EXPECT_EQ(librariesOf("zomp-script.exe"), (std::set<std::string>{"KERNEL32.dll", "msvcrt.dll"}));
}

}  // namespace
}  // namespace zomp::windows
