#pragma once

#include "symbology/common/module_plane.h"

namespace glyphor {

// The data masks of ISO/IEC 18004, in its order. Each inverts the modules of row i and column j where the
// expression is 0.
enum class MaskPattern {
    Checkerboard,  // (i + j) % 2
    Rows,          // i % 2
    Columns,       // j % 3
    Diagonals,     // (i + j) % 3
    Bricks,        // (i / 2 + j / 3) % 2
    Lattice,       // i * j % 2 + i * j % 3
    Diamonds,      // (i * j % 2 + i * j % 3) % 2
    Meadow,        // ((i + j) % 2 + i * j % 3) % 2
};
constexpr int kMaskPatternCount = 8;

// A matrix symbol being built: the colour of each module before masking, and which modules are free for data.
class ModuleGrid {
public:
    // Makes every module light and free.
    void Reset(int rows, int columns) {
        dark_.Reset(rows, columns, false);
        free_.Reset(rows, columns, true);
    }

    int Rows() const { return dark_.Rows(); }
    int Columns() const { return dark_.Columns(); }
    bool IsFree(int row, int column) const { return free_.Get(row, column); }

    // Function modules take no data and no mask. What is drawn later covers what was drawn before.
    void Draw(int row, int column, bool dark) {
        dark_.Set(row, column, dark);
        free_.Set(row, column, false);
    }
    void Draw(ModuleArea area, bool dark) {
        dark_.Fill(area, dark);
        free_.Fill(area, false);
    }

    void PutData(int row, int column, bool dark) { dark_.Set(row, column, dark); }

    // Makes `out` the symbol, with its free modules masked.
    void Mask(MaskPattern pattern, ModulePlane& out) const;

private:
    ModulePlane dark_;
    ModulePlane free_;
};

}  // namespace glyphor
