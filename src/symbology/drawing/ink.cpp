/*
 * Paints solid boxes in one colour through GDI, with positions counted downwards and turned over
 * only at the call that paints.
 */
#include "symbology/drawing/ink.h"

namespace glyphor {
namespace {

// The part of the box that lies in the picture.
Box Within(const Box& box, Extent picture) {
    // A box wholly outside gets a negative width or height here, which Fill rejects.
    const Point corner{std::max<Dots>(box.corner.x, 0), std::max<Dots>(box.corner.y, 0)};
    const Point end{std::min(box.corner.x + box.extent.width, picture.width),
                    std::min(box.corner.y + box.extent.height, picture.height)};
    return {corner, {end.x - corner.x, end.y - corner.y}};
}

}  // namespace

// The selections are declared after the pen and brush, so they are made after them and end before
// them.
Ink::Ink(HDC dc, COLORREF color, Dots penWidth)
    : dc_(dc),
      pen_(CreatePen(PS_SOLID, ToGdi(std::max<Dots>(penWidth, 0)), color)),
      brush_(CreateSolidBrush(color)),
      selectedPen_(dc, pen_.get()),
      selectedBrush_(dc, brush_.get()) {}

Ink::Ink(HDC dc, COLORREF color, Extent picture) : Ink(dc, color) {
    picture_ = picture;
}

void Ink::Fill(const Box& box) const {
    const Box filled = picture_ ? Within(box, *picture_) : box;
    if (filled.extent.width <= 0 || filled.extent.height <= 0) return;
    const POINT corner = filled.corner.Logical();
    // The y axis points up, so a box at y 10 of height 5 starts at -10 and needs height -5 to
    // reach -15.
    PatBlt(dc_, corner.x, corner.y, ToGdi(filled.extent.width), -ToGdi(filled.extent.height), PATCOPY);
}

void FillBackground(HDC dc, const Look& look, Extent picture) {
    if (!(look.ColorMode & Look::kOmitsBackground)) Ink(dc, look.Background()).Fill({{}, picture});
}

}  // namespace glyphor
