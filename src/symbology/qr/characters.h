#pragma once

#include <string_view>

#include "symbology/common/double_byte.h"
#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"
#include "symbology/qr/thai_dictionary.h"

namespace glyphor::qr {

// The characters of code page 874 beyond ASCII: its Thai letters and digits, and the euro sign, the ellipsis, the
// quotes, the bullet, the dashes and the no-break space. Several are also lead bytes of Shift-JIS kanji.
constexpr bool IsThaiCodePageChar(uint8_t c) {
    return IsThaiChar(c) || c == 0x80 || c == 0x85 || InRange(c, 0x91, 0x97) || c == 0xA0;
}

// Code page 874 has no double-byte characters: there a character of its own stands alone.
constexpr bool IsTwoByteCharAt(int codePage, std::string_view text, size_t index) {
    return !(codePage == kCodePageThai && IsThaiCodePageChar(text[index])) && IsDoubleByteAt(codePage, text, index);
}

// The class of the character that starts at `index`.
constexpr Mode ClassifyChar(std::string_view text, size_t index, const Options& options) {
    const uint8_t first = text[index];
    if (IsDigit(first)) return Mode::Numeric;
    if (first == '%' && options.percentIsByte) return Mode::Byte;
    if (first < 0x80) return kAlphanumericValues[first] >= 0 ? Mode::Alphanumeric : Mode::Byte;
    if (options.codePage == kCodePageThai && IsThaiCodePageChar(first)) {
        return IsThaiChar(first) && options.HasThaiMode() ? Mode::Thai : Mode::Byte;
    }
    return ClassifyPair(options.codePage, first, ByteAt(text, index + 1));
}

// Takes the leading characters of one class off a text that is not empty.
constexpr QRSegment TakeRun(std::string_view& text, const Options& options) {
    const Mode mode = ClassifyChar(text, 0, options);
    const size_t step = IsTwoByteMode(mode) ? 2 : 1;
    size_t length = step;
    while (length < text.size() && ClassifyChar(text, length, options) == mode) length += step;
    const QRSegment run{mode, text.substr(0, length)};
    text.remove_prefix(length);
    return run;
}

}  // namespace glyphor::qr
