/*
 * Holds a GTIN as thirteen digit characters and derives its number and printed text from them.
 */
#include "symbology/databar/gtin.h"

#include <algorithm>

#include "symbology/common/bytes.h"
#include "symbology/common/gs1_check_digit.h"

namespace glyphor::databar {

Gtin::Gtin(std::string_view digits) {
    digits_.fill('0');
    // Filled from the back, so the zeros stay in front: "123" becomes "0000000000123".
    std::copy_backward(digits.begin(), digits.end(), digits_.end());
}

int Gtin::Indicator() const {
    return DigitValue(digits_.front());
}

int64_t Gtin::Value() const {
    // Thirteen digits overflow 32 bits.
    int64_t value = 0;
    for (const char digit : digits_) value = value * 10 + DigitValue(digit);
    return value;
}

void Gtin::AppendText(HriText& text) const {
    text.append("(01)");
    text.append(Digits());
    text.push_back(Gs1CheckDigit(Digits()));
}

}  // namespace glyphor::databar
