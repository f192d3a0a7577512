#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/gdi.h"

// A picture is measured in dots, CellUnit to the inch, rightwards and downwards from its top left corner.

namespace glyphor {

// Wide enough for any product of the control's 16-bit properties.
using Dots = int64_t;

// `length` counted at `from` to the inch, counted at `to` to the inch instead and rounded.
constexpr Dots Rescaled(Dots length, int from, int to) {
    return (length * to + from / 2) / from;
}

struct Extent {
    Dots width = 0;
    Dots height = 0;

    constexpr Extent Turned(int quarterTurns) const { return quarterTurns % 2 == 0 ? *this : Extent{height, width}; }
    constexpr bool IsWithin(Dots limit) const { return width <= limit && height <= limit; }
    constexpr Extent AtLeastADot() const { return {std::max<Dots>(width, 1), std::max<Dots>(height, 1)}; }

    constexpr SIZE InHimetric(int cellUnit) const { return InPixels(cellUnit, {kHimetricPerInch, kHimetricPerInch}); }
    constexpr SIZE InPixels(int cellUnit, SIZE perInch) const {
        return {ToGdi(Rescaled(width, cellUnit, perInch.cx)), ToGdi(Rescaled(height, cellUnit, perInch.cy))};
    }
};

struct Point {
    Dots x = 0;
    Dots y = 0;

    // Whoever prepares a device context for a renderer has its y axis point up.
    constexpr POINT Logical() const { return {ToGdi(x), ToGdi(-y)}; }
};

struct Box {
    Point corner;
    Extent extent;
};

// A picture made of rows, turned clockwise. A renderer thinks along and across the rows; this finds the place.
struct TurnedFrame {
    Extent upright;
    int quarterTurns = 0;

    constexpr Extent Size() const { return upright.Turned(quarterTurns); }
    constexpr bool RowsRunBackwards() const { return quarterTurns >= 2; }
    constexpr bool LastRowComesFirst() const { return quarterTurns == 1 || quarterTurns == 2; }

    // Where a point of the upright picture comes to lie.
    constexpr Point At(Dots along, Dots across) const {
        return Transposed(RowsRunBackwards() ? upright.width - along : along,
                          LastRowComesFirst() ? upright.height - across : across);
    }

    // Where a strip that begins `across` from the top of the upright picture begins in the turned one.
    constexpr Dots StripStart(Dots across, Dots thickness) const {
        return LastRowComesFirst() ? upright.height - across - thickness : across;
    }

    // A piece of a row. Both positions count from the turned picture's top left corner.
    constexpr Box Bar(Dots along, Dots across, Dots length, Dots thickness) const {
        return {Transposed(along, across), Extent{length, thickness}.Turned(quarterTurns)};
    }

private:
    constexpr Point Transposed(Dots along, Dots across) const {
        return quarterTurns % 2 == 0 ? Point{along, across} : Point{across, along};
    }
};

}  // namespace glyphor
