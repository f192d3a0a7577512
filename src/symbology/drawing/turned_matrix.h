#pragma once

#include <utility>

#include "symbology/common/symbol.h"

namespace glyphor {

// A matrix seen in one of its eight orientations. Nothing is copied.
struct TurnedMatrix {
    PackedModuleMatrix source;
    bool transposed = false;
    bool rowsReversed = false;  // of the source
    bool columnsReversed = false;

    constexpr int Rows() const { return transposed ? source.columns : source.rows; }
    constexpr int Columns() const { return transposed ? source.rows : source.columns; }

    // Below the last row and behind the last column all is light.
    constexpr bool IsDark(int row, int column) const {
        if (row >= Rows() || column >= Columns()) return false;
        if (transposed) std::swap(row, column);
        return source.IsDark(rowsReversed ? source.rows - 1 - row : row,
                             columnsReversed ? source.columns - 1 - column : column);
    }
};

// For a renderer that exchanges the axes itself: the rows in the order and direction in which it must draw them.
// A mirror reverses each row of the symbol.
constexpr TurnedMatrix FlipPackedRows(const PackedModuleMatrix& matrix, int rotate, bool mirror) {
    return {matrix, false, rotate == 1 || rotate == 2, mirror != (rotate >= 2)};
}

// Turned clockwise, and then mirrored from left to right.
constexpr TurnedMatrix RotateBitmap(const PackedModuleMatrix& matrix, int rotate, bool mirror) {
    TurnedMatrix turned = FlipPackedRows(matrix, rotate, false);
    turned.transposed = rotate % 2 != 0;
    (turned.transposed ? turned.rowsReversed : turned.columnsReversed) ^= mirror;
    return turned;
}

}  // namespace glyphor
