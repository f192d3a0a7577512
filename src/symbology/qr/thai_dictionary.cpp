#include "symbology/qr/thai_dictionary.h"

#include <array>
#include <cstdint>

namespace glyphor::qr {
namespace {

constexpr std::string_view kUtf8Phrases[] = {
#include "symbology/qr/thai_phrases.inc"
};
static_assert(std::size(kUtf8Phrases) == kListedPhraseCount);

struct PhraseList {
    std::array<char, 15'562> text;
    std::array<uint16_t, kListedPhraseCount + 1> starts;

    constexpr std::string_view operator[](int number) const {
        return {&text[starts[number]], size_t(starts[number + 1] - starts[number])};
    }
};

// Unicode has the Thai letters in the order of TIS-620, with 0xA0 at U+0E00. In UTF-8 they take three bytes.
constexpr PhraseList kPhrases = [] {
    PhraseList list{};
    size_t length = 0, count = 0;
    for (const std::string_view utf8 : kUtf8Phrases) {
        for (size_t i = 0; i < utf8.size();) {
            const uint8_t lead = utf8[i];
            list.text[length++] = lead < 0x80 ? lead : 0xA0 + (utf8[i + 1] & 1) * 64 + (utf8[i + 2] & 63);
            i += lead < 0x80 ? 1 : 3;
        }
        list.starts[++count] = length;
    }
    return list;
}();
static_assert(kPhrases.starts.back() == kPhrases.text.size());

constexpr int16_t kNoPhrase = -1;
constexpr size_t kChainCount = 4096;

// A phrase of one character counts as if a zero followed.
constexpr size_t ChainOf(std::string_view text) {
    return (uint8_t(text[0]) * 91 + ByteAt(text, 1)) % kChainCount;
}

// Chains together the phrases that begin with the same two characters, the longest first.
struct PhraseIndex {
    std::array<int16_t, kChainCount> first;
    std::array<int16_t, kListedPhraseCount> next;
};

constexpr PhraseIndex kIndex = [] {
    PhraseIndex index{};
    index.first.fill(kNoPhrase);
    for (int number = 0; number < kListedPhraseCount; ++number) {
        int16_t& first = index.first[ChainOf(kPhrases[number])];
        index.next[number] = first;
        first = number;
    }
    return index;
}();

std::optional<Phrase> FirstInChain(std::string_view text) {
    for (int number = kIndex.first[ChainOf(text)]; number != kNoPhrase; number = kIndex.next[number]) {
        if (text.starts_with(kPhrases[number])) return Phrase{number, kPhrases[number].size()};
    }
    return std::nullopt;
}

std::optional<Phrase> DigitTripleOrLetterPair(std::string_view text) {
    const std::string_view three = text.substr(0, 3);
    if (three.size() == 3 && IsAllDigits(three)) return Phrase{kFirstDigitTriple + NumberOf(three), 3};
    if (!IsUpper(text[0]) || !IsUpper(ByteAt(text, 1))) return std::nullopt;
    return Phrase{kFirstLetterPair + (text[0] - 'A') * 26 + text[1] - 'A', 2};
}

}  // namespace

std::optional<Phrase> LongestPhrase(std::string_view text) {
    std::optional listed = FirstInChain(text);
    if (!listed) listed = FirstInChain(text.substr(0, 1));
    const std::optional counted = DigitTripleOrLetterPair(text);
    // Digits and capitals are always listed on their own. Of two equal phrases the listed one has the lower number.
    return counted && counted->length > listed->length ? counted : listed;
}

std::string_view ListedPhrase(int number) {
    return kPhrases[number];
}

}  // namespace glyphor::qr
