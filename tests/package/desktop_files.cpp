/*
 * Checks the desktop files of an install in three independent steps: the menu entry, the icons and
 * the software-centre page. The menu entry and the page go through the desktop's own command-line
 * validators first, then their text is read for the values this game needs. The icons are decoded
 * and measured pixel by pixel.
 */
#include "desktop_files.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "command.h"
#include "frame/version.h"
#include "support/file_bytes.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;

// The keys of a desktop entry's main group.
std::map<std::string, std::string> desktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::istringstream in(fileBytes(file));
  bool inEntry = false;
  for (std::string line; std::getline(in, line);) {
    // Any other group header ends the main group, so a later group's Name or Exec cannot overwrite
    // the main one. A key such as Name[ru] does not start with a bracket and is no header.
    if (!line.empty() && line[0] == '[') inEntry = line == "[Desktop Entry]";
    // Split at the first equals sign: a value that holds another one stays whole.
    const auto equals = line.find('=');
    if (inEntry && equals != std::string::npos)
      keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

void expectMenuEntry(const fs::path& prefix, const fs::path& command, const std::string& exec) {
  const fs::path file = prefix / "share" / "applications" / "zomp.desktop";
  // A failed ASSERT leaves this function alone; the icons and the page are still checked by the
  // caller.
  ASSERT_TRUE(fs::exists(file)) << file;
  const CommandResult check = runCommand("desktop-file-validate " + quoted(file.string()));
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "") << "warnings of desktop-file-validate";

  // Not const, since looking up a missing key inserts an empty string, which then fails the
  // comparison.
  auto keys = desktopEntry(file);
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "ZOMP Sorter");
  EXPECT_EQ(keys["Name[ru]"], "Сортировщик ZOMP");
  // The semicolon put in front lets Game match as a whole item even when it comes first in the
  // list.
  EXPECT_NE((";" + keys["Categories"]).find(";Game;"), std::string::npos) << keys["Categories"];
  // The menu starts the installed command, with the installed icon.
  EXPECT_EQ(keys["Exec"], exec);
  EXPECT_TRUE(fs::exists(command) &&
              (fs::status(command).permissions() & fs::perms::owner_exec) != fs::perms::none)
      << command;
  EXPECT_EQ(keys["Icon"], "zomp");
}

// Every size a desktop's menus and software centre ask for.
void expectIcons(const fs::path& prefix) {
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    const fs::path file =
        prefix / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / "zomp.png";
    int width = 0, height = 0, channels = 0;
    // Asking for 4 gives four bytes per pixel whatever the file holds, while channels still
    // reports the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
      ADD_FAILURE() << "no icon readable at " << file;
      continue;
    }
    EXPECT_EQ(width, size) << file;
    EXPECT_EQ(height, size) << file;
    EXPECT_EQ(channels, 4) << "the corners must let the desktop show through: " << file;
    // The lookups below trust size for the row length, so a picture of other dimensions would be
    // read at wrong places or past its end.
    if (width == size && height == size) {
      // The fourth byte of a pixel is its alpha. At size 16 the corner (15, 15) is byte (15 * 16 +
      // 15) * 4 + 3 = 1023, the last of 1024.
      auto alpha = [&](int x, int y) { return pixels[(y * size + x) * 4 + 3]; };
      EXPECT_EQ(alpha(0, 0), 0) << "a rounded corner, at " << file;
      EXPECT_EQ(alpha(size - 1, size - 1), 0) << "a rounded corner, at " << file;
      EXPECT_EQ(alpha(size / 2, size / 2), 255) << "the middle, at " << file;
      EXPECT_EQ(alpha(size / 2, 0), 255) << "the top edge, at " << file;
    }
    stbi_image_free(pixels);
  }
}

void expectSoftwareCentrePage(const fs::path& prefix) {
  const fs::path folder = prefix / "share" / "metainfo";
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  // Counted so that an empty folder, where the loop checks nothing, still fails.
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path file = entry.path();
    ++pages;
    EXPECT_TRUE(file.string().ends_with(".metainfo.xml")) << file;
    const CommandResult check =
        runCommand("appstreamcli validate --no-net " + quoted(file.string()));
    EXPECT_EQ(check.status, 0) << check.output;
    const std::string text = fileBytes(file);
    EXPECT_NE(text.find("<launchable type=\"desktop-id\">zomp.desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(text.find("<screenshot type=\"default\">"), std::string::npos);
    // The closing quote is part of the search, so a longer version that merely begins with this
    // one does not match.
    EXPECT_NE(text.find("<release version=\"" + std::string(gameVersion) + "\""), std::string::npos)
        << "the page names this version";
  }
  EXPECT_EQ(pages, 1);
  // The whole tree: the page finds its menu entry and its icons.
  const CommandResult tree =
      runCommand("appstreamcli validate-tree --no-net " + quoted(prefix.string()));
  EXPECT_EQ(tree.status, 0) << tree.output;
}

}  // namespace

void expectDesktopFiles(const fs::path& prefix, const fs::path& command, const std::string& exec) {
  {
    // Each step has its own trace, as the messages inside do not say which step they belong to.
    SCOPED_TRACE("menu entry");
    expectMenuEntry(prefix, command, exec);
  }
  {
    SCOPED_TRACE("icons");
    expectIcons(prefix);
  }
  {
    SCOPED_TRACE("software centre");
    expectSoftwareCentrePage(prefix);
  }
}

}  // namespace zomp::testing
