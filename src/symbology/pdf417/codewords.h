#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "symbology/common/fixed_vector.h"

namespace glyphor::pdf417 {

using Codeword = uint16_t;

constexpr int kCodewordValues = 929;
constexpr int kMaxCodewords = 928;  // in one symbol, error correction included

using Codewords = FixedVector<Codeword, kMaxCodewords>;

// The codewords from 900 up are no data.
constexpr int kDataValues = 900;
constexpr Codeword kTextLatch = 900;
constexpr Codeword kPad = kTextLatch;
constexpr Codeword kByteLatch = 901;
constexpr Codeword kNumericLatch = 902;
constexpr Codeword kByteShift = 913;
constexpr Codeword kCompositeFlag = 920;
constexpr Codeword kMacroTerminator = 922;
constexpr Codeword kWholeGroupsByteLatch = 924;
constexpr Codeword kMacroBlock = 928;

// A number too large for an integer, kept as the codewords that are its digits in `Base`.
template <unsigned Base>
class LongNumber {
public:
    explicit LongNumber(size_t codewordCount) : count_(codewordCount) {}

    // Neither argument may be above 2^48.
    void MultiplyAndAdd(uint64_t factor, uint64_t addend) {
        for (size_t i = count_; i-- > 0; addend /= Base) {
            addend += digits_[i] * factor;
            digits_[i] = addend % Base;
        }
    }

    // The most significant first.
    std::span<const Codeword> Digits() const { return std::span(digits_).first(count_); }

private:
    std::array<Codeword, 15> digits_{};
    size_t count_;
};

}  // namespace glyphor::pdf417
