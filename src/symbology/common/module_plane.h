#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "symbology/common/symbol.h"

namespace glyphor {

struct ModuleArea {
    int top = 0;
    int left = 0;
    int rows = 1;
    int columns = 1;
};

// One bit for each module of a matrix symbol. The plane is cut into upright strips of 64 columns, with one word for
// each row of a strip, so that masks and penalties handle 64 modules at once. Bit 0 is a word's leftmost module, and
// the bits beyond the last column are always 0.
class ModulePlane {
public:
    static constexpr int kMaxSide = 422;
    static constexpr int kStripWidth = 64;
    static constexpr int kMaxStrips = DivideRoundingUp(kMaxSide, kStripWidth);

    // The bits of a strip's words that lie within a side of `side` modules.
    static constexpr uint64_t BitsWithin(int side, int strip) {
        const int count = side - strip * kStripWidth;
        return count >= kStripWidth ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
    }

    // Gives the plane its size, and every module the same value.
    void Reset(int rows, int columns, bool value = false);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int StripCount() const { return DivideRoundingUp(columns_, kStripWidth); }

    std::span<uint64_t> Strip(int strip) { return std::span(words_).subspan(strip * rows_, rows_); }
    std::span<const uint64_t> Strip(int strip) const { return std::span(words_).subspan(strip * rows_, rows_); }

    bool Get(int row, int column) const { return Strip(StripOf(column))[row] >> BitOf(column) & 1; }
    void Set(int row, int column, bool value) {
        uint64_t& word = Strip(StripOf(column))[row];
        word = (word & ~(uint64_t{1} << BitOf(column))) | uint64_t{value} << BitOf(column);
    }
    void Fill(ModuleArea area, bool value);

    // Writes the plane as a PackedModuleMatrix.
    void CopyMatrix(SymbolBlock out) const;

private:
    static int StripOf(unsigned column) { return int(column / kStripWidth); }
    static int BitOf(unsigned column) { return int(column % kStripWidth); }

    int rows_ = 0;
    int columns_ = 0;
    std::array<uint64_t, kMaxStrips * kMaxSide> words_;
};

}  // namespace glyphor
