/*
 * Draws the fixed patterns of a symbol into a module grid and writes its format information.
 * PutFunctionPatterns sizes the grid, wraps it in a Pen that counts in units of the version's
 * scale, draws the finder and picks a layout by shape and size. Later drawing covers earlier
 * drawing, so the rings must come after the timing lines that they interrupt. For versions with
 * information it then writes the version bits and blanks the format places. PutFormatInfo fills
 * those later, and needs the grid already sized.
 */
#include "symbology/tezra/function_patterns.h"

#include <algorithm>
#include <span>

#include "symbology/common/bch.h"
#include "symbology/common/fixed_vector.h"

namespace glyphor::tezra {
namespace {

// A negative row or column counts from the far edge: -1 is the last.
struct Place {
    int row;
    int column;
};

// The places of the information's bits, from the least significant: first one copy, then the other.
// clang-format off
constexpr Place kFormatPlaces[2][15] = {
    {{1, 5}, {1, 6}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {4, 5},
     {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {6, 1}, {6, 2}, {6, 3}},
    {{-5, 1}, {-5, 2}, {-5, 3}, {-4, 4}, {-3, 4}, {-2, 4}, {-1, 4},
     {1, -5}, {2, -5}, {3, -5}, {4, -5}, {4, -4}, {4, -3}, {4, -2}, {4, -1}},
};
// The low nine bits of the second copy go beside the bottom-left corner, the other nine beside the
// top-right one. No place is shared with the format information, and none lies in row or column 0,
// where the timing patterns run.
constexpr Place kVersionPlaces[2][18] = {
    {{1, 7}, {2, 7}, {3, 7}, {4, 6}, {4, 7}, {5, 6}, {5, 7}, {6, 6}, {6, 7},
     {6, 4}, {6, 5}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}},
    {{-6, 1}, {-6, 2}, {-6, 3}, {-6, 4}, {-5, 4}, {-4, 5}, {-3, 5}, {-2, 5}, {-1, 5},
     {1, -6}, {2, -6}, {3, -6}, {4, -6}, {5, -5}, {5, -4}, {5, -3}, {5, -2}, {5, -1}},
};
// clang-format on

constexpr int kFinderSide = 5;

enum class Corner { TopRight, BottomLeft, BottomRight };

// Draws function modules on a grid of units of `scale` x `scale` modules.
class Pen {
public:
    // `rows` and `columns` are declared first and so initialised first: they must be computed from
    // the parameters, as `grid_` and `scale_` are not set yet.
    Pen(ModuleGrid& grid, int scale)
        : rows(grid.Rows() / scale), columns(grid.Columns() / scale), grid_(grid), scale_(scale) {}

    void Fill(ModuleArea units, bool dark = true) {
        grid_.Draw({units.top * scale_, units.left * scale_, units.rows * scale_, units.columns * scale_}, dark);
    }

    void PutFinderPattern() {
        Fill({0, 0, kFinderSide, kFinderSide});
        Fill({1, 1, 3, 3}, false);
        Fill({2, 2});
    }

    void PutTiming() {
        // Column 5 is odd and so light, which sets the line off from the dark edge of the finder.
        for (int column = kFinderSide; column < columns; ++column) Fill({0, column}, column % 2 == 0);
        for (int row = kFinderSide; row < rows; ++row) Fill({row, 0}, row % 2 == 0);
    }

    void PutAlignmentPattern(int centreRow, int centreColumn, bool bordered) {
        if (bordered) Fill(Around(centreRow, centreColumn, 2), false);
        Fill(Around(centreRow, centreColumn, 1));
        Fill({centreRow, centreColumn}, false);
    }

    void PutCornerRings(bool bordered) {
        PutAlignmentPattern(1, columns - 2, bordered);
        PutAlignmentPattern(rows - 2, 1, bordered);
        PutAlignmentPattern(rows - 2, columns - 2, bordered);
    }

    // Two arms of `length` units along the edges that meet in the corner.
    void PutCornerMark(Corner corner, int length) {
        const bool bottom = corner != Corner::TopRight, right = corner != Corner::BottomLeft;
        Fill({bottom ? rows - 1 : 0, right ? columns - length : 0, 1, length});
        Fill({bottom ? rows - length : 0, right ? columns - 1 : 0, length, 1});
    }

    void PutBottomBar(int centreColumn) { Fill({rows - 1, centreColumn - 1, 1, 3}); }

    void PutBits(std::span<const Place> places, uint32_t bits) {
        // `bits` is a copy, so each call starts again from the least significant bit. With 31
        // rows, row -5 is row 26.
        for (const auto& [row, column] : places) {
            Fill({row < 0 ? rows + row : row, column < 0 ? columns + column : column}, bits & 1);
            bits >>= 1;
        }
    }

    const int rows;
    const int columns;

private:
    // A square, cut off at the symbol's edges.
    ModuleArea Around(int row, int column, int radius) const {
        // For a centre in row 1 and a radius of 2 the top would be -1. It becomes 0, and the
        // height 1 + 2 + 1 - 0 = 4 rows instead of 5.
        const int top = std::max(row - radius, 0), left = std::max(column - radius, 0);
        return {top, left, std::min(row + radius + 1, rows) - top, std::min(column + radius + 1, columns) - left};
    }

