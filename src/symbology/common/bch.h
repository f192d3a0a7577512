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

}  // namespace glyphor
