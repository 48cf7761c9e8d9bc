/*
 * Hands out blocks by raising one offset, top, through a single region. A mark is a saved top, so
 * releasing lowers it again and runs nothing for the blocks given up.
 */
#include "frame/heap.h"

#include <string>
#include <vector>

#include "frame/runtime_error.h"

namespace zomp {
namespace {
std::vector<std::uint8_t> region(defaultHeapBytes);
std::size_t top = 0;
constexpr std::size_t alignment = alignof(std::max_align_t);
}  // namespace

std::uint8_t* heapAllocate(std::size_t bytes) {
  const std::size_t start = (top + alignment - 1) / alignment * alignment;
  // The first test keeps the subtraction from wrapping: in a region of 20 bytes, a top of 20
  // rounded up to 32 already lies past the end.
  if (start > region.size() || bytes > region.size() - start) {
    stopWithRuntimeError(heapOverflow, "allocating " + std::to_string(bytes) + " bytes");
  }
  top = start + bytes;
  return region.data() + start;
}

HeapMark heapMark() {
  return top;
}

void releaseHeapTo(HeapMark mark) {
  if (mark < top) top = mark;
}

void resetHeap(std::size_t capacity) {
  // Pointers from earlier allocations no longer hold after this.
  region.assign(capacity, 0);
  top = 0;
}

std::size_t heapUsed() {
  return top;
}

}  // namespace zomp
