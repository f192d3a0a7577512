#pragma once

#include <array>
#include <cstdint>

#include "symbology/pdf417/codewords.h"

namespace glyphor::pdf417 {

// Modules in the order of a PackedModuleMatrix: the leftmost in bit 0, and 1 for dark.
using Pattern = uint32_t;

constexpr int kCodewordModules = 17;
constexpr int kAddressModules = 10;
constexpr int kAddressCount = 52;

// The decimal digits of `widths` are the widths of a bar, a space, a bar and so on, ending with a space.
constexpr Pattern PatternOf(int widths) {
    Pattern pattern = 0;
    for (; widths != 0; widths /= 100) {
        const int bar = widths / 10 % 10;
        const int space = widths % 10;
        pattern = pattern << (bar + space) | ((1u << bar) - 1);
    }
    return pattern;
}

constexpr Pattern kStartPattern = PatternOf(81111113);
constexpr Pattern kStopPattern = PatternOf(71131112);  // without the bar of one module that closes every row

using Cluster = std::array<Pattern, kCodewordValues>;

extern const std::array<Cluster, 3> kClusters;  // the clusters 0, 3 and 6, which the rows use in turn
extern const std::array<Pattern, kAddressCount> kSideAddressPatterns;
extern const std::array<Pattern, kAddressCount> kCentreAddressPatterns;

}  // namespace glyphor::pdf417
