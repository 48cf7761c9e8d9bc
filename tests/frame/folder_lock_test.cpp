// The lock on a folder: one holder at a time, in this process as across processes (the
// two-process cases are in tests/faults and tests/replay), and taken again at once once let go,
// as the fuzz targets and the robots run the program again and again in one process.
#include "frame/folder_lock.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace zomp {
namespace {

TEST(FolderLock, OneHolderAtATimeAndFreeAgainOnceLetGo) {
  testing::TempDir dir;
  {
    const FolderLock first(".");
    EXPECT_TRUE(first.held());
    const FolderLock second(".");
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
  }
  for (int run = 0; run < 3; ++run) {
    const FolderLock again(".");
    EXPECT_TRUE(again.held());
  }
  const FolderLock missing("no-such-folder");
  EXPECT_FALSE(missing.held());
  EXPECT_TRUE(missing.folderGone());
}

}  // namespace
}  // namespace zomp
