#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "symbology/common/bytes.h"

// The character sets of ISO/IEC 16022.

namespace glyphor::datamatrix {

constexpr bool IsExtended(uint8_t byte) {
    return byte >= 128;
}

constexpr bool IsEdifact(char byte) {
    return InRange(byte, ' ', '^');
}

// What a byte becomes in C40, Text or X12: values below 40, three of which make two codewords.
struct Values {
    uint8_t count = 0;  // 0 for a byte that the set lacks
    std::array<uint8_t, 4> items{};
};
using CharacterSet = ByteTable<Values>;

constexpr uint8_t kShift1 = 0;
constexpr uint8_t kShift2 = 1;
constexpr uint8_t kShift3 = 2;
constexpr uint8_t kUpperShiftValue = 30;  // in shift set 2

// C40 and Text differ only in their basic set and their shift set 3.
constexpr CharacterSet MakeShiftingSet(std::string_view basic, std::string_view shift3) {
    constexpr std::string_view kShift2Set = "!\"#$%&'()*+,-./:;<=>?@[\\]^_";
    CharacterSet set{};
    for (size_t i = 0; i < basic.size(); ++i) set[basic[i]] = {1, {uint8_t(kShift3 + 1 + i)}};
    for (uint8_t control = 0; control < ' '; ++control) set[control] = {2, {kShift1, control}};
    for (size_t i = 0; i < kShift2Set.size(); ++i) set[kShift2Set[i]] = {2, {kShift2, uint8_t(i)}};
    for (size_t i = 0; i < shift3.size(); ++i) set[shift3[i]] = {2, {kShift3, uint8_t(i)}};
    for (int byte = 0; byte < 128; ++byte) {
        const auto [count, items] = set[byte];
        set[byte + 128] = {uint8_t(count + 2), {kShift2, kUpperShiftValue, items[0], items[1]}};
    }
    return set;
}

inline constexpr CharacterSet kC40Set =
    MakeShiftingSet(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", "`abcdefghijklmnopqrstuvwxyz{|}~\x7F");

inline constexpr CharacterSet kTextSet =
    MakeShiftingSet(" 0123456789abcdefghijklmnopqrstuvwxyz", "`ABCDEFGHIJKLMNOPQRSTUVWXYZ{|}~\x7F");

inline constexpr CharacterSet kX12Set = [] {
    constexpr std::string_view kBytes = "\r*> 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    CharacterSet set{};
    for (size_t i = 0; i < kBytes.size(); ++i) set[kBytes[i]] = {1, {uint8_t(i)}};
    return set;
}();

constexpr bool IsX12(char byte) {
    return kX12Set[byte].count != 0;
}

}  // namespace glyphor::datamatrix
