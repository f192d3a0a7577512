#pragma once

#include <cstddef>
#include <string_view>

#include "symbology/common/bytes.h"

namespace glyphor {

// The modulo-10 check digit of a GTIN, as a character. The last digit weighs 3, the one before it 1, and so on.
constexpr char Gs1CheckDigit(std::string_view digits) {
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += DigitValue(digits[i]) * ((digits.size() - i) % 2 != 0 ? 3 : 1);
    return '0' + (10 - sum % 10) % 10;
}

}  // namespace glyphor
