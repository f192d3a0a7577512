#pragma once

#include "symbology/common/symbol.h"
#include "symbology/drawing/look.h"

namespace glyphor {

struct MaxiCodePicture : Look {
    ConstSymbolBlock grid;

    // Rows of hexagons interlock, so they lie closer together than the modules in a row.
    Dots RowPitch() const { return (76 * CellPitch + 44) / 88; }
    Extent Size() const;
};

void DrawMaxiCode(CDC& dc, const MaxiCodePicture& picture);
MetaFile CreateMaxiCodeMetaFile(HDC reference, const MaxiCodePicture& picture);
EnhMetaFile CreateMaxiCodeEnhMetaFile(HDC reference, const MaxiCodePicture& picture);

}  // namespace glyphor
