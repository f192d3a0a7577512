#pragma once

#include "symbology/drawing/symbol_draw_record.h"

namespace glyphor {

// The part of a composite's text that the picture makes room for: a carriage return ends the linear component's.
std::string_view MeasuredCompositeText(std::string_view text, bool withComponent);

void DrawComposite(CDC& dc, const SymbolDrawRecord& record);
MetaFile CreateCompositeMetaFile(HDC reference, const SymbolDrawRecord& record);
EnhMetaFile CreateCompositeEnhMetaFile(HDC reference, const SymbolDrawRecord& record);

}  // namespace glyphor
