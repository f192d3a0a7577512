/*
 * Measures and transforms images pixel by pixel. Turning, mirroring and cropping each build a new
 * image with Made, which asks a function for the source of every target pixel. SampledMatrix turns
 * a drawing back into modules, deriving the numbers of rows and columns from the area before it
 * reads them.
 */
#include "support/image_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace glyphor::test {
namespace {

// White outside the image, so an area may reach beyond the edges.
uint8_t PixelAt(const Image& image, int x, int y) {
    return InRange(x, 0, image.width - 1) && InRange(y, 0, image.height - 1) ? image.pixels[size_t(y) * image.width + x]
                                                                             : Image::kWhite;
}

Image Made(int width, int height, auto pixelAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixels[size_t(y) * width + x] = pixelAt(x, y);
    }
    return image;
}

// Rounds to the nearest count, 100 pixels of 3 each to 33, and gives 0 for an area smaller than
// its quiet zones.
int RoundedCount(int pixels, int each) {
    return std::max((pixels + each / 2) / each, 0);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Area& area) {
    return out << area.width << " x " << area.height << " at " << area.left << ", " << area.top;
}

int DistanceBetween(const Area& a, const Area& b) {
    return std::max({std::abs(a.left - b.left), std::abs(a.top - b.top), std::abs(a.Right() - b.Right()),
                     std::abs(a.Bottom() - b.Bottom())});
}

Image Turned(Image image, int quarterTurns) {
    // The lowest two bits make -1 into 3, since three turns clockwise are one back.
    for (int turn = 0; turn < (quarterTurns & 3); ++turn) {
        // The old bottom left corner becomes the top left one.
        image = Made(image.height, image.width, [&](int x, int y) { return PixelAt(image, y, image.height - 1 - x); });
    }
    return image;
}

Image Mirrored(const Image& image) {
    return Made(image.width, image.height, [&](int x, int y) { return PixelAt(image, image.width - 1 - x, y); });
}

Image Cropped(const Image& image, const Area& area) {
    return Made(area.width, area.height, [&](int x, int y) { return PixelAt(image, area.left + x, area.top + y); });
}

Area InkOf(const Image& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!image.IsDark(x, y)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` is exclusive, so 0 means that no pixel was dark.
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

std::vector<int> RunsInRow(const Image& image, int y) {
    std::vector<int> runs{0};
    for (int x = 0; x < image.width; ++x) {
        // An even number of runs means that the last is dark, so a dark first pixel leaves the
        // light run before it at 0.
        if (image.IsDark(x, y) != (runs.size() % 2 == 0)) runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

SampledMatrix::SampledMatrix(const Image& image, const Area& area, ImageScale scale)
    : rows_(RoundedCount(area.height - 2 * scale.quietZone * scale.module, scale.rowHeight * scale.module)),
      columns_(RoundedCount(area.width - 2 * scale.quietZone * scale.module, scale.module)),
      bytes_(PackedModuleMatrix::ByteCount(rows_, columns_)) {
    // Measured against the area, which a metafile may have stretched by a pixel.
    const int across = columns_ + 2 * scale.quietZone, down = rows_ * scale.rowHeight + 2 * scale.quietZone;
    for (int row = 0; row < rows_; ++row) {
        // Centres are counted in half modules and divided last: for 21 rows one module high, a
        // quiet zone of 4 and an area 87 high, row 0 is at 9 * 87 / 58 = 13, the middle of pixels
        // 12 to 14.
        const int y = area.top + (2 * scale.quietZone + (2 * row + 1) * scale.rowHeight) * area.height / (2 * down);
        for (int column = 0; column < columns_; ++column) {
            const int x = area.left + (2 * (scale.quietZone + column) + 1) * area.width / (2 * across);
            const bool dark = PixelAt(image, x, y) < 128;
            // Lowest bit first: column 9 is bit 1 of the second byte.
            bytes_[row * PackedModuleMatrix::RowBytes(columns_) + column / 8] |= dark << column % 8;
        }
    }
}

}  // namespace glyphor::test
