/*
 * Looks for leaks by comparing the gauges before and after long work. One test leaks on purpose,
 * to prove that the gauges would notice, and the other uses many controls in turn and expects next
 * to no growth.
 */
#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "host/container.h"
#include "host/stores.h"
#include "stress/gauges.h"
#include "stress/outputs.h"
#include "stress/samples.h"

namespace glyphor::test {
namespace {

struct Growth {
    int gdiHandles;
    int64_t heapBytes;
    int64_t residentBytes;
};

Growth GrowthDuring(const std::function<void()>& work) {
    const int freeHandles = FreeGdiHandles();
    const int64_t heapBytes = HeapBytes(), residentBytes = ResidentBytes();
    work();
    // Handles are counted by what is left: 500 free before and 480 after mean a growth of 20. Both
    // readings take the gauges in the same order.
    return {freeHandles - FreeGdiHandles(), HeapBytes() - heapBytes, ResidentBytes() - residentBytes};
}

// A thousand rounds, in which every code type meets every output.
void UseOneControl(Container& container, RandomData& random) {
    const Control control;
    container.Embed(control);
    for (int round = 0; round < 1'000; ++round) {
        ShowSample(control, round % kCodeTypeCount, random);
        PaintWindow(control, container);
        // The output changes only after all code types have had a turn. With 20 code types, rounds
        // 0 to 19 would use the first output and 20 to 39 the second. Both counts multiplied must
        // stay within 1,000 for every pair to meet.
        EveryOutput()[round / kCodeTypeCount % EveryOutput().size()].take(control, {});
    }
    container.Dismiss(control);
}

TEST(LongUse, TheGaugesShowALeak) {
    // Declared outside the work, so that their contents are still held at the second reading.
    std::vector<MetaFile> metafiles;
    std::vector<Variant> texts;
    const Growth growth = GrowthDuring([&] {
        for (int i = 0; i < 1'000; ++i) {
            metafiles.push_back(CMetaFileDC().Close());
            // 10,000 characters of two bytes, a thousand times, come to about 19 MB, which clears
            // the 16 asked for below.
            texts.push_back(Control({{"InputData", std::string(10'000, 'x')}}).Get("InputData"));
        }
    });
    EXPECT_GE(growth.gdiHandles, 1'000);
    EXPECT_GE(growth.heapBytes, 16 * kMegabyte);
    EXPECT_GE(growth.residentBytes, 16 * kMegabyte);
}

// The first rounds fill the system's caches of fonts and glyphs. A leak in one output alone would have over 400 turns.
TEST(LongUse, TenThousandRoundsLeakNothing) {
    const auto container = MakeObject<Container>();
    RandomData random;
    UseOneControl(*container.Get(), random);
    const Growth growth = GrowthDuring([&] {
        for (int controls = 0; controls < 10; ++controls) UseOneControl(*container.Get(), random);
    });
    EXPECT_LE(growth.gdiHandles, 0);
    // Spread over 10,000 rounds, this allows about 26 bytes a round.
    EXPECT_LT(growth.heapBytes, kMegabyte / 4);
    EXPECT_LT(growth.residentBytes, 16 * kMegabyte);
}

}  // namespace
}  // namespace glyphor::test
