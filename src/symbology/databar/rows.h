#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "symbology/common/fixed_vector.h"
#include "symbology/common/symbol.h"
#include "symbology/databar/databar_block.h"
#include "symbology/databar/widths.h"

namespace glyphor::databar {

// Room for the widest row, module by module: twenty Expanded characters with their finder patterns and guards.
constexpr size_t kMaxRowLength = 494;

// The widths of a row's elements, whose colours alternate.
class Row {
public:
    enum class Start { Space, Bar };

    explicit Row(Start start = Start::Space) : startsWithBar_(start == Start::Bar) {}

    void Add(int width) { widths_.push_back(width); }
    void AddGuard() { Add(Widths<2>{1, 1}); }

    template <size_t Count>
    void Add(const Widths<Count>& widths) {
        widths_.append(widths);
    }

    template <size_t Count>
    void AddReversed(Widths<Count> widths) {
        std::reverse(widths.begin(), widths.end());
        Add(widths);
    }

    // Turns the row end for end.
    void Reverse();

    size_t Elements() const { return widths_.size(); }
    int WidthAt(size_t element) const { return widths_[element]; }
    bool IsBarAt(size_t element) const { return (element % 2 == 0) == startsWithBar_; }

private:
    bool startsWithBar_;
    FixedVector<uint8_t, kMaxRowLength> widths_;
};

// A row module by module; true is dark.
using Modules = FixedVector<bool, kMaxRowLength>;

Modules ModulesOf(const Row& row);

// Behind the guard's two elements, a character of eight, a finder pattern of five and another character repeat.
constexpr bool IsFinderElement(size_t element) {
    return element >= 10 && (element - 10) % 21 < 5;
}

// The pattern of the separator next to `row`, which must not be reversed: its opposite, except that the spaces of
// its finder patterns are broken up, so that no reader takes the separator for a row.
Modules ComplementOf(const Row& row);

// The pattern of the middle one of three separators.
Modules AlternatingModules(size_t count);

// The modules at either end of a separator that stay light.
constexpr size_t kSeparatorMargin = 4;

// The first `length` modules of the separator with this pattern.
Row MakeSeparator(const Modules& pattern, size_t length);

// Writes a DataBarBlock, top row first.
class BlockWriter {
public:
    explicit BlockWriter(SymbolBlock out) : out_(out) {}

    void Put(const Row& row);

    // Ends the list and writes the header. Returns the size word, which is 0 when there are no rows.
    SymbolSizeWord Finish(DataBarModel model);

private:
    SymbolBlock out_;
    size_t end_ = DataBarBlock::kHeaderSize;
    int rows_ = 0;
    int firstRowElements_ = 0;
};

}  // namespace glyphor::databar
