#pragma once

#include "symbology/drawing/ink.h"
#include "symbology/drawing/symbol_draw_record.h"

namespace glyphor {

constexpr int kBearerModules = 5;  // the thickness of the frame around an ITF symbol

// The length of the elements in dots, with the cell adjustment.
Dots MeasureLinear(const Look& look, ConstSymbolBlock elements, Dots wideWidth);

// Draws the elements from `strip`'s corner and as high as it is; x counts along the symbol and y across it.
void DrawLinearBars(const Ink& ink, const Look& look, ConstSymbolBlock elements, Dots wideWidth, const Box& strip);

void DrawLinear(CDC& dc, const SymbolDrawRecord& record);
MetaFile CreateLinearMetaFile(HDC reference, const SymbolDrawRecord& record);
EnhMetaFile CreateLinearEnhMetaFile(HDC reference, const SymbolDrawRecord& record);

}  // namespace glyphor
