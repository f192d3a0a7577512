#pragma once

#include <string_view>

#include "symbology/pdf417/codewords.h"
#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor::pdf417 {

// Appends the codewords of a CC-A, CC-B or CC-C (ISO/IEC 24723), padded so that they fill the smallest size that
// holds the element string. The padding of a CC-C depends on its error-correction level, so that is chosen here.
Status EncodeCompositeData(std::string_view elementString, const Pdf417Options& options, Codewords& out, int& eccLevel);

}  // namespace glyphor::pdf417
