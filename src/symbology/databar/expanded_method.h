#pragma once

#include <optional>
#include <string_view>

#include "symbology/common/bit_writer.h"
#include "symbology/databar/gtin.h"

namespace glyphor::databar {

// Data divided into the GTIN with which they begin, if they do, and the element strings behind it.
struct ExpandedInput {
    explicit ExpandedInput(std::string_view data);

    std::string_view whole;
    std::optional<Gtin> gtin;
    std::string_view rest;
};

// What an encodation method leaves to be done.
struct MethodRemainder {
    int lengthBitsAt = 0;  // the place of the two bits that tell the symbol's size; 0 for a method of fixed length
    std::string_view generalPurpose;
};

// Chooses the encodation method of ISO/IEC 24724 by the fields with which the data begin, and writes its method field
// and the fields that it compresses. The length bits are left 0.
MethodRemainder PutEncodationMethod(const ExpandedInput& input, BitWriter& bits);

}  // namespace glyphor::databar
