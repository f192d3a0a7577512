#pragma once

#include <cstdint>
#include <span>

#include "symbology/drawing/recording.h"

namespace glyphor {

// A picture of one bit a pixel: 1 is white, and the leftmost pixel is the most significant bit.
class MonochromeBitmap {
public:
    // Draws a picture at a pixel to the dot, on `paper`.
    MonochromeBitmap(Extent picture, COLORREF paper, const Drawing& draw);

    // False when there was no memory for the pixels.
    explicit operator bool() const { return bitmap_ != nullptr; }

    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }

    // Counted from the top. A padded row is a whole number of 32-bit words.
    std::span<const uint8_t> PaddedRow(int y) const { return pixels_.subspan(y * Stride(), Stride()); }
    std::span<const uint8_t> Row(int y) const { return PaddedRow(y).first((Width() + 7) / 8); }

private:
    size_t Stride() const { return size_t(Width() + 31) / 32 * 4; }

    SIZE size_;
    CBitmap bitmap_;
    std::span<const uint8_t> pixels_;
};

// Bitmaps in the screen's format, with the picture stretched to `pixels`. Empty without memory.
CBitmap DrawingToBitmap(Extent picture, SIZE pixels, COLORREF paper, const Drawing& draw);
CBitmap MetaFileToBitmap(HMETAFILE metafile, SIZE pixels, COLORREF paper);

}  // namespace glyphor
