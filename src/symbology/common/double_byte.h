#pragma once

#include <cstddef>
#include <string_view>

#include "symbology/common/bytes.h"

// The double-byte characters that the matrix codes can hold in 13 bits.

namespace glyphor {

constexpr int kCodePageThai = 874;
constexpr int kCodePageJapanese = 932;
constexpr int kCodePageSimplifiedChinese = 936;
constexpr int kCodePageKorean = 949;
constexpr int kCodePageTraditionalChinese = 950;

constexpr bool IsShiftJisKanji(uint8_t lead, uint8_t trail) {
    const bool leads = InRange(lead, 0x81, 0x9F) || InRange(lead, 0xE0, 0xEA) || (lead == 0xEB && trail <= 0xBF);
    return leads && InRange(trail, 0x40, 0xFC) && trail != 0x7F;
}

// A character of the Chinese or Korean code page named; false for every other page.
constexpr bool IsCodePageCharacter(int codePage, uint8_t lead, uint8_t trail) {
    const bool highTrail = InRange(trail, 0xA1, 0xFE);
    switch (codePage) {
        case kCodePageSimplifiedChinese: return highTrail && (InRange(lead, 0xA1, 0xAA) || InRange(lead, 0xB0, 0xFA));
        case kCodePageKorean:
            if (lead == 0xAB) return InRange(trail, 0xA1, 0xAE);
            return highTrail && (InRange(lead, 0xA1, 0xAA) || InRange(lead, 0xB0, 0xC8) || InRange(lead, 0xCA, 0xFD));
        case kCodePageTraditionalChinese:
            if (lead == 0xD7) return InRange(trail, 0x40, 0x5B);
            return (highTrail || InRange(trail, 0x40, 0x7E)) &&
                   (InRange(lead, 0xA1, 0xC6) || InRange(lead, 0xC9, 0xD6));
        default: return false;
    }
}

// Shift-JIS kanji count in every code page.
constexpr bool IsDoubleByteChar(int codePage, uint8_t lead, uint8_t trail) {
    return lead > 0x80 && (IsShiftJisKanji(lead, trail) || IsCodePageCharacter(codePage, lead, trail));
}

constexpr bool IsDoubleByteAt(int codePage, std::string_view text, size_t index) {
    return IsDoubleByteChar(codePage, text[index], ByteAt(text, index + 1));
}

// The 13-bit value of a pair that IsShiftJisKanji accepts (ISO/IEC 18004).
constexpr int KanjiValue(uint8_t lead, uint8_t trail) {
    return (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 0xC0 + trail - 0x40;
}

// The 13-bit value of a pair that IsCodePageCharacter accepts.
constexpr int CodePageValue(int codePage, uint8_t lead, uint8_t trail) {
    if (codePage == kCodePageSimplifiedChinese) return (lead - (lead < 0xB0 ? 0xA1 : 0xA6)) * 96 + trail - 0xA1;
    if (codePage == kCodePageKorean) {
        const int unusedBefore = lead >= 0xCA ? 550 : lead >= 0xB0 ? 456 : 0;
        return (lead - 0xA1) * 94 + trail - 0xA1 - unusedBefore;
    }
    return (lead - (lead < 0xC9 ? 0xA1 : 0xA3)) * 157 + (trail >= 0xA1 ? trail - 34 : trail) - 0x40;
}

}  // namespace glyphor
