#pragma once

#include <optional>

#include "symbology/drawing/look.h"

namespace glyphor {

// A colour to draw with: its pen and brush stay selected for as long as it exists.
class Ink {
public:
    Ink(HDC dc, COLORREF color, Dots penWidth = 0);
    // Fills nothing beyond the picture: what a cell adjustment widens over its edge is cut there.
    Ink(HDC dc, COLORREF color, Extent picture);

    // An empty box draws nothing.
    void Fill(const Box& box) const;

private:
    HDC dc_;
    std::optional<Extent> picture_;
    CPen pen_;
    CBrush brush_;
    Selection selectedPen_;
    Selection selectedBrush_;
};

// Light modules and spaces are never drawn, so this is all that shows in them. Some colour modes omit it.
void FillBackground(HDC dc, const Look& look, Extent picture);

}  // namespace glyphor
