#pragma once
// The program's heap: blocks are taken from one region in order, and releasing to a mark
// frees at once every block taken since. Running out stops with run-time error 203.
#include <cstddef>
#include <cstdint>

namespace zomp {

using HeapMark = std::size_t;

inline constexpr std::size_t defaultHeapBytes = 256 * 1024;

std::uint8_t* heapAllocate(std::size_t bytes);
HeapMark heapMark();
void releaseHeapTo(HeapMark mark);

// Sets the size of the heap and empties it (start-up, and tests of a short heap).
void resetHeap(std::size_t capacity = defaultHeapBytes);
std::size_t heapUsed();

}  // namespace zomp
