#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace glyphor::test {

// Thai text and its punctuation in code page 874: TIS-620 and, below it, what Windows adds.
inline std::string InCodePage874(std::u16string_view text) {
    constexpr std::pair<char16_t, char> kPunctuation[] = {
        {u'\u20AC', '\x80'}, {u'\u2026', '\x85'}, {u'\u2018', '\x91'}, {u'\u2019', '\x92'}, {u'\u201C', '\x93'},
        {u'\u201D', '\x94'}, {u'\u2022', '\x95'}, {u'\u2013', '\x96'}, {u'\u2014', '\x97'}, {u'\u00A0', '\xA0'},
    };
    std::string bytes;
    for (const char16_t c : text) {
        const auto* mark = std::ranges::find(kPunctuation, c, &std::pair<char16_t, char>::first);
        bytes += mark != std::end(kPunctuation) ? mark->second : char(c >= u'\u0E01' ? c - u'\u0E01' + 0xA1 : c);
    }
    return bytes;
}

}  // namespace glyphor::test
