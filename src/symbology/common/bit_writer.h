#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace glyphor {

// Writes fields into bytes, most significant bit first. Bits beyond the buffer are counted but not stored.
class BitWriter {
public:
    explicit constexpr BitWriter(std::span<uint8_t> out) : out_(out) {}

    // `value` must fit in `width` bits, and `width` is at most 56.
    constexpr void Put(uint64_t value, int width) {
        pending_ = pending_ << width | value;
        for (pendingBits_ += width; pendingBits_ >= 8; ++bytes_) {
            pendingBits_ -= 8;
            if (bytes_ < out_.size()) out_[bytes_] = uint8_t(pending_ >> pendingBits_);
        }
    }

    constexpr int BitCount() const { return int(bytes_) * 8 + pendingBits_; }

    // Completes the last byte with zero bits; until then that byte is not in the buffer. Returns the byte count.
    constexpr size_t Finish() {
        if (pendingBits_ > 0) Put(0, 8 - pendingBits_);
        return bytes_;
    }

private:
    std::span<uint8_t> out_;
    size_t bytes_ = 0;
    uint64_t pending_ = 0;
    int pendingBits_ = 0;
};

// Reads back a field of 1 to 56 bits that a BitWriter wrote at bit `position`.
constexpr uint64_t ReadBits(std::span<const uint8_t> bytes, int position, int width) {
    const int end = position + width;
    uint64_t window = 0;
    for (int index = position / 8; index * 8 < end; ++index) window = window << 8 | bytes[index];
    return window >> (-end & 7) & ((uint64_t{1} << width) - 1);
}

}  // namespace glyphor
