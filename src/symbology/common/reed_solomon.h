#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace glyphor {

// A field of at most 256 elements, with the generator polynomials of its Reed-Solomon codes.
struct BinaryField;

extern const BinaryField kQrField;          // GF(256) modulo 0x11D, roots from 2^0 (ISO/IEC 18004); also Tezra's
extern const BinaryField kDataMatrixField;  // GF(256) modulo 0x12D, roots from 2^1 (ISO/IEC 16022)
extern const BinaryField kMaxiCodeField;    // GF(64) modulo 0x43, roots from 2^1 (ISO/IEC 16023)

// Computes the check codewords of blocks that all get the same number of them.
class ReedSolomon {
public:
    static constexpr int kMaxCheckCount = 68;

    // A polynomial's coefficients from the highest power down, eight to a word, the first in the low byte.
    using Row = std::array<uint64_t, (kMaxCheckCount + 7) / 8>;

    ReedSolomon(const BinaryField& field, int checkCount);

    // Writes the check codewords of the block `data` to `check`. Interleaved blocks give a stride: the block is
    // then every stride-th codeword of `data`, and its check codewords go to every stride-th place of `check`.
    void Compute(std::span<const uint8_t> data, std::span<uint8_t> check, size_t stride = 1) const;

private:
    template <int Words>
    Row Divide(std::span<const uint8_t> data, size_t stride) const;

    int checkCount_;
    // The generator times each value of a codeword's low and high four bits.
    std::array<Row, 16> timesLow_;
    std::array<Row, 16> timesHigh_;
};

}  // namespace glyphor
