#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace glyphor {

// A growing list that needs no heap. What does not fit is dropped and reported by overflowed(), so an encoder
// can write first and ask once. Unused room is never initialised.
template <class T, size_t Capacity>
class FixedVector {
public:
    constexpr void push_back(const T& value) {
        if (size_ < Capacity) {
            items_[size_++] = value;
        } else {
            overflowed_ = true;
        }
    }

    template <class Range>
    constexpr void append(const Range& values) {
        for (const auto& value : values) push_back(value);
    }

    // Drops the items from `size` on, and with them any overflow.
    constexpr void truncate(size_t size) {
        if (size > size_) return;
        size_ = size;
        overflowed_ = false;
    }
    constexpr void clear() { truncate(0); }

    constexpr size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr bool overflowed() const { return overflowed_; }

    constexpr T* data() { return items_.data(); }
    constexpr const T* data() const { return items_.data(); }
    constexpr T* begin() { return data(); }
    constexpr const T* begin() const { return data(); }
    constexpr T* end() { return data() + size_; }
    constexpr const T* end() const { return data() + size_; }

    // Through a span, so that the checked builds test the index against the size.
    constexpr T& operator[](size_t index) { return std::span(data(), size_)[index]; }
    constexpr const T& operator[](size_t index) const { return std::span(data(), size_)[index]; }
    constexpr T& back() { return (*this)[size_ - 1]; }
    constexpr const T& back() const { return (*this)[size_ - 1]; }

private:
    std::array<T, Capacity> items_;
    size_t size_ = 0;
    bool overflowed_ = false;
};

}  // namespace glyphor
