/*
 * Checks QR masking against slow and simple counts of its own. Lines are cut into runs to find
 * false finder patterns, which tests the fast penalty function. The second test then takes the
 * data out of a finished symbol, tries all eight masks on them and expects the encoder's choice.
 */
#include <gtest/gtest.h>

#include "qr_fixture.h"
#include "support/random_data.h"
#include "symbology/common/mask_penalty.h"
#include "symbology/qr/false_finders.h"
#include "symbology/qr/function_patterns.h"

namespace glyphor::test {
namespace {

// Light first and last, and these as long as the quiet zone.
std::vector<int> RunsOf(const ModulePlane& plane, int line, bool isRow) {
    std::vector<int> runs = {127};
    // One step past the end counts as light, so a line that ends dark still gets a closing light
    // run.
    for (int i = 0; i <= plane.Rows(); ++i) {
        const bool dark = i < plane.Rows() && (isRow ? plane.Get(line, i) : plane.Get(i, line));
        if (dark != (runs.size() % 2 == 0)) runs.push_back(0);
        ++runs.back();
    }
    runs.back() = 127;
    return runs;
}

int CountFalseFinders(const ModulePlane& plane) {
    int count = 0;
    for (int line = 0; line < 2 * plane.Rows(); ++line) {
        const std::vector<int> runs = RunsOf(plane, line / 2, line % 2 == 0);
        // Odd indexes are the dark runs. A match needs the ratio 1:1:3:1:1 and a light run of 4n
        // on one side, and counts once even with both. In 177 modules n is at most 25, so a quiet
        // zone of 127 is enough at any scale.
        for (size_t i = 1; i + 5 < runs.size(); i += 2) {
            const int n = runs[i];
            const bool matches = runs[i + 1] == n && runs[i + 2] == 3 * n && runs[i + 3] == n && runs[i + 4] == n;
            count += matches && std::max(runs[i - 1], runs[i + 5]) >= 4 * n;
        }
    }
    return count;
}

TEST(QrMask, FindsFalseFindersOfEveryScale) {
    RandomData random;
    for (const int size : {21, 65, 177}) {
        ModulePlane plane;
        plane.Reset(size, size);
        for (int row = 0; row < size; ++row) {
            const int n = random.Between(1, size / 7), start = random.Between(0, size - 7 * n);
            plane.Fill({row, start, 1, 7 * n}, true);
            for (const int gap : {1, 5}) plane.Fill({row, start + gap * n, 1, n}, false);
            plane.Set(row, random.Between(0, size - 1), true);
        }
        EXPECT_GT(CountFalseFinders(plane), size / 4);
        EXPECT_EQ(SumOverLines(plane, qr::FalseFinderPenalty), 40 * CountFalseFinders(plane)) << size;
    }
}

TEST(QrMask, TakesTheBestOfTheFourWithTheFewestBlocks) {
    RandomData random;
    ModuleGrid grid;
    ModulePlane plane;
    for (int round = 0; round < 100; ++round) {
        const QrSymbol symbol = MakeQr(random.MixedText(random.Between(1, 300)));
        const qr::Version version{qr::Model::Two, symbol.VersionNumber()};
        const int chosen = symbol.Decode().mask;
        qr::PutFunctionPatterns(grid, version);
        // Done before any data are put in, so that the free modules show the mask alone and
        // comparing with them takes it off the symbol.
        grid.Mask(MaskPattern(chosen), plane);
        for (int i = 0; i < symbol.size * symbol.size; ++i) {
            const int row = i / symbol.size, column = i % symbol.size;
            if (!grid.IsFree(row, column)) continue;
            grid.PutData(row, column, symbol.Matrix().IsDark(row, column) != plane.Get(row, column));
        }

        std::vector<std::array<int, 3>> trials;  // blocks, mask, all points
        for (int mask = 0; mask < 8; ++mask) {
            // Has to come before masking, since the format bits differ with the mask and count in
            // the penalty.
            qr::PutFormatInfo(grid, version, qr::EccLevel::M, mask);
            grid.Mask(MaskPattern(mask), plane);
            const int others =
                SumOverLines(plane, RunPenalty) + 40 * CountFalseFinders(plane) + DarkRatioPenalty(plane);
            trials.push_back({PenaltyBlocks(plane), mask, 3 * PenaltyBlocks(plane) + others});
        }
        // Sorts by blocks and then by mask number, which decides who stays among the four. The
        // minimum takes the first of equal totals, so a tie goes to fewer blocks, then to the
        // lower mask.
        std::ranges::sort(trials);
        trials.resize(4);
        EXPECT_EQ(chosen, std::ranges::min(trials, {}, [](const auto& trial) { return trial[2]; })[1]) << round;
    }
}

}  // namespace
}  // namespace glyphor::test
