#pragma once

#include <cstdint>

#include "symbology/databar/databar_encoder.h"
#include "symbology/databar/rows.h"

namespace glyphor::databar {

// Omnidirectional, Truncated, Stacked and Stacked Omnidirectional: the same four characters in one row or in two.
void WriteDataBar14(int64_t gtin, const DataBarOptions& options, BlockWriter& out);

}  // namespace glyphor::databar
