#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "symbology/common/bit_writer.h"
#include "symbology/common/double_byte.h"

// The modes of QR Code (ISO/IEC 18004, and two of our own). Tezra has them too, except for Thai, but gives the
// alphanumeric values other meanings.

namespace glyphor {

// The mode of a segment, and the class of a character: the narrowest mode that holds it.
enum class SegmentMode : uint8_t {
    Numeric,
    Alphanumeric,
    Byte,
    Kanji,
    DoubleByte,         // a character of the Chinese or Korean code page in use
    KanjiOrDoubleByte,  // both at once: it joins either neighbour, and on its own is written as kanji
    Thai,
};

constexpr int kWideCharacterBits = 13;  // a double-byte character or a Thai phrase
constexpr int kSubsetBits = 4;          // tells the double-byte and Thai modes apart

constexpr bool IsTwoByteMode(SegmentMode mode) {
    return SegmentMode::Kanji <= mode && mode <= SegmentMode::KanjiOrDoubleByte;
}

// Byte if the two are not one character.
constexpr SegmentMode ClassifyPair(int codePage, uint8_t lead, uint8_t trail) {
    const bool kanji = IsShiftJisKanji(lead, trail);
    if (!IsCodePageCharacter(codePage, lead, trail)) return kanji ? SegmentMode::Kanji : SegmentMode::Byte;
    return kanji ? SegmentMode::KanjiOrDoubleByte : SegmentMode::DoubleByte;
}

// The narrowest mode that holds the characters of both.
constexpr SegmentMode CommonMode(SegmentMode a, SegmentMode b) {
    const SegmentMode narrow = std::min(a, b), wide = std::max(a, b);
    if (a == b || !IsTwoByteMode(wide)) return wide;
    return wide == SegmentMode::KanjiOrDoubleByte && IsTwoByteMode(narrow) ? narrow : SegmentMode::Byte;
}

// Which of a version's four count widths a mode takes: the modes after kanji count as kanji does.
constexpr size_t CountFieldOf(SegmentMode mode) {
    return size_t(std::min(mode, SegmentMode::Kanji));
}

// The bits of a segment of `length` bytes or alphanumeric values, apart from its mode and count indicators.
constexpr int PayloadBits(SegmentMode mode, int length) {
    if (mode == SegmentMode::Numeric) return DivideRoundingUp(10 * length, 3);
    if (mode == SegmentMode::Alphanumeric) return DivideRoundingUp(11 * length, 2);
    if (mode == SegmentMode::Byte) return 8 * length;
    const bool hasSubset = mode == SegmentMode::DoubleByte || mode == SegmentMode::Thai;
    return (hasSubset ? kSubsetBits : 0) + kWideCharacterBits * DivideRoundingUp(length, 2);
}

// The code page alone decides what the indicator 1101 stands for.
constexpr int SubsetOf(int codePage) {
    switch (codePage) {
        case kCodePageSimplifiedChinese: return 1;
        case kCodePageTraditionalChinese: return 2;
        case kCodePageKorean: return 3;
        default: return 4;  // Thai phrases
    }
}

constexpr void PutNumeric(BitWriter& out, std::string_view digits) {
    for (size_t i = 0; i < digits.size(); i += 3) {
        const std::string_view group = digits.substr(i, 3);
        out.Put(NumberOf(group), PayloadBits(SegmentMode::Numeric, int(group.size())));
    }
}

constexpr void PutKanji(BitWriter& out, std::string_view pairs) {
    for (size_t i = 0; i < pairs.size(); i += 2) out.Put(KanjiValue(pairs[i], pairs[i + 1]), kWideCharacterBits);
}

constexpr void PutDoubleByte(BitWriter& out, std::string_view pairs, int codePage) {
    for (size_t i = 0; i < pairs.size(); i += 2) {
        out.Put(CodePageValue(codePage, pairs[i], pairs[i + 1]), kWideCharacterBits);
    }
}

}  // namespace glyphor
