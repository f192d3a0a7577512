#pragma once

#include "symbology/drawing/look.h"

namespace glyphor {

// A colour to draw with: its pen and brush stay selected for as long as it exists.
class Ink {
public:
    Ink(HDC dc, COLORREF color, Dots penWidth = 0);

    // An empty box draws nothing.
    void Fill(const Box& box) const;

private:
    HDC dc_;
    CPen pen_;
    CBrush brush_;
    Selection selectedPen_;
    Selection selectedBrush_;
};

// Light modules and spaces are never drawn, so this is all that shows in them. Some colour modes omit it.
void FillBackground(HDC dc, const Look& look, Extent picture);

}  // namespace glyphor
