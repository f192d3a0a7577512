#pragma once

#include <cstdint>
#include <string_view>

#include "symbology/common/fixed_vector.h"
#include "symbology/datamatrix/sizes.h"

namespace glyphor::datamatrix {

using Codewords = FixedVector<uint8_t, kMaxCodewords>;

// Appends the codewords of at most kMaxDataBytes. How a mode ends depends on the room left in the symbol, so the
// codewords are right only for the first of `sizes` that holds them.
void EncodeDataMatrixData(std::string_view data, Sizes sizes, Codewords& out);

}  // namespace glyphor::datamatrix
