#pragma once

#include <cstdint>

#include "symbology/common/fixed_vector.h"
#include "symbology/databar/rows.h"

namespace glyphor::databar {

// Each data character holds one word; the check character comes before them.
constexpr int kWordBits = 12;
constexpr int kMinDataWords = 3;
constexpr int kMaxDataWords = 21;
constexpr int kMaxSymbolCharacters = kMaxDataWords + 1;

using DataWords = FixedVector<uint16_t, kMaxDataWords>;

// Expanded and Expanded Stacked. `segmentsPerRow` is even; with kMaxSymbolCharacters the symbol has one row.
void WriteDataBarExpanded(const DataWords& words, int segmentsPerRow, BlockWriter& out);

}  // namespace glyphor::databar
