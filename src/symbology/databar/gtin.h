#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "symbology/common/hri_text.h"

namespace glyphor::databar {

constexpr std::string_view kGtinIdentifier = "01";

// A Global Trade Item Number without its check digit, which no DataBar symbol stores.
class Gtin {
public:
    static constexpr size_t kLength = 13;

    // At most kLength digits; zeros are put before fewer.
    explicit Gtin(std::string_view digits);

    std::string_view Digits() const { return {digits_.data(), digits_.size()}; }
    int Indicator() const;
    int64_t Value() const;

    // "(01)", the digits and the check digit.
    void AppendText(HriText& text) const;

private:
    std::array<char, kLength> digits_;
};

}  // namespace glyphor::databar
