#pragma once

#include <ostream>
#include <vector>

#include "support/image.h"

// For measuring what was drawn.

namespace glyphor::test {

struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Area& area);

// How far an edge must move at most for the one to become the other.
int DistanceBetween(const Area& a, const Area& b);

Image Turned(Image image, int quarterTurns);  // clockwise; a negative count turns back
Image Mirrored(const Image& image);           // from left to right
Image Cropped(const Image& image, const Area& area);

// The smallest area that holds every dark pixel.
Area InkOf(const Image& image);

// The lengths of the light and dark runs of a row in turn. The first is light, and may be 0.
std::vector<int> RunsInRow(const Image& image, int y);

// The modules in an area of a picture, each by the pixel at its centre.
class SampledMatrix {
public:
    SampledMatrix(const Image& image, const Area& area, ImageScale scale);

    PackedModuleMatrix Modules() const { return {bytes_, rows_, columns_}; }

private:
    int rows_;
    int columns_;
    std::vector<uint8_t> bytes_;
};

}  // namespace glyphor::test
