/*
 * Draws a PDF417 matrix as stacked rows on a device context, and records the same drawing as a
 * metafile. Both recorders pass Size() as the extent and call DrawPdf417, so a recorded picture
 * matches a drawn one.
 */
#include "symbology/pdf417/pdf417_renderer.h"

#include "symbology/drawing/matrix_drawing.h"
#include "symbology/drawing/recording.h"

namespace glyphor {

Extent Pdf417Picture::Size() const {
    return PictureOf({matrix.columns, Dots{matrix.rows} * rowHeight}).Turned(Rotate);
}

void DrawPdf417(CDC& dc, const Pdf417Picture& picture) {
    if (picture.CellPitch == 0) return;
    FillBackground(dc, picture, picture.Size());
    // Half the adjustment, rounded away from zero: 3 gives 2, -3 gives -2, and 0 stays 0.
    const Dots halfAdjustment = (picture.CellAdjust + (picture.CellAdjust > 0 ? 1 : -1)) / 2;
    FillStackedRows(Ink(dc, picture.Foreground(), picture.Size()), picture, picture.matrix,
                    {picture.Margin(), picture.Margin(), picture.rowHeight * picture.CellPitch, halfAdjustment});
}

MetaFile CreatePdf417MetaFile(HDC reference, const Pdf417Picture& picture) {
    return RecordMetaFile(reference, picture.Size(), [&](CDC& dc) { DrawPdf417(dc, picture); });
}

EnhMetaFile CreatePdf417EnhMetaFile(HDC reference, const Pdf417Picture& picture) {
    return RecordEnhMetaFile(reference, picture.Size(), picture.CellUnit, [&](CDC& dc) { DrawPdf417(dc, picture); });
}

}  // namespace glyphor
