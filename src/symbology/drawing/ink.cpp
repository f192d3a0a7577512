#include "symbology/drawing/ink.h"

namespace glyphor {

Ink::Ink(HDC dc, COLORREF color, Dots penWidth)
    : dc_(dc),
      pen_(CreatePen(PS_SOLID, ToGdi(std::max<Dots>(penWidth, 0)), color)),
      brush_(CreateSolidBrush(color)),
      selectedPen_(dc, pen_.get()),
      selectedBrush_(dc, brush_.get()) {}

void Ink::Fill(const Box& box) const {
    if (box.extent.width <= 0 || box.extent.height <= 0) return;
    const POINT corner = box.corner.Logical();
    PatBlt(dc_, corner.x, corner.y, ToGdi(box.extent.width), -ToGdi(box.extent.height), PATCOPY);
}

void FillBackground(HDC dc, const Look& look, Extent picture) {
    if (!(look.ColorMode & Look::kOmitsBackground)) Ink(dc, look.Background()).Fill({{}, picture});
}

}  // namespace glyphor
