/*
 * Joins a look with a packed matrix, so that one picture can be drawn directly or turned into
 * either kind of metafile.
 */
#pragma once

#include "symbology/common/symbol.h"
#include "symbology/drawing/look.h"

namespace glyphor {

struct DataMatrixPicture : Look {
    PackedModuleMatrix matrix;
};

void DrawDataMatrix(CDC& dc, const DataMatrixPicture& picture);
MetaFile CreateDataMatrixMetaFile(HDC reference, const DataMatrixPicture& picture);
EnhMetaFile CreateDataMatrixEnhMetaFile(HDC reference, const DataMatrixPicture& picture);

}  // namespace glyphor
