/*
 * Measures handles, heap blocks and resident memory by asking the system afresh on each call, so
 * callers compare two readings. The memory guard compares peaks around a piece of work instead.
 */
#include "stress/gauges.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/gdi.h"

// After windows.h, which it relies on.
#include <psapi.h>

namespace glyphor::test {
namespace {

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

}  // namespace

int FreeGdiHandles() {
    // The brushes are owned by the vector, so all are given back on return.
    std::vector<CBrush> brushes;
    while (const HBRUSH brush = CreateSolidBrush(0)) brushes.emplace_back(brush);
    return int(brushes.size());
}

int64_t HeapBytes() {
    // The first call only asks how many heaps there are, to size the list.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    int64_t bytes = 0;
    for (const HANDLE heap : heaps) {
        // Keeps other threads from changing the heap during the walk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

int64_t ResidentBytes() {
    return int64_t(MemoryCounters().WorkingSetSize);
}

void ForbidHugeAllocations(const std::function<void()>& work) {
    constexpr size_t kHuge = 512 * kMegabyte;
    // The peak never falls, so after an earlier one of 600 MB the limit is 600, not 512.
    const size_t allowed = std::max<size_t>(MemoryCounters().PeakWorkingSetSize, kHuge);
    work();
    const size_t peak = MemoryCounters().PeakWorkingSetSize;
    if (peak > allowed) throw std::runtime_error("memory rose to " + std::to_string(peak / kMegabyte) + " MB");
}

}  // namespace glyphor::test