    ModuleGrid& grid_;
    int scale_;
};

// Versions 1 to 10.
void PutSmallSquarePatterns(Pen& pen, int number) {
    // Versions 1 to 4 have no timing patterns, and MarginOf in placement.cpp gives them no margin:
    // the two limits must agree.
    if (number >= 5) {
        pen.PutTiming();
        pen.PutBottomBar(pen.columns / 2);
        pen.Fill({pen.rows / 2 - 1, pen.columns - 1, 3, 1});
    }
    if (number >= 8) return pen.PutCornerRings(false);
    pen.PutCornerMark(Corner::TopRight, number <= 2 ? 2 : 3);
    pen.PutCornerMark(Corner::BottomLeft, number <= 2 ? 2 : 3);
    pen.PutCornerMark(Corner::BottomRight, number <= 2 ? 1 : 3);
}

// Versions R1 to R7.
void PutNarrowPatterns(Pen& pen, int number) {
    pen.PutTiming();
    pen.PutCornerMark(Corner::TopRight, 3);
    if (number >= 4) pen.PutCornerMark(Corner::BottomLeft, 3);
    pen.PutCornerMark(Corner::BottomRight, std::clamp(number - 1, 1, 3));
    pen.PutBottomBar(number == 1 || number >= 5 ? 11 : 14);
    if (number >= 5) pen.PutBottomBar(22);
}

// Versions R8 to R11.
void PutWidePatterns(Pen& pen, bool bordered) {
    pen.PutTiming();
    pen.PutCornerRings(bordered);
    for (const int column : {pen.columns / 3, pen.columns / 3 * 2 + 1}) {
        pen.PutAlignmentPattern(1, column, bordered);
        pen.PutAlignmentPattern(pen.rows - 2, column, bordered);
    }
}

// The centres of the alignment rings along a side. A rectangle takes them from the squares that have its sides.
FixedVector<int, 15> RingCentres(int side) {
    constexpr int kEdgeClearance = 14;
    const std::span squares = VersionsOf(Shape::Square);
    // `side` must be the side of a square version, for the result is dereferenced at once.
    const Version& square = *std::ranges::find(squares, side, &Version::rows);
    FixedVector<int, 15> centres;
    centres.push_back(square.Scale() == 1 ? 1 : 4);
    // With a spacing of 20, a side of 61 and scale 1, the centres would be 1, 19, 39 and 59. The
    // clearance keeps the last inner centre at least 13 modules from the final one.
    for (int centre = square.ringSpacing - 1; centre < side - kEdgeClearance; centre += square.ringSpacing) {
        centres.push_back(centre);
    }
    centres.push_back(side - 2);
    return centres;
}

// All but the corners. These rings are of single modules at either scale.
void PutAlignmentPatterns(ModuleGrid& grid) {
    Pen pen(grid, 1);
    const auto rows = RingCentres(pen.rows), columns = RingCentres(pen.columns);
    for (const int row : rows) {
        for (const int column : columns) {
            const bool outerRow = row == rows[0] || row == rows.back();
            const bool outerColumn = column == columns[0] || column == columns.back();
            // The finder holds the top-left corner, and PutCornerRings has drawn the other three
            // at the version's own scale.
            if (!outerRow || !outerColumn) pen.PutAlignmentPattern(row, column, true);
        }
    }
}

// Versions 11 to 61 and R12 to R15.
void PutFunctionPatternsLarge(Pen& pen, ModuleGrid& grid) {
    pen.PutTiming();
    pen.PutCornerRings(true);
    PutAlignmentPatterns(grid);
}

void PutVersionInfo(Pen& pen, int number) {
    for (const auto& places : kVersionPlaces) pen.PutBits(places, BchCode(number, kVersionGenerator));
}

}  // namespace

void PutFunctionPatterns(ModuleGrid& grid, const Version& version) {
    grid.Reset(version.rows, version.columns);
    Pen pen(grid, version.Scale());
    pen.PutFinderPattern();
    if (version.rows >= 31) {
        PutFunctionPatternsLarge(pen, grid);
    } else if (version.IsSquare()) {
        PutSmallSquarePatterns(pen, version.number);
    } else if (version.number <= 7) {
        PutNarrowPatterns(pen, version.number);
    } else {
        PutWidePatterns(pen, version.HasInformation());
    }

    if (!version.HasInformation()) return;
    PutVersionInfo(pen, version.number);
    // Drawing these modules light takes them before the data is placed. PutFormatInfo overwrites
    // both copies.
    for (const auto& places : kFormatPlaces) pen.PutBits(places, 0);
}

void PutFormatInfo(ModuleGrid& grid, const Version& version, EccLevel level, int mask) {
    constexpr int kLevelIndicators[] = {1, 0, 3, 2, 4};
    // The level takes the low three bits and the mask those above: mask 2 with indicator 3 gives 2
    // * 8 + 3 = 19, which BchCode extends before the XOR.
    const uint32_t bits = BchCode(mask * 8 + kLevelIndicators[size_t(level)], kFormatGenerator) ^ kFormatMask;
    Pen pen(grid, version.Scale());
    // Every place is written anew, so SelectMask can call this again for each mask that it tries.
    for (const auto& places : kFormatPlaces) pen.PutBits(places, bits);
}

}  // namespace glyphor::tezra
