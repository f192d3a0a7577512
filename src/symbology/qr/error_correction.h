#pragma once

#include <cstdint>
#include <span>

#include "symbology/qr/version.h"

namespace glyphor::qr {

// Fills `out`, which has the version's total of codewords, with the data and their check codewords in the order in
// which they are placed.
void AddErrorCorrection(std::span<const uint8_t> data, Model model, const Capacity& capacity, std::span<uint8_t> out);

}  // namespace glyphor::qr
