#pragma once

#include "symbology/drawing/geometry.h"

namespace glyphor {

struct Colors {
    COLORREF dark;
    COLORREF light;
};

// The properties that shape every picture, each within its range.
struct Look {
    static constexpr int kSwapsColors = 1;
    static constexpr int kOmitsBackground = 2;

    Dots QuietZone = 0;  // in modules
    Dots CellPitch = 0;  // 0 draws nothing
    Dots CellAdjust = 0;
    int CellUnit = kHimetricPerInch;
    int ColorMode = 0;  // the two flags above
    int Rotate = 0;     // quarter turns clockwise
    bool Mirror = false;
    Colors colors{};

    constexpr COLORREF Foreground() const { return ColorMode & kSwapsColors ? colors.light : colors.dark; }
    constexpr COLORREF Background() const { return ColorMode & kSwapsColors ? colors.dark : colors.light; }
    constexpr Dots Margin() const { return QuietZone * CellPitch; }

    // The picture of a matrix of that many modules: with its quiet zone, and room for the last cell's adjustment.
    constexpr Extent PictureOf(Extent modules) const {
        const Dots extra = 2 * Margin() + CellAdjust;
        return {modules.width * CellPitch + extra, modules.height * CellPitch + extra};
    }
};

}  // namespace glyphor
