#pragma once

#include <cstdint>

// The linear and DataBar symbols are lists of elements, one byte for each bar or space, ended by a 0 byte.

namespace glyphor {

constexpr uint8_t kEndOfElements = 0;
constexpr uint8_t kBarFlag = 0x80;
constexpr uint8_t kGapFlag = 0x40;  // keeps a gap of two modules between characters from counting as wide

constexpr uint8_t kNarrow = 1;
constexpr uint8_t kWide = 2;

constexpr bool IsBar(uint8_t element) {
    return (element & kBarFlag) != 0;
}

// In the symbologies with two widths, a wide element is as wide as the user's ratio says. In the others it is
// simply two modules.
constexpr bool IsWide(uint8_t element) {
    return (element & ~kBarFlag) == kWide;
}

constexpr int ModulesOf(uint8_t element) {
    return element & ~(kBarFlag | kGapFlag);
}

constexpr int WidthOf(uint8_t element, int moduleWidth, int wideWidth) {
    return IsWide(element) ? wideWidth : ModulesOf(element) * moduleWidth;
}

}  // namespace glyphor
