/*
 * Turns the codewords of a symbol into packed rows of module bits. MappingMatrix first lays the
 * codewords into one grid without finder lines, taking the next one off the front of `rest_` for
 * each shape it places, so the order in which the sweep visits the shapes decides which codeword
 * lands where. MapDataMatrixCodewords then goes down the symbol's rows, draws a finder line or
 * frames the next grid row region by region, and packs the line. The span has to hold the size's
 * data and check codewords together.
 */
#include "symbology/datamatrix/placement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace glyphor::datamatrix {
namespace {

// A module takes a byte until its row is packed.
constexpr uint8_t kLight = 0;
constexpr uint8_t kDark = 1;
// Marks a module that no shape has reached yet. None may be left at packing, since PackRow needs
// bytes of 0 or 1.
constexpr uint8_t kFree = 2;

struct Offset {
    int row;
    int column;
};

// Where the bits of a codeword go, the most significant first.
using Shape = std::array<Offset, 8>;

// From the module of the last bit.
constexpr Shape kUtah = {{{-2, -2}, {-2, -1}, {-1, -2}, {-1, -1}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}}};

// From the top left corner; negative offsets count from the opposite edge.
constexpr Shape kCorner1 = {{{-1, 0}, {-1, 1}, {-1, 2}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr Shape kCorner2 = {{{-3, 0}, {-2, 0}, {-1, 0}, {0, -4}, {0, -3}, {0, -2}, {0, -1}, {1, -1}}};
constexpr Shape kCorner3 = {{{-3, 0}, {-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr Shape kCorner4 = {{{-1, 0}, {-1, -1}, {0, -3}, {0, -2}, {0, -1}, {1, -3}, {1, -2}, {1, -1}}};

// The data regions of a symbol pushed together, filled by the placement algorithm of ISO/IEC 16022.
class MappingMatrix {
public:
    // Each region loses two rows and two columns to its finder lines: 32 by 32 with 2 by 2 regions
    // leaves 28 by 28, which is 784 modules for 62 + 36 codewords. The fill must precede the
    // placement, which reads kFree to see what is still open.
    MappingMatrix(const Size& size, std::span<const uint8_t> codewords)
        : rows_(size.rows - 2 * size.regionsDown), columns_(size.columns - 2 * size.regionsAcross), rest_(codewords) {
        std::fill_n(modules_.begin(), rows_ * columns_, kFree);
        BuildDataMatrixPlacement();
        FillSpareCorner();
    }

    std::span<const uint8_t> Row(int row) const { return std::span(modules_).subspan(row * columns_, columns_); }

private:
    static constexpr int kMaxSide = kLargestSize.rows - 2 * kLargestSize.regionsDown;

    // Sweeps the diagonals, up and down in turn.
    void BuildDataMatrixPlacement() {
        int row = 4;
        int column = 0;
        // In an 8 by 8 grid the first sweep places (4, 0), (2, 2) and (0, 4), the way down (1, 7),
        // (3, 5), (5, 3) and (7, 1). The next sweep starts outside at (12, 0) and places only (6,
        // 6), the eighth codeword.
        do {
            if (const Shape* corner = CornerAt(row, column)) PlaceDataMatrixCorner(*corner);
            do {
                PlaceDataMatrixUtah(row, column);
                row -= 2, column += 2;
            } while (row >= 0 && column < columns_);
            row += 1, column += 3;
            do {
                PlaceDataMatrixUtah(row, column);
                row += 2, column -= 2;
            } while (row < rows_ && column >= 0);
            row += 3, column += 1;
        } while (row < rows_ || column < columns_);
    }

    // Asked only where an upward sweep starts, which may lie below the grid. With 12 by 12 modules
    // the second such sweep starts at (12, 0), so kCorner1 takes a codeword before any Utah shape
    // of that sweep.
    const Shape* CornerAt(int row, int column) const {
        if (row == rows_ && column == 0) return &kCorner1;
        if (row == rows_ - 2 && column == 0 && columns_ % 4 != 0) return &kCorner2;
        if (row == rows_ - 2 && column == 0 && columns_ % 8 == 4) return &kCorner3;
        if (row == rows_ + 4 && column == 2 && columns_ % 8 == 0) return &kCorner4;
        return nullptr;
    }

    void PlaceDataMatrixCorner(const Shape& corner) {
        PlaceCodeword(corner,
                      [&](Offset at) { return Index((at.row + rows_) % rows_, (at.column + columns_) % columns_); });
    }

    void PlaceDataMatrixUtah(int row, int column) {
        const bool inside = InRange(row, 0, rows_ - 1) && InRange(column, 0, columns_ - 1);
        // The sweeps also pass places outside the grid and modules that an earlier shape has
        // filled. Returning before PlaceCodeword keeps the codeword for the next open place.
        if (!inside || modules_[Index(row, column)] != kFree) return;
        // The shape reaches two rows up and two columns left, so from row 2 and column 2 on
        // nothing can wrap.
        if (row >= 2 && column >= 2) {
            const int last = Index(row, column);
            PlaceCodeword(kUtah, [last, columns = columns_](Offset at) { return last + at.row * columns + at.column; });
        } else {
            PlaceCodeword(kUtah, [&](Offset at) { return WrappedIndex(row + at.row, column + at.column); });
        }
    }

    template <class IndexOf>
    void PlaceCodeword(const Shape& shape, IndexOf indexOf) {
        const uint8_t codeword = rest_.front();
        rest_ = rest_.subspan(1);
#pragma GCC unroll 8
        for (int bit = 0; bit < 8; ++bit) modules_[indexOf(shape[bit])] = codeword >> (7 - bit) & 1;
    }

    int Index(int row, int column) const {
        return row * columns_ + column;
    }

    // What sticks out at the top or the left comes back in at the opposite edge.
    int WrappedIndex(int row, int column) const {
        // Wrapping over one edge also shifts along the other axis. In a 10 by 10 grid the shift is
        // 4 - 14 % 8 = -2, so (2, -2) becomes (0, 8); in an 8 by 8 grid it is 0, and the same
        // place becomes (2, 6).
        if (row < 0) row += rows_, column += 4 - (rows_ + 4) % 8;
        if (column < 0) column += columns_, row += 4 - (columns_ + 4) % 8;
        return Index(row, column);
    }

    // In some sizes the codewords leave four modules over.
    void FillSpareCorner() {
        const int last = Index(rows_ - 1, columns_ - 1);
        // A 10 by 10 grid has 100 modules, of which 12 codewords fill 96. The bottom right module
        // is then still free and stands for all four.
        if (modules_[last] != kFree) return;
        modules_[last] = modules_[last - columns_ - 1] = kDark;
        modules_[last - 1] = modules_[last - columns_] = kLight;
    }

    int rows_;
    int columns_;
    std::span<const uint8_t> rest_;
    std::array<uint8_t, kMaxSide * kMaxSide> modules_;
};

using Line = std::array<uint8_t, kLargestSize.columns>;

// The finder pattern is solid along the left and bottom of each region, and alternates along its top and right.
void PutDataMatrixFinder(std::span<uint8_t> line, bool solid) {
    // Counting columns across the whole line works because every region has an even width, so each
    // starts on a dark module.
    for (size_t column = 0; column < line.size(); ++column) line[column] = solid || column % 2 == 0;
}

void PutDataRow(std::span<uint8_t> line, std::span<const uint8_t> modules, size_t regions, bool darkClock) {
    const size_t width = modules.size() / regions;
    for (size_t region = 0; region < regions; ++region) {
        const auto framed = line.subspan(region * (width + 2), width + 2);
        framed.front() = kDark;
        std::ranges::copy(modules.subspan(region * width, width), framed.subspan(1).begin());
        framed.back() = darkClock;
    }
}

void PackRow(const Line& line, SymbolBlock out) {
    for (size_t byte = 0; byte < out.size(); ++byte) {
        uint64_t modules = 0;
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(&modules, &line[byte * 8], sizeof modules);
        // Byte i lands on bit 56 + i, so the leftmost module becomes the lowest bit. With bytes of
        // 0 or 1 no two partial products meet, and nothing carries.
        out[byte] = modules * 0x0102'0408'1020'4080 >> 56;  // gathers the low bit of each byte
    }
}

}  // namespace

void MapDataMatrixCodewords(std::span<const uint8_t> codewords, const Size& size, SymbolBlock out) {
    const MappingMatrix matrix(size, codewords);
    const int regionRows = size.rows / size.regionsDown;
    const int rowBytes = PackedModuleMatrix::RowBytes(size.columns);
    // Only the first `size.columns` bytes are ever written, so the bits that pad a row's last byte
    // stay 0.
    Line line{};
    const auto modules = std::span(line).first(size.columns);
    for (int row = 0, dataRow = 0; row < size.rows; ++row) {
        const int rowInRegion = row % regionRows;
        // With 32 rows in two regions, rows 0, 15, 16 and 31 are finder lines, and row 17 takes
        // grid row 14. Region heights are even, so the parity of `row` also holds within the
        // region.
        if (InRange(rowInRegion, 1, regionRows - 2)) {
            PutDataRow(modules, matrix.Row(dataRow++), size.regionsAcross, row % 2 == 1);
        } else {
            PutDataMatrixFinder(modules, rowInRegion != 0);
        }
        PackRow(line, out.subspan(row * rowBytes, rowBytes));
    }
}

}  // namespace glyphor::datamatrix
