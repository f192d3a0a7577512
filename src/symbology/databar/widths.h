#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// ISO/IEC 24724 numbers the ways in which a set of elements can share a number of modules.

namespace glyphor::databar {

template <size_t Count>
using Widths = std::array<uint8_t, Count>;

// What the combinations of one set of elements have in common.
struct WidthRule {
    static constexpr int kMaxElements = 7;
    static constexpr int kMaxModules = 19;
    static constexpr int kMaxWidest = 8;

    // The rule for the elements that follow one of `width` modules.
    constexpr WidthRule After(int width) const { return {modules - width, widest, needsNarrow && width > 1}; }

    int modules;
    int widest;
    bool needsNarrow = false;  // at least one element is one module wide
};

// [widest][elements][modules]: in how many ways that many elements can span that many modules.
inline constexpr auto kCombinations = [] {
    using ByModules = std::array<uint16_t, WidthRule::kMaxModules + 1>;
    std::array<std::array<ByModules, WidthRule::kMaxElements>, WidthRule::kMaxWidest + 1> counts{};
    for (int widest = 0; widest <= WidthRule::kMaxWidest; ++widest) {
        auto& ways = counts[widest];
        ways[0][0] = 1;
        for (int elements = 1; elements < WidthRule::kMaxElements; ++elements) {
            for (int modules = elements; modules <= WidthRule::kMaxModules; ++modules) {
                for (int first = 1; first <= std::min(widest, modules); ++first) {
                    ways[elements][modules] += ways[elements - 1][modules - first];
                }
            }
        }
    }
    return counts;
}();

constexpr int CountCombinations(int elements, WidthRule rule) {
    const int all = kCombinations[rule.widest][elements][rule.modules];
    if (!rule.needsNarrow) return all;
    // A combination without a narrow element is any combination with a module added to each element.
    return all - kCombinations[rule.widest - 1][elements][rule.modules - elements];
}

// The combination with the number `value`. Those that begin with narrower elements come first.
template <size_t Count>
constexpr Widths<Count> GetDataBarWidths(int value, WidthRule rule) {
    Widths<Count> widths{};
    for (size_t i = 0; i + 1 < Count; ++i) {
        const auto beginningWith = [&](int width) { return CountCombinations(Count - 1 - i, rule.After(width)); };
        int width = 1;
        while (value >= beginningWith(width)) value -= beginningWith(width++);
        widths[i] = width;
        rule = rule.After(width);
    }
    widths.back() = rule.modules;
    return widths;
}

}  // namespace glyphor::databar
