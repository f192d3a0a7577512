#pragma once

// What text stands for, worked out from the reference rather than from the encoders: the characters of a code page,
// and the "@" escapes that QR Code and Tezra read in them. A fuzzer compares a reader's bytes with this.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphor::fuzz {

constexpr bool Within(uint8_t byte, uint8_t low, uint8_t high) {
    return byte >= low && byte <= high;
}

constexpr int kBytesOnly = -100;  // no code page: every byte stands alone

// Two bytes that make one character: a Shift JIS kanji under every code page, unless the first byte is a character of
// code page 874 (its punctuation and its letters), and besides it the characters of the Chinese and Korean pages.
constexpr bool IsPair(int codePage, uint8_t lead, uint8_t trail) {
    if (codePage == kBytesOnly) return false;
    const bool thai = codePage == 874 && (lead == 0x85 || Within(lead, 0x91, 0x97) || lead >= 0xA0);
    const bool kanjiLead = Within(lead, 0x81, 0x9F) || Within(lead, 0xE0, 0xEA) || (lead == 0xEB && trail <= 0xBF);
    if (kanjiLead && !thai && Within(trail, 0x40, 0xFC) && trail != 0x7F) return true;
    const bool highTrail = Within(trail, 0xA1, 0xFE);
    switch (codePage) {
        case 936: return highTrail && (Within(lead, 0xA1, 0xAA) || Within(lead, 0xB0, 0xFA));
        case 949:
            if (lead == 0xAB) return Within(trail, 0xA1, 0xAE);
            return highTrail && (Within(lead, 0xA1, 0xAA) || Within(lead, 0xB0, 0xC8) || Within(lead, 0xCA, 0xFD));
        case 950:
            if (lead == 0xD7) return Within(trail, 0x40, 0x5B);
            return (highTrail || Within(trail, 0x40, 0x7E)) && (Within(lead, 0xA1, 0xC6) || Within(lead, 0xC9, 0xD6));
        default: return false;
    }
}

enum class Escapes {
    None,
    Fnc1,   // QR Code: "@1" is FNC1
    Every,  // Tezra: "@1" is FNC1 and "@x" is x; an "@" at the very end is itself
};

// A piece of the data that stands for `meaning`. A series may divide a unit only where `divisible` says so.
struct TextUnit {
    size_t start, end;
    std::string meaning;
    bool divisible;
    bool character = true;  // false for the rest of a pair that an escape begins
};

// Escapes start only at a character of their own, never at the second byte of a pair.
inline std::vector<TextUnit> SplitIntoUnits(std::string_view data, int codePage, Escapes escapes, bool pairsDivisible) {
    std::vector<TextUnit> units;
    for (size_t at = 0; at < data.size();) {
        const auto byte = [&](size_t i) { return i < data.size() ? uint8_t(data[i]) : uint8_t(0); };
        const bool escape = escapes != Escapes::None && data[at] == '@' && at + 1 < data.size() &&
                            (escapes == Escapes::Every || data[at + 1] == '1');
        if (escape) {
            // The escaped byte goes with the "@"; the rest of a pair that it begins is a unit of its own.
            units.push_back({at, at + 2, data[at + 1] == '1' ? "\x1D" : std::string(data.substr(at + 1, 1)), false});
            if (IsPair(codePage, byte(at + 1), byte(at + 2))) {
                units.push_back({at + 2, at + 3, std::string(data.substr(at + 2, 1)), true, false});
            }
            at = units.back().end;
        } else {
            const size_t length = at + 1 < data.size() && IsPair(codePage, byte(at), byte(at + 1)) ? 2 : 1;
            units.push_back({at, at + length, std::string(data.substr(at, length)), pairsDivisible});
            at += length;
        }
    }
    return units;
}

inline std::string MeaningOf(const std::vector<TextUnit>& units) {
    std::string meaning;
    for (const TextUnit& unit : units) meaning += unit.meaning;
    return meaning;
}

// What data[start, end) stand for, or nothing when a bound divides a unit that may not be divided. A divided unit
// keeps its bytes, and each side has its own.
inline std::optional<std::string> MeaningOf(const std::vector<TextUnit>& units, size_t start, size_t end) {
    std::string meaning;
    for (const TextUnit& unit : units) {
        const bool cut = (start > unit.start && start < unit.end) || (end > unit.start && end < unit.end);
        if (cut && !unit.divisible) return std::nullopt;
        const size_t from = std::max(start, unit.start), to = std::min(end, unit.end);
        if (from >= to) continue;
        meaning +=
            unit.start == from && unit.end == to ? unit.meaning : unit.meaning.substr(from - unit.start, to - from);
    }
    return meaning;
}

}  // namespace glyphor::fuzz
