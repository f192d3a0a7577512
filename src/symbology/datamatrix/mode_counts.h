#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "symbology/datamatrix/character_sets.h"

// The rules of the look-ahead: what each mode would spend on the coming bytes, and when one of them has won.

namespace glyphor::datamatrix {

enum class Mode { Ascii, C40, Text, Base256, X12, Edifact };
constexpr int kModeCount = 6;

// A count for each mode, in twelfths of a codeword.
using Counts = std::array<int, kModeCount>;
constexpr int kCodeword = 12;

constexpr Counts StartCounts(Mode current, char firstByte) {
    constexpr int kRuledOut = 3000 * kCodeword;
    Counts counts = current == Mode::Ascii ? Counts{0, 12, 12, 15, 12, 12} : Counts{12, 24, 24, 27, 24, 24};
    counts[int(current)] = 0;
    if (!IsX12(firstByte)) counts[int(Mode::X12)] = kRuledOut;
    if (!IsEdifact(firstByte)) counts[int(Mode::Edifact)] = kRuledOut;
    return counts;
}

constexpr Counts CostOf(char byte) {
    if (IsExtended(byte)) return {24, 32, 32, 12, 52, 51};
    return {
        IsDigit(byte) ? 6 : 12, 8 * kC40Set[byte].count,  8 * kTextSet[byte].count, 12,
        IsX12(byte) ? 8 : 40,   IsEdifact(byte) ? 9 : 39,
    };
}

inline constexpr auto kCosts = [] {
    ByteTable<Counts> costs{};
    for (int byte = 0; byte < 256; ++byte) costs[byte] = CostOf(char(byte));
    return costs;
}();

// Half a codeword while a digit waits for a second one to share it, else 0.
constexpr int UnpairedDigit(const Counts& counts) {
    return counts[int(Mode::Ascii)] % kCodeword;
}

constexpr void Add(Counts& counts, const Counts& costs) {
#pragma GCC unroll 6
    for (int mode = 0; mode < kModeCount; ++mode) counts[mode] += costs[mode];
}

constexpr void Count(Counts& counts, char byte) {
    counts[int(Mode::Ascii)] += UnpairedDigit(counts) * !IsDigit(byte);
    Add(counts, kCosts[byte]);
}

// The mode that is a codeword ahead of the others, if there is one. C40 need not beat X12.
[[gnu::always_inline]] constexpr std::optional<Mode> ClearWinner(const Counts& counts) {
    using std::min;
    const auto [ascii, c40, text, base256, x12, edifact] = counts;
    const int packed = min(min(c40, text), min(x12, edifact));
    const int bytewise = min(ascii, base256);
    if (ascii + kCodeword <= min(packed, base256)) return Mode::Ascii;
    if (base256 + kCodeword < packed && base256 + kCodeword <= ascii) return Mode::Base256;
    if (edifact + kCodeword < min(min(c40, text), min(x12, bytewise))) return Mode::Edifact;
    if (text + kCodeword < min(min(x12, edifact), min(c40, bytewise))) return Mode::Text;
    if (x12 + kCodeword < min(min(c40, text), min(edifact, bytewise))) return Mode::X12;
    if (c40 + kCodeword < min(text, min(edifact, bytewise))) return Mode::C40;
    return std::nullopt;
}

// Once the data have ended, the mode with the fewest whole codewords.
constexpr Mode FinalWinner(const Counts& counts) {
    const auto codewords = [&](Mode mode) { return DivideRoundingUp(counts[int(mode)], kCodeword); };
    constexpr std::array kByPreference = {Mode::Ascii, Mode::Base256, Mode::Edifact, Mode::Text, Mode::X12, Mode::C40};
    return std::ranges::min(kByPreference, {}, codewords);
}

}  // namespace glyphor::datamatrix
