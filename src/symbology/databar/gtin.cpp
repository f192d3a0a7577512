#include "symbology/databar/gtin.h"

#include <algorithm>

#include "symbology/common/bytes.h"

namespace glyphor::databar {

Gtin::Gtin(std::string_view digits) {
    digits_.fill('0');
    std::copy_backward(digits.begin(), digits.end(), digits_.end());
}

int Gtin::Indicator() const {
    return DigitValue(digits_.front());
}

int64_t Gtin::Value() const {
    int64_t value = 0;
    for (const char digit : digits_) value = value * 10 + DigitValue(digit);
    return value;
}

void Gtin::AppendText(HriText& text) const {
    int sum = 0;
    for (size_t i = 0; i < kLength; ++i) sum += DigitValue(digits_[i]) * (i % 2 == 0 ? 3 : 1);
    text.append("(01)");
    text.append(Digits());
    text.push_back('0' + (10 - sum % 10) % 10);
}

}  // namespace glyphor::databar
