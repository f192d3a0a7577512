#pragma once

#include <optional>
#include <string_view>

#include "symbology/common/bytes.h"

// The phrases that the Thai mode writes in 13 bits each, in TIS-620: those of thai_phrases.inc, then "000" to "999",
// then "AA" to "ZZ". A reader needs the same list.

namespace glyphor::qr {

constexpr int kListedPhraseCount = 2750;
constexpr int kFirstDigitTriple = kListedPhraseCount;
constexpr int kFirstLetterPair = kFirstDigitTriple + 1000;

constexpr bool IsThaiChar(uint8_t c) {
    return InRange(c, 0xA1, 0xDA) || InRange(c, 0xDF, 0xFB);
}

// Each of these is a phrase on its own.
constexpr bool IsDictionaryChar(uint8_t c) {
    return InRange(c, ' ', '~') || IsThaiChar(c);
}

struct Phrase {
    int number;
    size_t length;
};

// The longest phrase that a text, which is not empty, begins with.
std::optional<Phrase> LongestPhrase(std::string_view text);

std::string_view ListedPhrase(int number);

}  // namespace glyphor::qr
