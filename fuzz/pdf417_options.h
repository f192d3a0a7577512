#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor {

// Mostly in the range given, and now and then anything that a stored document may hold.
inline int ConsumeOption(FuzzedDataProvider& input, int low, int high) {
    const bool hostile = input.ConsumeIntegralInRange(0, 15) == 15;
    return hostile ? input.ConsumeIntegral<int16_t>() : input.ConsumeIntegralInRange(low, high);
}

inline Pdf417OptionWord ConsumeLayout(FuzzedDataProvider& input) {
    return {ConsumeOption(input, 0, 30), ConsumeOption(input, 0, 90), ConsumeOption(input, 0, 128),
            ConsumeOption(input, 1, 10)};
}

}  // namespace glyphor
