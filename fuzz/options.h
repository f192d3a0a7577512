#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace glyphor {

// Mostly a value in the option's range; now and then anything that a stored document can hold.
inline int Option(FuzzedDataProvider& input, int low, int high) {
    const bool hostile = input.ConsumeIntegralInRange(0, 15) == 15;
    return hostile ? input.ConsumeIntegral<int16_t>() : input.ConsumeIntegralInRange(low, high);
}

}  // namespace glyphor
