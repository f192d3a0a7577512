/*
 * Checks the mask penalties, which work on a ModulePlane, against slow counts that look at one
 * module at a time. PatchyPlane draws a random pattern and CopyMatrix turns it into the matrix the
 * plain counters read, so both sides judge the same modules. The last test pins the rounding of
 * the dark share.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/random_data.h"
#include "symbology/common/mask_penalty.h"

namespace glyphor {
namespace {

// Rows and columns on both sides of a strip's edge.
constexpr std::pair<int, int> kSizes[] = {{21, 21}, {19, 59}, {64, 65}, {129, 128}, {43, 131}, {422, 422}};

// Patches make long runs and large blocks, also across the strips.
ModulePlane PatchyPlane(int rows, int columns, test::RandomData& random) {
    ModulePlane plane;
    plane.Reset(rows, columns, random.OneIn(2));
    for (int patch = 0; patch < rows * columns / 8; ++patch) {
        const int height = random.Between(1, 6), width = random.Between(1, 6);
        plane.Fill({random.Between(0, rows - height), random.Between(0, columns - width), height, width},
                   random.OneIn(2));
    }
    return plane;
}

// A run of n equal modules scores n - 2 from five on: 5 give 3, 7 give 5. The module at start
// equals itself, so end moves at least one step and the loop comes to an end.
template <class IsDark>
int PlainRunPenalty(int lines, int length, IsDark isDark) {
    int points = 0;
    for (int line = 0; line < lines; ++line) {
        for (int start = 0, end = 0; start < length; start = end) {
            while (end < length && isDark(line, end) == isDark(line, start)) ++end;
            if (end - start >= 5) points += end - start - 2;
        }
    }
    return points;
}

// A 2 x 2 block is taken at its lower right module, hence the start at 1, and blocks may overlap.
// A sum of 0 or 4 dark modules means one colour.
int PlainBlockCount(const PackedModuleMatrix& m) {
    int count = 0;
    for (int i = 1; i < m.rows; ++i) {
        for (int j = 1; j < m.columns; ++j) {
            count += (m.IsDark(i, j) + m.IsDark(i - 1, j) + m.IsDark(i, j - 1) + m.IsDark(i - 1, j - 1)) % 4 == 0;
        }
    }
    return count;
}

TEST(MaskPenalty, AgreesWithCountingModuleByModule) {
    test::RandomData random;
    for (const auto& [rows, columns] : kSizes) {
        const ModulePlane plane = PatchyPlane(rows, columns, random);
        std::vector<uint8_t> bytes(PackedModuleMatrix::ByteCount(rows, columns));
        plane.CopyMatrix(bytes);
        const PackedModuleMatrix matrix{bytes, rows, columns};

        const int runs = PlainRunPenalty(rows, columns, [&](int i, int j) { return matrix.IsDark(i, j); }) +
                         PlainRunPenalty(columns, rows, [&](int j, int i) { return matrix.IsDark(i, j); });
        EXPECT_EQ(SumOverLines(plane, RunPenalty), runs) << rows << " x " << columns;
        EXPECT_EQ(PenaltyBlocks(plane), PlainBlockCount(matrix)) << rows << " x " << columns;
    }
}

TEST(MaskPenalty, OnePerCentIsAWholeNumberOfModules) {
    ModulePlane plane;
    plane.Reset(21, 21);
    plane.Fill({0, 0, 11, 20}, true);
    EXPECT_EQ(DarkRatioPenalty(plane), 10);  // 220 of 441 count as 55 per cent
    plane.Set(0, 0, false);
    // One per cent of 441 modules is taken as 4, so 219 / 4 gives 54, which is less than five away
    // from 50.
    EXPECT_EQ(DarkRatioPenalty(plane), 0);
}

}  // namespace
}  // namespace glyphor
