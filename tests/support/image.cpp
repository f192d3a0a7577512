/*
 * Turns module matrices into grey images by starting from white and darkening a rectangle for each
 * dark module, so quiet zones need no drawing.
 */
#include "support/image.h"

#include <algorithm>

namespace glyphor::test {

// Nothing is clipped: the rectangle must lie within the image.
void Image::Darken(int left, int top, int across, int down) {
    for (int y = top; y < top + down; ++y) std::fill_n(&pixels[size_t(y) * width + left], across, kBlack);
}

Image ImageOf(const PackedModuleMatrix& matrix, ImageScale scale) {
    const int margin = scale.quietZone * scale.module;
    const int rowPixels = scale.rowHeight * scale.module;
    // With the default scale, 21 columns give 21 * 3 + 2 * 12 = 87 pixels.
    Image image(matrix.columns * scale.module + 2 * margin, matrix.rows * rowPixels + 2 * margin);
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column) {
            if (!matrix.IsDark(row, column)) continue;
            image.Darken(margin + column * scale.module, margin + row * rowPixels, scale.module, rowPixels);
        }
    }
    return image;
}

Image ImageOfMaxiCode(const PackedModuleMatrix& grid) {
    constexpr int kPixels = 4;
    Image image((grid.columns + 2) * kPixels, (grid.rows + 2) * kPixels);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (!grid.IsDark(row, column)) continue;
            // Odd rows sit half a module, 2 pixels, further right, for which the spare column
            // there leaves room.
            image.Darken((column + 1) * kPixels + row % 2 * kPixels / 2, (row + 1) * kPixels, kPixels, kPixels);
        }
    }
    return image;
}

}  // namespace glyphor::test
