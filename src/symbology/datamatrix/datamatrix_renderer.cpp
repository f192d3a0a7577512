/*
 * Draws a Data Matrix picture on a device context or records it in a metafile, each time through a
 * temporary MatrixPicture made from the look and a single matrix.
 */
#include "symbology/datamatrix/datamatrix_renderer.h"

#include "symbology/drawing/matrix_drawing.h"

namespace glyphor {

void DrawDataMatrix(CDC& dc, const DataMatrixPicture& picture) {
    MatrixPicture(picture, {picture.matrix}).Draw(dc);
}

MetaFile CreateDataMatrixMetaFile(HDC reference, const DataMatrixPicture& picture) {
    return MatrixPicture(picture, {picture.matrix}).CreateMetaFile(reference);
}

EnhMetaFile CreateDataMatrixEnhMetaFile(HDC reference, const DataMatrixPicture& picture) {
    return MatrixPicture(picture, {picture.matrix}).CreateEnhMetaFile(reference);
}

}  // namespace glyphor
