#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The symbol characters of ISO/IEC 24724. Each interleaves two sets of elements, the odd and the even ones, and
// its value tells which combination of widths each set has.

namespace glyphor::databar {

template <size_t Count>
using Widths = std::array<uint8_t, Count>;

// What the combinations of a set of elements have in common.
struct WidthRule {
    int modules;
    int widest;
    bool needsNarrow = false;  // at least one element is one module wide
};

// Fills every second place of `widths`, from the first, with the combination of rank `value`; those that begin
// with narrower elements rank first.
void GetDataBarWidths(int value, WidthRule rule, std::span<uint8_t> widths);

struct CharacterGroup {
    int firstValue;
    int oddModules;
    int widestOdd;
    int oddCombinations;
    int evenCombinations;
};

enum class Elements { Odd, Even };

struct CharacterSet {
    std::span<const CharacterGroup> groups;
    int modules;
    Elements needNarrow;
    Elements varyFastest;  // from one value to the next
};

void MakeCharacter(int value, const CharacterSet& set, std::span<uint8_t> widths);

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
