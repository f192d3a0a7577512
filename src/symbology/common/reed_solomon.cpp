/*
 * Computes Reed-Solomon check codewords as the remainder of a polynomial division, eight codewords
 * to a machine word. BinaryField supplies the arithmetic and the generator polynomials, built at
 * compile time. The ReedSolomon constructor turns one generator into two tables of multiples, and
 * Compute uses these in a Divide made for the number of words.
 */
#include "symbology/common/reed_solomon.h"

#include <bit>

#include "symbology/common/bytes.h"

namespace glyphor {

struct BinaryField {
    using Row = ReedSolomon::Row;

    // The field's size follows from the polynomial: 0x11D has 9 bits, so `bits` is 8 and
    // `reduction` is 0x1D.
    constexpr BinaryField(unsigned polynomial, int firstRootPower)
        : bits(int(std::bit_width(polynomial)) - 1), reduction(polynomial ^ 1u << bits) {
        std::array<uint8_t, ReedSolomon::kMaxCheckCount + 1> generator{1};
        uint8_t root = 1 << firstRootPower;
        for (int degree = 1; degree <= ReedSolomon::kMaxCheckCount; ++degree, root = Doubled(root)) {
            // Multiplies the generator by (x + root). Going downwards, generator[i - 1] still has
            // its old value when it is used.
            for (int i = degree; i > 0; --i) generator[i] ^= Product(generator[i - 1], root);
            for (int i = 0; i < degree; ++i) generators[degree][i / 8] |= uint64_t{generator[i + 1]} << i % 8 * 8;
        }
    }

    // Doubles eight elements at once.
    constexpr uint64_t Doubled(uint64_t elements) const {
        // Moves each element's top bit to the lowest bit of its byte. Taking these bits out before
        // the shift keeps them from spilling into the next element; the product then adds
        // `reduction` where one was set. In kQrField 0x80 becomes 0x1D.
        const uint64_t carries = elements >> (bits - 1) & 0x0101'0101'0101'0101;
        return (elements ^ carries << (bits - 1)) << 1 ^ carries * reduction;
    }

    constexpr uint8_t Product(uint8_t a, uint8_t b) const {
        uint8_t product = 0;
        for (; b != 0; b >>= 1, a = Doubled(a)) product ^= b & 1 ? a : 0;
        return product;
    }

    // Must stay ahead of `reduction`, whose initialiser reads it.
    int bits;
    unsigned reduction;
    std::array<Row, ReedSolomon::kMaxCheckCount + 1> generators{};  // by degree, without the leading 1
};

constinit const BinaryField kQrField(0x11D, 0);
constinit const BinaryField kDataMatrixField(0x12D, 1);
constinit const BinaryField kMaxiCodeField(0x43, 1);

ReedSolomon::ReedSolomon(const BinaryField& field, int checkCount) : checkCount_(checkCount) {
    for (int word = 0; word < DivideRoundingUp(checkCount, 8); ++word) {
        uint64_t multiple = field.generators[checkCount][word];
        for (auto* table : {&timesLow_, &timesHigh_}) {
            (*table)[0][word] = 0;
            // `multiple` carries on from one table to the next: the low table uses 1, 2, 4 and 8
            // times the generator, the high one 16 to 128 times. Other entries are sums, such as 5
            // = 4 + 1.
            for (int bit = 1; bit < 16; bit *= 2, multiple = field.Doubled(multiple)) {
                for (int rest = 0; rest < bit; ++rest) (*table)[bit + rest][word] = (*table)[rest][word] ^ multiple;
            }
        }
    }
}

// A shift register of `Words` words; knowing their number keeps them in the processor's registers.
template <int Words>
ReedSolomon::Row ReedSolomon::Divide(std::span<const uint8_t> data, size_t stride) const {
    // The extra word stays 0 and is what the last word shifts in.
    std::array<uint64_t, Words + 1> remainder{};
    for (size_t i = 0; i < data.size(); i += stride) {
        // The low byte of word 0 holds the highest coefficient, the next to be cancelled.
        const uint8_t factor = data[i] ^ uint8_t(remainder[0]);
        const Row& low = timesLow_[factor % 16];
        const Row& high = timesHigh_[factor / 16];
#pragma GCC unroll 9
        for (int word = 0; word < Words; ++word) {
            remainder[word] = (remainder[word] >> 8 | remainder[word + 1] << 56) ^ low[word] ^ high[word];
        }
    }
    Row row;
    std::copy_n(remainder.begin(), Words, row.begin());
    return row;
}

void ReedSolomon::Compute(std::span<const uint8_t> data, std::span<uint8_t> check, size_t stride) const {
    static constexpr std::array kDividers = {
        &ReedSolomon::Divide<1>, &ReedSolomon::Divide<2>, &ReedSolomon::Divide<3>,
        &ReedSolomon::Divide<4>, &ReedSolomon::Divide<5>, &ReedSolomon::Divide<6>,
        &ReedSolomon::Divide<7>, &ReedSolomon::Divide<8>, &ReedSolomon::Divide<9>,
    };
    // `checkCount_` must be from 1 to 68. Ten check codewords take Divide<2>; the six spare bytes
    // stay 0, because the generator's are 0.
    const Row remainder = (this->*kDividers[(checkCount_ - 1) / 8])(data, stride);
    for (int i = 0; i < checkCount_; ++i) check[i * stride] = uint8_t(remainder[i / 8] >> i % 8 * 8);
}

}  // namespace glyphor
