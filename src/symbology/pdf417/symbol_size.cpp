/*
 * Settles a symbol's shape and how many of its codewords are data. ChooseSize takes the first
 * fitting entry of a table for the micro models. For the others, Compute adds the error-correction
 * codewords to the data, derives columns and rows from the layout, and checks the result against
 * the limits. The level must be known before that, because it changes the count for which the
 * shape is made. An empty result means that no shape was found.
 */
#include "symbology/pdf417/symbol_size.h"

#include <algorithm>
#include <cmath>

#include "symbology/pdf417/codewords.h"
#include "symbology/pdf417/patterns.h"

namespace glyphor::pdf417 {
namespace {

// Columns, rows, data codewords and the first row's addresses. One and two columns have no centre address.
// clang-format off
constexpr SymbolSize kMicroSizes[] = {  // ISO/IEC 24728
    {1, 11,   4, { 0,  0,  8}},
    {1, 14,   7, { 7,  0,  7}},
    {1, 17,  10, {35,  0, 35}},
    {1, 20,  12, {18,  0, 18}},
    {1, 24,  16, { 8,  0, 16}},
    {1, 28,  20, {24,  0, 32}},
    {2,  8,   8, { 0,  0,  0}},
    {2, 11,  13, { 0,  0,  8}},
    {2, 14,  19, { 7,  0,  7}},
    {2, 17,  24, {35,  0, 35}},
    {2, 20,  29, {18,  0, 18}},
    {2, 23,  33, { 8,  0, 16}},
    {2, 26,  37, {26,  0, 34}},
    {3,  6,   6, { 0,  0,  0}},
    {3,  8,  10, { 6,  6,  6}},
    {3, 10,  14, {14, 14, 14}},
    {3, 12,  18, {24, 24, 24}},
    {3, 15,  24, {36, 36, 36}},
    {3, 20,  34, { 0, 16, 32}},
    {3, 26,  46, { 0,  8, 16}},
    {3, 32,  58, {20, 28, 36}},
    {3, 38,  70, {14, 30, 46}},
    {3, 44,  82, { 0, 24, 48}},
    {4,  4,   8, {46, 18, 42}},
    {4,  6,  12, { 0,  0,  0}},
    {4,  8,  18, { 6,  6,  6}},
    {4, 10,  24, {14, 14, 14}},
    {4, 12,  30, {24, 24, 24}},
    {4, 15,  39, {36, 36, 36}},
    {4, 20,  54, { 0, 16, 32}},
    {4, 26,  72, { 0,  8, 16}},
    {4, 32,  90, {20, 28, 36}},
    {4, 38, 108, {14, 30, 46}},
    {4, 44, 126, { 0, 24, 48}},
};

constexpr SymbolSize kCcASizes[] = {  // ISO/IEC 24723
    {2,  5,   6, {38,  0, 18}},
    {2,  6,   8, { 0,  0, 32}},
    {2,  7,   9, {31,  0, 11}},
    {2,  8,  11, { 7,  0, 39}},
    {2,  9,  12, {13,  0, 45}},
    {2, 10,  14, {42,  0, 22}},
    {2, 12,  17, {19,  0, 51}},
    {3,  4,   8, {10, 42, 22}},
    {3,  5,  10, { 0, 32, 12}},
    {3,  6,  12, { 4, 36, 16}},
    {3,  7,  14, {14, 46, 26}},
    {3,  8,  17, {20,  0, 32}},
    {4,  3,   8, {39, 19, 51}},
    {4,  4,  11, {42, 22,  2}},
    {4,  5,  14, {45, 25,  5}},
    {4,  6,  17, {33, 13, 45}},
    {4,  7,  20, {28,  8, 40}},
};
// clang-format on

constexpr int kMaxMicroRowsWithFreeColumns = 12;

// The modules of a row that are not data columns.
constexpr int kRowOverhead = 69;
// The start pattern, the left indicator and the closing bar: 17 + 17 + 1. The full overhead adds
// the right indicator and the stop pattern, 17 modules each.
constexpr int kTruncatedRowOverhead = 35;

std::optional<SymbolSize> FindInTable(Pdf417Model model, const Pdf417OptionWord& layout, int dataCodewords) {
    const int rows = model == Pdf417Model::CcA ? 0 : layout.rows;  // a CC-A cannot take pad codewords
    if (layout.columns == 0 && rows > kMaxMicroRowsWithFreeColumns) return {};
    // The order of the table decides: the fewest columns win, then the fewest rows. In Micro, 15
    // data codewords with a free layout get 1 column and 24 rows, which hold 16.
    for (const SymbolSize& size : SizeTable(model)) {
        const bool wanted = (layout.columns == 0 || size.columns == layout.columns) && (rows == 0 || size.rows == rows);
        if (wanted && dataCodewords <= size.dataCodewords) return size;
    }
    return {};
}

// The minimum can leave spare places: 10 codewords in 5 columns get 3 rows, not 2.
SymbolSize WithColumns(int columns, int codewords) {
    return {columns, std::max(DivideRoundingUp(codewords, columns), kMinRows)};
}

SymbolSize WithRows(int rows, int codewords) {
    return {DivideRoundingUp(codewords, rows), rows};
}

// Solves (17 columns + overhead) / (rowHeight codewords / columns) = aspect / 16 for the columns, rounding up.
SymbolSize WithAspect(Pdf417Model model, const Pdf417OptionWord& layout, int codewords) {
    const int overhead = model == Pdf417Model::Truncated ? kTruncatedRowOverhead : kRowOverhead;
    // For 100 codewords in a Standard symbol with aspect 16 and row height 4, the area is 400 and
    // the root of 27200 + 4761 is cut to 178. (178 - 69) / 34 rounds up to 4 columns, which need
    // 25 rows. Very small areas can give 0 columns, which the clamp lifts to 1.
    const double area = layout.aspect / 16.0 * layout.rowHeight * codewords;
    const double root = std::sqrt(4 * kCodewordModules * area + overhead * overhead);
    const int columns = DivideRoundingUp(int(root) - overhead, 2 * kCodewordModules);
    const SymbolSize size = WithColumns(std::clamp(columns, 1, kMaxColumns), codewords);
    // A tall, narrow wish can need more than 90 rows; the rows then stay at 90 and the columns
    // grow instead.
    return size.rows > kMaxRows ? WithRows(kMaxRows, codewords) : size;
}

SymbolSize WishedShape(Pdf417Model model, const Pdf417OptionWord& layout, int codewords) {
    if (layout.columns != 0 && layout.rows != 0) return {layout.columns, layout.rows};
    if (layout.columns != 0) return WithColumns(layout.columns, codewords);
    if (layout.rows != 0) return WithRows(layout.rows, codewords);
    // An aspect of 0 gives a size of 0 x 0, which Compute rejects as too small.
    return layout.aspect != 0 ? WithAspect(model, layout, codewords) : SymbolSize{};
}

std::optional<SymbolSize> Compute(Pdf417Model model, const Pdf417OptionWord& layout, int dataCodewords, int eccLevel) {
    // Level 0 has 2 of these, and each further level doubles them, up to 512 at level 8.
    const int eccCodewords = 2 << eccLevel;
    const int codewords = dataCodewords + eccCodewords;
    if (codewords > kMaxCodewords) return {};

    // Rounding up can pass the limit: 910 codewords in 30 columns make 31 rows and 930 places,
    // which become 32 rows of 29.
    SymbolSize size = WishedShape(model, layout, codewords);
    // Only 32 x 29 and 58 x 16 make exactly the most that a symbol may hold.
    if (size.Codewords() > kMaxCodewords) size = WithRows(size.rows <= 58 ? 32 : 58, codewords);
    if (size.Codewords() < codewords || size.columns > kMaxColumns || size.rows > kMaxRows) return {};
    // Spare places count as data, so this can exceed the number that was asked for.
    size.dataCodewords = size.Codewords() - eccCodewords;
    return size;
}

}  // namespace

std::span<const SymbolSize> SizeTable(Pdf417Model model) {
    // CC-B shares the sizes of Micro.
    if (model == Pdf417Model::CcA) return kCcASizes;
    return kMicroSizes;
}

int ChooseEccLevel(int eccSetting, int dataCodewords) {
    // A setting is one more than its level, which leaves 0 free for the automatic choice: 40 data
    // codewords then get level 2, and 41 get level 3.
    if (eccSetting != 0) return eccSetting - 1;
    if (dataCodewords <= 40) return 2;
    if (dataCodewords <= 160) return 3;
    return dataCodewords <= 320 ? 4 : 5;
}

std::optional<SymbolSize> ChooseSize(Pdf417Model model, const Pdf417OptionWord& layout, int dataCodewords,
                                     int eccLevel) {
    return IsMicro(model) ? FindInTable(model, layout, dataCodewords) : Compute(model, layout, dataCodewords, eccLevel);
}

}  // namespace glyphor::pdf417
