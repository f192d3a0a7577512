#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "symbology/common/bytes.h"
#include "symbology/common/element.h"
#include "symbology/common/symbol.h"

namespace glyphor::linear {

// The widths of neighbouring elements, spelt with 'n' for narrow, 'w' for wide or a digit for so many modules.
template <size_t Count>
struct Pattern {
    constexpr Pattern(const char (&spelling)[Count + 1]) {
        for (size_t i = 0; i < Count; ++i) {
            widths[i] = spelling[i] == 'n' ? kNarrow : spelling[i] == 'w' ? kWide : DigitValue(spelling[i]);
        }
    }

    std::array<uint8_t, Count> widths{};
};

template <size_t Size>
Pattern(const char (&)[Size]) -> Pattern<Size - 1>;

// Writes an element list. Bars and spaces alternate and a bar comes first, so an encoder gives only widths.
class ElementWriter {
public:
    explicit ElementWriter(SymbolBlock out) : out_(out) {}

    void Put(uint8_t width) { PutWidths(std::array{width}); }

    template <size_t Count>
    void Put(const Pattern<Count>& pattern) {
        PutWidths(pattern.widths);
    }

    // Marks the bars and ends the list. False when the list did not fit.
    [[nodiscard]] bool Finish() {
        if (count_ >= out_.size()) return false;
        out_[count_] = kEndOfElements;
        const SymbolBlock list = out_.first(count_);
        for (size_t i = 0; i < list.size(); i += 2) list[i] |= kBarFlag;
        return true;
    }

    int Count() const { return int(count_); }

private:
    template <size_t Count>
    void PutWidths(const std::array<uint8_t, Count>& widths) {
        const size_t position = count_;
        count_ += Count;
        if (count_ <= out_.size()) std::memcpy(&out_[position], widths.data(), Count);
    }

    SymbolBlock out_;
    size_t count_ = 0;
};

}  // namespace glyphor::linear
