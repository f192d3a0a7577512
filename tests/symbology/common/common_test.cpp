/*
 * Holds the encoders' shared building blocks to known answers: check codewords from published
 * examples, the bit writer at the end of its buffer, double-byte values over whole code pages, and
 * the cutting of text into pieces. The tests share no state; each builds what it needs and
 * compares what comes back.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "symbology/common/bch.h"
#include "symbology/common/bit_writer.h"
#include "symbology/common/double_byte.h"
#include "symbology/common/even_split.h"
#include "symbology/common/reed_solomon.h"

namespace glyphor {
namespace {

using Codewords = std::vector<uint8_t>;

Codewords CheckCodewords(const BinaryField& field, const Codewords& data, int count) {
    Codewords check(count);
    ReedSolomon(field, count).Compute(data, check);
    return check;
}

TEST(ReedSolomon, GivesTheExamplesOfTheStandards) {
    const Codewords qr = {0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                          0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
    EXPECT_EQ(CheckCodewords(kQrField, qr, 10),
              (Codewords{0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
    EXPECT_EQ(CheckCodewords(kDataMatrixField, {142, 164, 186}, 5), (Codewords{114, 25, 5, 88, 102}));
}

TEST(Bch, GivesTheQrCodeFormatExample) {
    // The five data bits stay in front of ten check bits: 00101 gives 0x14DC, and the XOR with
    // 0x5412 makes 0x40CE.
    EXPECT_EQ(BchCode(0b00101, 0x537) ^ 0x5412, 0x40CEu);
}

TEST(BitWriter, CountsButDropsWhatDoesNotFit) {
    std::array<uint8_t, 2> bytes{};
    BitWriter writer(bytes);
    writer.Put(0b101, 3);
    // After the first three bits only 13 of these 17 fit, so four are dropped, yet the counts
    // report the full need: 20 bits, 3 bytes.
    writer.Put(0x1FF00, 17);
    EXPECT_EQ(writer.BitCount(), 20);
    EXPECT_EQ(writer.Finish(), 3u);
    EXPECT_EQ(bytes, (std::array<uint8_t, 2>{0xBF, 0xF0}));
    EXPECT_EQ(ReadBits(bytes, 1, 12), 0b0111'1111'1110u);
}

TEST(DoubleByte, EveryCharacterHasItsOwnThirteenBitValue) {
    for (const int page :
         {kCodePageJapanese, kCodePageSimplifiedChinese, kCodePageKorean, kCodePageTraditionalChinese}) {
        const bool kanji = page == kCodePageJapanese;
        std::set<int> values;
        for (int pair = 0; pair <= 0xFFFF; ++pair) {
            const char lead = char(pair >> 8), trail = char(pair);
            if (!(kanji ? IsShiftJisKanji(lead, trail) : IsCodePageCharacter(page, lead, trail))) continue;
            const int value = kanji ? KanjiValue(lead, trail) : CodePageValue(page, lead, trail);
            // Inserting a value a second time fails, so this also proves the values distinct.
            ASSERT_TRUE(InRange(value, 0, 8191) && values.insert(value).second) << page << ' ' << std::hex << pair;
        }
        // Without a lower bound the test would pass if every pair were skipped.
        EXPECT_GT(values.size(), 7000u) << page;
    }
}

TEST(EvenSplit, SharesOutBytesWithoutCuttingACharacter) {
    const struct {
        const char* name;
        std::string_view text;
        std::vector<size_t> points;
    } kCases[] = {
        {"the first pieces get the rest", "0123456789", {0, 4, 7, 10}},
        {"short pieces count characters", "ABC", {0, 2, 3}},
        {"a pair across the middle",
         "A\x88\x9F"
         "B",
         {0, 3, 4}},
        {"more pieces than characters", "AB", {0, 1, 2, 2}},
    };
    for (const auto& [name, text, points] : kCases) {
        // Points are numbered from 1, one more than there are pieces. In the pair case the middle,
        // 2, falls inside 88 9F, so the cut moves on to 3.
        EvenSplit split(text, int(points.size()) - 1, kCodePageJapanese);
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(split.GetSplitPoint(int(i) + 1), points[i]) << name;
    }
}

}  // namespace
}  // namespace glyphor
