/*
 * Writes a DataBar Limited symbol as one row: guard, left character, check character, right
 * character, guard. The GTIN is divided into two character values, whose element widths give the
 * checksum, which in turn picks the check character. Both data characters must therefore exist
 * before the middle one can be made.
 */
#include "symbology/databar/limited.h"

#include <algorithm>
#include <array>

#include "symbology/databar/characters.h"

namespace glyphor::databar {
namespace {

using Character = Widths<14>;

// The tables are those of ISO/IEC 24724.
constexpr CharacterGroup kGroups[] = {
    {0, 17, 6, 6538, 28},        {183064, 13, 5, 875, 728},  {820064, 9, 3, 28, 6454},  {1000776, 15, 5, 2415, 203},
    {1491021, 11, 4, 203, 2408}, {1979845, 19, 8, 17094, 1}, {1996939, 7, 1, 1, 16632},
};
constexpr CharacterSet kCharacters = {
    .groups = kGroups, .modules = 26, .needNarrow = Elements::Even, .varyFastest = Elements::Even};
// Where the last group ends: 1996939 + 1 × 16632. It is also the base in which the GTIN is split,
// so it must change with the table.
constexpr int kCharacterValues = 2'013'571;
// A multiple of the base, so it raises only the left value, by 1'000'776. With a first digit of at
// most 1 that value is 993'260 or less, so plain and linked symbols never share a left character.
constexpr int64_t kLinkageOffset = int64_t{kCharacterValues} * 1'000'776;

constexpr int kChecksumModulus = 89;

// By checksum.
constexpr std::array<int16_t, kChecksumModulus> kCheckValues = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,
    23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  45,  52,
    57,  63,  64,  65,  66,  73,  74,  75,  76,  77,  78,  79,  82,  126, 127, 128, 129, 130, 132, 141, 142, 143, 144,
    145, 146, 210, 211, 212, 213, 214, 215, 216, 217, 220, 316, 317, 318, 319, 320, 322, 323, 326, 337,
};

int DataBarLimitedChecksum(const Character& left, const Character& right) {
    const auto& weights = kChecksumWeights<kChecksumModulus, 28>;
    return (WeightedSum(left, weights, 0) + WeightedSum(right, weights, 1)) % kChecksumModulus;
}

// Six spaces and six bars, and behind them a narrow one of each.
Character MakeDataBarLimitedCheckChar(int checksum) {
    constexpr WidthRule kRule = {.modules = 8, .widest = 3};
    // The ways to make eight modules from six elements, which makes this the base for splitting a
    // check value. Checksum 45 selects 52, which gives 52 / 21 = 2 for one set of six and 52 % 21
    // = 10 for the other.
    constexpr int kCombinations = 21;
    const auto varying = Interleave(GetDataBarWidths<6>(kCheckValues[checksum] / kCombinations, kRule),
                                    GetDataBarWidths<6>(kCheckValues[checksum] % kCombinations, kRule));
    Character check;
    // Sets the last two elements, which the copy of twelve below does not reach.
    check.fill(1);
    std::copy(varying.begin(), varying.end(), check.begin());
    return check;
}

void LayoutDataBarLimited(const Character& left, const Character& right, BlockWriter& out) {
    Row row;
    row.AddGuard();
    row.Add(left);
    row.Add(MakeDataBarLimitedCheckChar(DataBarLimitedChecksum(left, right)));
    row.Add(right);
    row.AddGuard();
    out.Put(row);
}

}  // namespace

void WriteDataBarLimited(int64_t gtin, bool linkage, BlockWriter& out) {
    const int64_t value = linkage ? gtin + kLinkageOffset : gtin;
    // For example, 2'013'572 gives 1 on the left and 1 on the right.
    const Character left = MakeCharacter<14>(int(value / kCharacterValues), kCharacters);
    const Character right = MakeCharacter<14>(int(value % kCharacterValues), kCharacters);
    LayoutDataBarLimited(left, right, out);
}

}  // namespace glyphor::databar
