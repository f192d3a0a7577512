/*
 * Applies a data mask to a finished grid, one word of 64 modules at a time. The patterns are
 * worked out at compile time as words laid out like a plane's strips, so Mask just picks the word
 * for a row and strip and combines it with the grid's two planes.
 */
#include "symbology/common/module_grid.h"

namespace glyphor {
namespace {

constexpr bool Inverts(MaskPattern pattern, int i, int j) {
    switch (pattern) {
        case MaskPattern::Checkerboard: return (i + j) % 2 == 0;
        case MaskPattern::Rows: return i % 2 == 0;
        case MaskPattern::Columns: return j % 3 == 0;
        case MaskPattern::Diagonals: return (i + j) % 3 == 0;
        case MaskPattern::Bricks: return (i / 2 + j / 3) % 2 == 0;
        // Neither term is negative, so the sum is 0 just where i * j is a multiple of 6.
        case MaskPattern::Lattice: return i * j % 2 + i * j % 3 == 0;
        case MaskPattern::Diamonds: return (i * j % 2 + i * j % 3) % 2 == 0;
        case MaskPattern::Meadow: return ((i + j) % 2 + i * j % 3) % 2 == 0;
    }
    return false;
}

// Every pattern repeats after 12 rows and after 6 columns, and so after 3 strips.
constexpr int kRowPeriod = 12;
// Three strips make 192 columns, a multiple of 6. Two would not do: the strips start at columns 0,
// 64 and 128, which are 0, 4 and 2 within the period.
constexpr int kStripPeriod = 3;
using PatternRows = std::array<uint64_t, kRowPeriod>;

constexpr PatternRows MakeMaskPattern(MaskPattern pattern, int strip) {
    PatternRows rows{};
    for (int row = 0; row < kRowPeriod; ++row) {
        for (int bit = 0; bit < ModulePlane::kStripWidth; ++bit) {
            // The widening must come before the shift, as `bit` goes up to 63.
            rows[row] |= uint64_t{Inverts(pattern, row, strip * ModulePlane::kStripWidth + bit)} << bit;
        }
    }
    return rows;
}

constexpr auto kPatterns = [] {
    std::array<std::array<PatternRows, kStripPeriod>, kMaskPatternCount> patterns{};
    for (int mask = 0; mask < kMaskPatternCount; ++mask) {
        for (int strip = 0; strip < kStripPeriod; ++strip)
            patterns[mask][strip] = MakeMaskPattern(MaskPattern(mask), strip);
    }
    return patterns;
}();

}  // namespace

void ModuleGrid::Mask(MaskPattern pattern, ModulePlane& out) const {
    out.Reset(Rows(), Columns());
    for (int strip = 0; strip < dark_.StripCount(); ++strip) {
        const PatternRows& inverted = kPatterns[int(pattern)][strip % kStripPeriod];
        const std::span dark = dark_.Strip(strip), free = free_.Strip(strip);
        const std::span masked = out.Strip(strip);
        for (unsigned row = 0; row < masked.size(); ++row) {
            // Function modules have a 0 in `free` and keep their colour. So do the bits beyond the
            // last column, which therefore stay 0 as ModulePlane demands.
            masked[row] = dark[row] ^ (free[row] & inverted[row % kRowPeriod]);
        }
    }
}

}  // namespace glyphor
