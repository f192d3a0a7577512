#include "symbology/pdf417/error_correction.h"

#include <algorithm>
#include <array>

namespace glyphor::pdf417 {
namespace {

constexpr uint32_t kPrime = kCodewordValues;
constexpr int kOrder = kPrime - 1;
constexpr int kMaxEccCount = 512;

struct Gf929Tables {
    std::array<uint16_t, kOrder> power{};  // of 3
    std::array<uint16_t, kPrime> logarithm{};
};

constexpr Gf929Tables InitGf929Tables() {
    Gf929Tables tables;
    for (uint32_t exponent = 0, power = 1; exponent < kOrder; ++exponent, power = power * 3 % kPrime) {
        tables.power[exponent] = power;
        tables.logarithm[power] = exponent;
    }
    return tables;
}

constexpr Gf929Tables kField = InitGf929Tables();

// The coefficients of (x - 3)(x - 3^2)...(x - 3^k) after the leading 1. By the q-binomial theorem the one of
// x^(k-j) is the one before it times 3^j (1 - 3^(k-j+1)) / (3^j - 1), so they need no table.
void MakeGenerator(std::span<uint16_t> coefficients) {
    const size_t k = coefficients.size();
    uint32_t exponent = 0;
    for (size_t j = 1; j <= k; ++j) {
        const int numerator = kField.logarithm[kPrime + 1 - kField.power[k - j + 1]];
        const int denominator = kField.logarithm[kField.power[j] - 1];
        exponent += j + numerator + kOrder - denominator;
        coefficients[j - 1] = kField.power[exponent % kOrder];
    }
}

}  // namespace

void AddPdf417Ecc(Codewords& codewords, int count) {
    std::array<uint16_t, kMaxEccCount> generator;
    MakeGenerator(std::span(generator).first(count));

    // Long division. 512 products fit in 32 bits, so a term is reduced only when its turn comes.
    const size_t dataCount = codewords.size();
    std::array<uint32_t, kMaxCodewords> terms;
    std::fill_n(std::copy(codewords.begin(), codewords.end(), terms.begin()), count, 0);
    for (size_t i = 0; i < dataCount; ++i) {
        const uint32_t factor = kPrime - terms[i] % kPrime;
        for (int j = 0; j < count; ++j) terms[i + 1 + j] += factor * generator[j];
    }
    for (const uint32_t term : std::span(terms).subspan(dataCount, count)) {
        codewords.push_back((kPrime - term % kPrime) % kPrime);
    }
}

}  // namespace glyphor::pdf417
