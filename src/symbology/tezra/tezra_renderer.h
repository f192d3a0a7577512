#pragma once

#include "symbology/drawing/matrix_drawing.h"

namespace glyphor {

// Each half of a Tezra size word holds the modules of one symbol and, from this bit up, the number of further
// symbols in that direction.
constexpr int kTezraCountShift = 11;

// Draws a Tezra symbol or series.
class CTezrapict : public MatrixPicture {
public:
    CTezrapict(const MatrixDrawRecord& record, ConstSymbolBlock matrices);
};

}  // namespace glyphor
