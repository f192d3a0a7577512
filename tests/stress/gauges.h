#pragma once

#include <cstdint>
#include <functional>

// What the process has in use.

namespace glyphor::test {

constexpr int64_t kMegabyte = 1 << 20;

// Wine does not count GDI handles, so this makes brushes until there is no room for another.
int FreeGdiHandles();

// The bytes of all blocks in all heaps.
int64_t HeapBytes();

// These include what no heap holds, such as pixels and glyphs.
int64_t ResidentBytes();

// Throws if `work` takes the process to a new peak of memory, and one that no honest work needs.
void ForbidHugeAllocations(const std::function<void()>& work);

}  // namespace glyphor::test
