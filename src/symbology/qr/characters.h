#pragma once

#include <string_view>

#include "symbology/common/double_byte.h"
#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"
#include "symbology/qr/thai_dictionary.h"

namespace glyphor::qr {

// Some Thai letters are also lead bytes of Shift-JIS kanji; in their own code page they are letters.
constexpr bool IsTwoByteCharAt(int codePage, std::string_view text, size_t index) {
    return !(codePage == kCodePageThai && IsThaiChar(text[index])) && IsDoubleByteAt(codePage, text, index);
}

// The class of the character that starts at `index`.
constexpr Mode ClassifyChar(std::string_view text, size_t index, const Options& options) {
    const uint8_t first = text[index];
    if (IsDigit(first)) return Mode::Numeric;
    if (first == '%' && options.percentIsByte) return Mode::Byte;
    if (first < 0x80) return kAlphanumericValues[first] >= 0 ? Mode::Alphanumeric : Mode::Byte;
    if (options.codePage == kCodePageThai && IsThaiChar(first)) return options.HasThaiMode() ? Mode::Thai : Mode::Byte;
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
