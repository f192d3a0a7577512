#pragma once

#include <bit>
#include <cstdint>

namespace glyphor {

// `data` followed by its BCH check bits: the remainder of the division by `generator`.
constexpr uint32_t BchCode(uint32_t data, uint32_t generator) {
    const auto generatorWidth = std::bit_width(generator);
    const uint32_t shifted = data << (generatorWidth - 1);
    uint32_t remainder = shifted;
    while (std::bit_width(remainder) >= generatorWidth) {
        remainder ^= generator << (std::bit_width(remainder) - generatorWidth);
    }
    return shifted | remainder;
}

// The format and the version information of ISO/IEC 18004, which Tezra has too.
constexpr uint32_t kFormatGenerator = 0x537;
constexpr uint32_t kFormatMask = 0x5412;
constexpr uint32_t kVersionGenerator = 0x1F25;

}  // namespace glyphor
