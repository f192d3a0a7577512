/*
 * Scores the features of a masked plane, 64 lines at a time. SumOverLines feeds a penalty function
 * such as RunPenalty first with the columns, which the plane's strips already hold side by side,
 * and then with the rows, which RowBundle has to transpose. PenaltyBlocks and DarkRatioPenalty
 * read the strips directly.
 */
#include "symbology/common/mask_penalty.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace glyphor {
namespace {

constexpr int kWidth = ModulePlane::kStripWidth;

// Mirrors 64 x 64 bits on their diagonal, by exchanging the two other quarters of ever smaller squares.
void Transpose(std::span<uint64_t, kWidth> square) {
    uint64_t leftHalves = 0xFFFF'FFFF;
#pragma GCC unroll 6
    for (int half = kWidth / 2; half > 0; half /= 2) {
        for (int top = 0; top < kWidth; top += 2 * half) {
            for (int row = top; row < top + half; ++row) {
                // Bit 0 is the leftmost module, so this compares the upper right quarter with the
                // lower left one. Flipping the differing bits in both rows exchanges the quarters
                // without a copy.
                const uint64_t difference = (square[row] >> half ^ square[row + half]) & leftHalves;
                square[row] ^= difference << half;
                square[row + half] ^= difference;
            }
        }
        // Halves the width of the mask's groups: 0x00000000FFFFFFFF becomes 0x0000FFFF0000FFFF.
        leftHalves ^= leftHalves << half / 2;
    }
}

using BandModules = std::array<uint64_t, ModulePlane::kMaxStrips * kWidth>;

// Turns a band of 64 rows upright, in `modules`.
LineBundle RowBundle(const ModulePlane& plane, int band, BandModules& modules) {
    const int rows = std::min(kWidth, plane.Rows() - band * kWidth);
    for (int strip = 0; strip < plane.StripCount(); ++strip) {
        const auto square = std::span(modules).subspan(strip * kWidth).first<kWidth>();
        std::ranges::copy(plane.Strip(strip).subspan(band * kWidth, rows), square.begin());
        // The buffer still holds the previous band, or nothing defined for the first one. With 70
        // rows, band 1 fills 6 rows and clears 58.
        std::ranges::fill(square.subspan(rows), 0);
        Transpose(square);
    }
    // The bundle points into `modules`, so it lasts until the next band is written there.
    return {std::span(modules).first(plane.Columns()), ModulePlane::BitsWithin(plane.Rows(), band)};
}

}  // namespace

int SumOverLines(const ModulePlane& plane, int (*penalty)(LineBundle)) {
    int sum = 0;
    for (int strip = 0; strip < plane.StripCount(); ++strip) {
        sum += penalty({plane.Strip(strip), ModulePlane::BitsWithin(plane.Columns(), strip)});
    }
    BandModules modules;
    for (int band = 0; band * kWidth < plane.Rows(); ++band) sum += penalty(RowBundle(plane, band, modules));
    return sum;
}

// A run of n modules holds n - 4 windows of five; the first of them pays the other 2 points.
int RunPenalty(LineBundle bundle) {
    const std::span m = bundle.modules;
    int points = 0;
    uint64_t previous = 0;
    for (size_t i = 4; i < m.size(); ++i) {
        // A bit is set where one of the four modules before differs from module i. Lines shorter
        // than five modules never get here and cost nothing.
        const uint64_t mixed = (m[i] ^ m[i - 1]) | (m[i] ^ m[i - 2]) | (m[i] ^ m[i - 3]) | (m[i] ^ m[i - 4]);
        const uint64_t even = bundle.lines & ~mixed;
        // A run of 7 has 3 even windows and one start: 3 + 2 = 5 points. A colour change clears
        // `even` for the next windows, so a following run pays its own 2 points.
        points += std::popcount(even) + 2 * std::popcount(even & ~previous);
        previous = even;
    }
    return points;
}

int PenaltyBlocks(const ModulePlane& plane) {
    int count = 0;
    for (int strip = 0; strip < plane.StripCount(); ++strip) {
        const uint64_t leftColumns = ModulePlane::BitsWithin(plane.Columns() - 1, strip);
        // The last strip has no neighbour, and needs none: its last bit is no square's left column.
        const std::span words = plane.Strip(strip), next = plane.Strip(std::min(strip + 1, plane.StripCount() - 1));
        // Bit k becomes the module in column k + 1; for bit 63 that is bit 0 of the next strip.
        const auto rightOf = [&](size_t row) { return words[row] >> 1 | next[row] << (kWidth - 1); };
        for (size_t row = 1; row < words.size(); ++row) {
            const uint64_t mixed =
                (words[row] ^ rightOf(row)) | (words[row] ^ words[row - 1]) | (words[row] ^ rightOf(row - 1));
            // Squares may overlap: a 3 x 3 area of one colour counts as 4.
            count += std::popcount(leftColumns & ~mixed);
        }
    }
    return count;
}

int DarkRatioPenalty(const ModulePlane& plane) {
    int dark = 0;
    for (int strip = 0; strip < plane.StripCount(); ++strip) {
        for (const uint64_t word : plane.Strip(strip)) dark += std::popcount(word);
    }
    const int percent = dark / (plane.Rows() * plane.Columns() / 100);
    // Both divisions drop the remainder, so 46 to 54 per cent cost nothing. Of 441 modules, 180
    // dark ones give 180 / 4 = 45 per cent and 10 points.
    return 10 * std::abs((percent - 50) / 5);
}

}  // namespace glyphor
