/*
 * Checks a heap that hands out blocks from one room of fixed size and gives them back in bulk,
 * down to an earlier mark. The room is shared state, so each test sets its size first and calls
 * resetHeap again at the end.
 */
#include "frame/heap.h"

#include <gtest/gtest.h>

#include <string>

#include "support/exit_code.h"

namespace zomp {
namespace {

using testing::exitCodeOf;
using testing::noExit;

TEST(Heap, RunningOutStopsWithError203) {
  resetHeap(1024);
  EXPECT_EQ(exitCodeOf([] { heapAllocate(1024); }), noExit) << "the whole heap can be taken";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(exitCodeOf([] { heapAllocate(1); }), 203);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("Runtime error 203 at ", 0), 0u) << err;
  EXPECT_NE(err.find(": heap overflow\n"), std::string::npos) << err;

  resetHeap(1024);
  EXPECT_EQ(exitCodeOf([] { heapAllocate(1025); }), 203);
  // The largest size_t would wrap round if it were added to the amount in use, and the sum could
  // then look small enough to fit.
  EXPECT_EQ(exitCodeOf([] { heapAllocate(static_cast<std::size_t>(-1)); }), 203);
  resetHeap();
}

TEST(Heap, ReleaseFreesEverythingSinceTheMarkAndNothingBefore) {
  resetHeap(4096);
  std::uint8_t* before = heapAllocate(100);
  const HeapMark mark = heapMark();
  std::uint8_t* first = heapAllocate(500);
  std::uint8_t* second = heapAllocate(700);
  EXPECT_GE(first, before + 100) << "blocks do not overlap";
  EXPECT_GE(second, first + 500);
  releaseHeapTo(mark);
  EXPECT_EQ(heapUsed(), mark);
  EXPECT_EQ(heapAllocate(500), first) << "the released room is given out again";
  // A heap that is released can hold again what it held before.
  releaseHeapTo(mark);
  EXPECT_EQ(exitCodeOf([] {
              // Ten rounds ask for 30000 bytes from a heap of 4096, which works only if each
              // release gives its block back.
              for (int i = 0; i < 10; ++i) {
                const HeapMark m = heapMark();
                heapAllocate(3000);
                releaseHeapTo(m);
              }
            }),
            noExit);
  resetHeap();
}

}  // namespace
}  // namespace zomp
