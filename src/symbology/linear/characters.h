#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>

#include "symbology/common/fixed_vector.h"
#include "symbology/linear/encoders.h"

// What several symbologies do with their characters: check them, turn them into values, and write them.

namespace glyphor::linear {

constexpr size_t kMaxRatioLength = 120;   // bytes of data in the symbologies of narrow and wide elements
constexpr size_t kMaxModuleLength = 250;  // in Code 93 and Code 128
constexpr int kMaxCharacterGap = 10;

// The data characters of Code 39 and Code 93, in the order of their values.
constexpr std::string_view kAlphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// A symbol's characters, each as its index in the table of patterns.
using Values = FixedVector<uint8_t, kMaxModuleLength + 8>;

inline Status CheckLimits(const Request& request, int maxCheckDigits) {
    if (!InRange(request.options.checkDigits, 0, maxCheckDigits)) return Status::BadOption;
    return request.data.size() > kMaxRatioLength ? Status::TooLong : Status::Ok;
}

inline Status CheckDigitData(const Request& request, int maxCheckDigits) {
    const Status status = CheckLimits(request, maxCheckDigits);
    return status == Status::Ok && !IsAllDigits(request.data) ? Status::BadData : status;
}

// Appends the index of `c` in `alphabet`. False when it is not there.
[[nodiscard]] inline bool AppendValue(char c, std::string_view alphabet, Values& values) {
    const size_t value = alphabet.find(c);
    if (value == std::string_view::npos) return false;
    values.push_back(uint8_t(value));
    return true;
}

// The same for each character of `data`, taking lower case for upper case.
[[nodiscard]] inline bool AppendValues(std::string_view data, std::string_view alphabet, Values& values) {
    return std::ranges::all_of(data, [&](char c) { return AppendValue(ToUpper(c), alphabet, values); });
}

inline int SumOf(std::span<const uint8_t> values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// What brings `sum` up to a multiple of `modulus`.
constexpr int Complement(int sum, int modulus) {
    return (modulus - sum % modulus) % modulus;
}

// Appends a check character whose weights run from 1 to `maxWeight` again and again, from the right.
inline void AppendWeightedCheck(Values& values, int maxWeight, int modulus) {
    int sum = 0;
    for (size_t i = 0; i < values.size(); ++i) sum += values[values.size() - 1 - i] * (int(i) % maxWeight + 1);
    values.push_back(sum % modulus);
}

// Writes the characters of a discrete symbology, whose patterns begin and end with a bar.
template <class Patterns>
void PutWithGaps(const Values& values, const Patterns& patterns, int gapModules, ElementWriter& elements) {
    for (const uint8_t value : values) {
        if (elements.Count() > 0) elements.Put(gapModules < 2 ? kNarrow : kGapFlag | gapModules);
        elements.Put(patterns[value]);
    }
}

}  // namespace glyphor::linear
