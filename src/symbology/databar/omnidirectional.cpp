/*
 * Writes the DataBar models that hold a GTIN in four characters, either as one row or as two with
 * separators between. The value is split into two halves, and each half into an outside and an
 * inside character. The widths of all four give a checksum, which is stored not in a character but
 * in the choice of the two finder patterns. So the finders stay blank until the characters are
 * made, and must be set before any layout.
 */
#include "symbology/databar/omnidirectional.h"

#include <array>

#include "symbology/databar/characters.h"

namespace glyphor::databar {
namespace {

// The tables are those of ISO/IEC 24724.
constexpr CharacterGroup kOutsideGroups[] = {
    {0, 12, 8, 161, 1}, {161, 10, 6, 80, 10}, {961, 8, 4, 31, 34}, {2015, 6, 3, 10, 70}, {2715, 4, 1, 1, 126},
};
// Each first number is the sum of the products of the last two numbers in the rows before it: 4 ×
// 84 = 336, then 336 + 20 × 35 = 1036.
constexpr CharacterGroup kInsideGroups[] = {
    {0, 5, 2, 4, 84},
    {336, 7, 4, 20, 35},
    {1036, 9, 6, 48, 10},
    {1516, 11, 8, 81, 1},
};
constexpr CharacterSet kOutside = {
    .groups = kOutsideGroups, .modules = 16, .needNarrow = Elements::Even, .varyFastest = Elements::Even};
constexpr CharacterSet kInside = {
    .groups = kInsideGroups, .modules = 15, .needNarrow = Elements::Odd, .varyFastest = Elements::Odd};
// Where the last groups end: 2715 + 1 × 126 here, and 1516 + 81 × 1 for the inside.
constexpr int kOutsideValues = 2841;
constexpr int kInsideValues = 1597;

constexpr std::array<Widths<5>, 9> kFinders = {{
    {3, 8, 2, 1, 1},
    {3, 5, 5, 1, 1},
    {3, 3, 7, 1, 1},
    {3, 1, 9, 1, 1},
    {2, 7, 4, 1, 1},
    {2, 5, 6, 1, 1},
    {2, 3, 8, 1, 1},
    {1, 5, 7, 1, 1},
    {1, 3, 9, 1, 1},
}};

// Just above the highest number of thirteen digits, so a linked value cannot equal a plain one.
// Even the highest linked value is below the square of 2841 × 1597, so the left half stays in
// range.
constexpr int64_t kLinkageOffset = 10'000'000'000'000;
constexpr int kChecksumModulus = 79;
// Two guards of 2 modules, an outside character of 16, a finder of 15 and an inside character of
// 15.
constexpr size_t kStackedWidth = 50;

// The right half of the symbol is built like the left one, and then mirrored.
struct Half {
    Widths<8> outside;
    Widths<5> finder;
    Widths<8> inside;
};

struct Halves {
    Half left;
    Half right;
};

Half MakeHalf(int value) {
    return {.outside = MakeCharacter<8>(value / kInsideValues, kOutside),
            .inside = MakeCharacter<8>(value % kInsideValues, kInside)};
}

Halves SplitDataBar14Value(int64_t value) {
    constexpr int kHalfValues = kOutsideValues * kInsideValues;
    return {MakeHalf(int(value / kHalfValues)), MakeHalf(int(value % kHalfValues))};
}

int DataBar14Checksum(const Halves& symbol) {
    const auto& weights = kChecksumWeights<kChecksumModulus, 32>;
    const int left = WeightedSum(symbol.left.outside, weights, 0) + WeightedSum(symbol.left.inside, weights, 1);
    const int right = WeightedSum(symbol.right.outside, weights, 2) + WeightedSum(symbol.right.inside, weights, 3);
    return (left + right) % kChecksumModulus;
}

void MakeDataBar14Finders(Halves& symbol) {
    // The finder pairs (0, 8) and (8, 0) are not used.
    int pair = DataBar14Checksum(symbol);
    // The 79 checksums are spread over 81 pairs by stepping over 8 and 72. The order matters, as
    // the second test counts in the first step: 8 becomes 9, the pair (1, 0), and 71 becomes 72
    // and then 73, the pair (8, 1).
    if (pair >= 8) ++pair;
    if (pair >= 72) ++pair;
    symbol.left.finder = kFinders[pair / kFinders.size()];
    symbol.right.finder = kFinders[pair % kFinders.size()];
}

void AddLeftHalf(const Half& half, Row& row) {
    row.Add(half.outside);
    row.Add(half.finder);
    row.AddReversed(half.inside);
}

void AddRightHalf(const Half& half, Row& row) {
    row.Add(half.inside);
    row.AddReversed(half.finder);
    row.AddReversed(half.outside);
}

void LayoutDataBar14(const Halves& symbol, BlockWriter& out) {
    Row row;
    row.AddGuard();
    AddLeftHalf(symbol.left, row);
    AddRightHalf(symbol.right, row);
    row.AddGuard();
    out.Put(row);
}

// The opposite of both rows where they agree; elsewhere it alternates.
Modules PatternBetween(const Modules& top, const Modules& bottom) {
    Modules pattern;
    // The rows begin in opposite colours, so there is nothing to oppose here; the loop also needs
    // a module to alternate from.
    pattern.push_back(false);
    for (size_t i = 1; i < top.size(); ++i) pattern.push_back(top[i] == bottom[i] ? !top[i] : !pattern.back());
    return pattern;
}

void MakeDataBar14Separators(const Row& top, const Row& bottom, DataBarModel model, BlockWriter& out) {
    if (model == DataBarModel::Stacked) {
        out.Put(MakeSeparator(PatternBetween(ModulesOf(top), ModulesOf(bottom)), kStackedWidth));
        return;
    }
    // Each complement must lie next to its own row, with the alternating row keeping them apart.
    out.Put(MakeSeparator(ComplementOf(top), kStackedWidth));
    out.Put(MakeSeparator(AlternatingModules(kStackedWidth), kStackedWidth));
    out.Put(MakeSeparator(ComplementOf(bottom), kStackedWidth));
}

void LayoutDataBar14Stacked(const Halves& symbol, DataBarModel model, BlockWriter& out) {
    Row top;
    top.AddGuard();
    AddLeftHalf(symbol.left, top);
    top.AddGuard();

    // A half has 21 elements, an odd number, so in a single row the right half begins in the other
    // colour than the left. Starting this row with a bar keeps its colours the same behind a guard
    // of its own.
    Row bottom(Row::Start::Bar);
    bottom.AddGuard();
    AddRightHalf(symbol.right, bottom);
    bottom.AddGuard();

    out.Put(top);
    MakeDataBar14Separators(top, bottom, model, out);
    out.Put(bottom);
}

}  // namespace

void WriteDataBar14(int64_t gtin, const DataBarOptions& options, BlockWriter& out) {
    Halves symbol = SplitDataBar14Value(options.linkage ? gtin + kLinkageOffset : gtin);
    MakeDataBar14Finders(symbol);
    if (GetDataBarSeparatorRows(options.model) == 0) {
        LayoutDataBar14(symbol, out);
    } else {
        LayoutDataBar14Stacked(symbol, options.model, out);
    }
}

}  // namespace glyphor::databar
