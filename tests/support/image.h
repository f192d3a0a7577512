#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "symbology/common/symbol.h"

namespace glyphor::test {

// A grey picture, top row first.
struct Image {
    static constexpr uint8_t kBlack = 0;
    static constexpr uint8_t kWhite = 255;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height, kWhite) {}

    bool IsDark(int x, int y) const { return pixels[size_t(y) * width + x] < 128; }
    void Darken(int left, int top, int across, int down);
    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// How the encoders' tests, which have no renderer, turn modules into pixels.
struct ImageScale {
    int module = 3;     // pixels
    int rowHeight = 1;  // modules
    int quietZone = 4;  // modules
};

Image ImageOf(const PackedModuleMatrix& matrix, ImageScale scale = {});

// Squares for hexagons, and no bull's-eye: the reader looks for neither.
Image ImageOfMaxiCode(const PackedModuleMatrix& grid);

}  // namespace glyphor::test
