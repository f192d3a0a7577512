#pragma once

// Pictures of the symbols made of bars: a list of elements drawn across, and rows of runs one under another.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "read_back.h"
#include "symbology/common/element.h"

namespace glyphor::fuzz {

constexpr int kBarScale = 2;  // pixels a module
constexpr int kBarQuietZone = 12;

// A LinearElementList up to its 0, `height` pixels high, a wide element `wideModules` modules wide.
inline GreyImage DrawElements(ConstSymbolBlock elements, int wideModules, int height = 12) {
    const auto widthOf = [&](uint8_t element) { return WidthOf(element, kBarScale, wideModules * kBarScale); };
    int width = 2 * kBarQuietZone * kBarScale;
    for (const uint8_t element : elements) {
        if (element == kEndOfElements) break;
        width += widthOf(element);
    }
    GreyImage image(width, height);
    int x = kBarQuietZone * kBarScale;
    for (const uint8_t element : elements) {
        if (element == kEndOfElements) break;
        if (IsBar(element)) image.Fill(x, 0, widthOf(element), height);
        x += widthOf(element);
    }
    return image;
}

// Rows of runs (bit 7 dark, the rest the width in modules), 0xFF between the rows and 0 behind the last, as
// DataBar symbols and the separators of composites hold them; row r is `heightOf(r)` modules high.
class RunRows {
public:
    explicit RunRows(ConstSymbolBlock bytes) {
        rows_.emplace_back();
        for (const uint8_t run : bytes) {
            if (run == 0) break;
            if (run == 0xFF) {
                rows_.emplace_back();
            } else {
                rows_.back().push_back(run);
            }
        }
    }

    int Count() const { return int(rows_.size()); }
    int Width() const {
        int widest = 0;
        for (const auto& row : rows_) {
            int width = 0;
            for (const uint8_t run : row) width += run & ~kBarFlag;
            widest = std::max(widest, width);
        }
        return widest;
    }

    // Draws the rows at `top` modules from the top of the picture and `left` from its left; gives the rows' height.
    int Draw(GreyImage& image, int left, int top, const std::function<int(int)>& heightOf) const {
        int y = top;
        for (int r = 0; r < Count(); ++r) {
            int x = left;
            for (const uint8_t run : rows_[r]) {
                const int width = run & ~kBarFlag;
                if (run & kBarFlag)
                    image.Fill(x * kBarScale, y * kBarScale, width * kBarScale, heightOf(r) * kBarScale);
                x += width;
            }
            y += heightOf(r);
        }
        return y - top;
    }

    int Height(const std::function<int(int)>& heightOf) const {
        int height = 0;
        for (int r = 0; r < Count(); ++r) height += heightOf(r);
        return height;
    }

private:
    std::vector<std::vector<uint8_t>> rows_;
};

}  // namespace glyphor::fuzz
