/*
 * Joins a packed PDF417 matrix and its row height to the common look, for drawing directly or
 * through a metafile.
 */
#pragma once

#include "symbology/common/symbol.h"
#include "symbology/drawing/look.h"

namespace glyphor {

struct Pdf417Picture : Look {
    PackedModuleMatrix matrix;
    int rowHeight = 1;  // in modules

    Extent Size() const;
};

void DrawPdf417(CDC& dc, const Pdf417Picture& picture);
MetaFile CreatePdf417MetaFile(HDC reference, const Pdf417Picture& picture);
EnhMetaFile CreatePdf417EnhMetaFile(HDC reference, const Pdf417Picture& picture);

}  // namespace glyphor
