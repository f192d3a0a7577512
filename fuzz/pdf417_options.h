/*
 * Draws the four layout options in the order the PDF417 seeds write them.
 */
#pragma once

#include "options.h"
#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor {

inline Pdf417OptionWord LayoutOption(FuzzedDataProvider& input) {
    return {Option(input, 0, 30), Option(input, 0, 90), Option(input, 0, 128), Option(input, 1, 10)};
}

}  // namespace glyphor
