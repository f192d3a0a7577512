#pragma once

#include "symbology/drawing/matrix_drawing.h"

namespace glyphor {

// Draws a QR Code symbol or series. The size word holds the side of a symbol, or the extent of the whole series.
class CQRpict : public MatrixPicture {
public:
    CQRpict(const MatrixDrawRecord& record, ConstSymbolBlock matrices);
};

}  // namespace glyphor
