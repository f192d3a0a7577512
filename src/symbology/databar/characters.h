#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "symbology/databar/widths.h"

// The symbol characters of ISO/IEC 24724. Each interleaves two sets of elements, the odd and the even ones, and
// its value tells which combination of widths each set has.

namespace glyphor::databar {

struct CharacterGroup {
    int firstValue;
    int oddModules;
    int widestOdd;
    int oddCombinations;
    int evenCombinations;
};

enum class Elements { Odd, Even };

// A character's value taken apart.
struct CharacterParts {
    size_t group;
    int oddValue;
    int evenValue;
};

struct CharacterSet {
    constexpr CharacterParts Split(int value) const {
        size_t index = 0;
        for (const CharacterGroup& group : groups.subspan(1)) index += group.firstValue <= value ? 1 : 0;
        const CharacterGroup& group = groups[index];
        const int rank = value - group.firstValue;
        if (varyFastest == Elements::Odd) return {index, rank % group.oddCombinations, rank / group.oddCombinations};
        return {index, rank / group.evenCombinations, rank % group.evenCombinations};
    }

    constexpr WidthRule OddRule(size_t group) const {
        return {groups[group].oddModules, groups[group].widestOdd, needNarrow == Elements::Odd};
    }

    constexpr WidthRule EvenRule(size_t group) const {
        const WidthRule odd = OddRule(group);
        return {modules - odd.modules, 9 - odd.widest, !odd.needsNarrow};
    }

    std::span<const CharacterGroup> groups;
    int modules;
    Elements needNarrow;
    Elements varyFastest;  // from one value to the next
};

template <size_t Count>
Widths<2 * Count> Interleave(const Widths<Count>& odd, const Widths<Count>& even) {
    Widths<2 * Count> widths;
    for (size_t i = 0; i < Count; ++i) {
        widths[2 * i] = odd[i];
        widths[2 * i + 1] = even[i];
    }
    return widths;
}

template <size_t Count>
Widths<Count> MakeCharacter(int value, const CharacterSet& set) {
    const CharacterParts parts = set.Split(value);
    return Interleave(GetDataBarWidths<Count / 2>(parts.oddValue, set.OddRule(parts.group)),
                      GetDataBarWidths<Count / 2>(parts.evenValue, set.EvenRule(parts.group)));
}

// In every checksum, each element weighs three times the one before it.
template <int Modulus, size_t Count>
constexpr std::array<uint8_t, Count> kChecksumWeights = [] {
    std::array<uint8_t, Count> weights{1};
    for (size_t i = 1; i < Count; ++i) weights[i] = weights[i - 1] * 3 % Modulus;
    return weights;
}();

// The share of the checksum of a character that takes the weights of place `place`, from 0.
template <size_t Count>
int WeightedSum(const Widths<Count>& character, std::span<const uint8_t> weights, size_t place) {
    int sum = 0;
    for (size_t i = 0; i < Count; ++i) sum += character[i] * weights[place * Count + i];
    return sum;
}

}  // namespace glyphor::databar
