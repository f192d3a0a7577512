#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "symbology/common/bytes.h"

namespace glyphor {

// Where an encoder puts its symbol, and where a renderer finds it. The layout depends on the symbology.
using SymbolBlock = std::span<uint8_t>;
using ConstSymbolBlock = std::span<const uint8_t>;

// Holds the largest thing the control makes: a series of sixteen Tezra symbols of 422 x 422 modules.
constexpr size_t kSymbolBlockSize = 358'704;

// The size of a symbol: for most symbologies its rows, and its width in modules or elements. Zero means no symbol.
struct SymbolSizeWord {
    static constexpr int kMaxHalf = INT16_MAX;  // hosts read either half as a signed 16-bit number

    int high = 0;
    int low = 0;

    constexpr explicit operator bool() const { return high != 0 || low != 0; }
    constexpr bool operator==(const SymbolSizeWord&) const = default;
};

// A view of a finished 2D symbol without its quiet zone. Rows run from the top and each starts on a new byte;
// the least significant bit is the leftmost module, 1 is dark, and the bits beyond the width are 0.
struct PackedModuleMatrix {
    ConstSymbolBlock bytes;
    int rows = 0;
    int columns = 0;

    static constexpr int RowBytes(int columns) { return DivideRoundingUp(columns, 8); }
    static constexpr size_t ByteCount(int rows, int columns) { return size_t(rows) * RowBytes(columns); }

    constexpr size_t ByteCount() const { return ByteCount(rows, columns); }
    constexpr bool IsDark(int row, int column) const {
        return bytes[row * RowBytes(columns) + column / 8] >> column % 8 & 1;
    }

    // The matrices of a series lie one after another.
    constexpr PackedModuleMatrix InSeries(int index) const {
        return {bytes.subspan(index * ByteCount()), rows, columns};
    }
};

// Which symbol of a structured-append series is meant. A symbol on its own is 1 of 1.
struct SeriesPosition {
    int index = 1;
    int total = 1;

    constexpr bool IsSeries() const { return total > 1; }
    constexpr bool IsValid(int maxTotal) const { return InRange(index, 1, total) && total <= maxTotal; }
};

}  // namespace glyphor
