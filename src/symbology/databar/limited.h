#pragma once

#include <cstdint>

#include "symbology/databar/rows.h"

namespace glyphor::databar {

// Two characters hold no GTIN whose first digit is higher.
constexpr int kMaxLimitedIndicator = 1;

void WriteDataBarLimited(int64_t gtin, bool linkage, BlockWriter& out);

}  // namespace glyphor::databar
