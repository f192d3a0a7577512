#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The structured carrier message of modes 2 and 3.

namespace glyphor::maxicode {

constexpr int kPrimaryCodewords = 10;
constexpr int kNumericPostalMode = 2;
constexpr int kAlphanumericPostalMode = 3;

constexpr bool HasPrimaryFields(int mode) {
    return mode == kNumericPostalMode || mode == kAlphanumericPostalMode;
}

struct PrimaryFields {
    std::string_view postalCode;
    std::string_view country;
    std::string_view serviceClass;
    size_t length = 0;  // of the three in the input, with their commas
    bool runTogether = false;
};

// A field ends at a comma or when it is full; a comma right behind a full field belongs to it. The fields have run
// together when a full one has no comma behind it and the next one meets a comma before it is full: the first was
// longer than its room, and the rest has slid into the next fields.
PrimaryFields ReadPrimaryFields(std::string_view input);

using PrimaryCodewords = std::array<uint8_t, kPrimaryCodewords>;

// Nothing if the fields have run together, or if a field holds a character that it cannot carry.
std::optional<PrimaryCodewords> MakeMaxiCodePrimary(const PrimaryFields& fields, int mode);

}  // namespace glyphor::maxicode
