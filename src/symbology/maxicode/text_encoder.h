#pragma once

#include <cstdint>
#include <string_view>

#include "symbology/common/fixed_vector.h"
#include "symbology/maxicode/module_sequence.h"

namespace glyphor::maxicode {

// Longer than any mode's data, so a message that overflows it shows as too long by its size.
using Codewords = FixedVector<uint8_t, kCodewordCount>;

// Appends the text's codewords, starting in code set A and ending in whichever set the text leads to.
void EncodeMaxiCodeText(std::string_view text, Codewords& out);

}  // namespace glyphor::maxicode
