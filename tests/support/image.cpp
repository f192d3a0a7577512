#include "support/image.h"

#include <algorithm>

namespace glyphor::test {

void Image::Darken(int left, int top, int across, int down) {
    for (int y = top; y < top + down; ++y) std::fill_n(&pixels[size_t(y) * width + left], across, kBlack);
}

Image ImageOf(const PackedModuleMatrix& matrix, ImageScale scale) {
    const int margin = scale.quietZone * scale.module;
    const int rowPixels = scale.rowHeight * scale.module;
    Image image(matrix.columns * scale.module + 2 * margin, matrix.rows * rowPixels + 2 * margin);
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column) {
            if (!matrix.IsDark(row, column)) continue;
            image.Darken(margin + column * scale.module, margin + row * rowPixels, scale.module, rowPixels);
        }
    }
    return image;
}

}  // namespace glyphor::test
