/*
 * Checks the MaxiCode encoder by its raw codewords and by what a barcode reader gets back from the
 * drawn symbol. Building a Symbol runs the encoder once and leaves a status and a block of
 * modules; the tests then pick codewords out of that block, flip modules in it or have it drawn
 * and read. Modes are numbered as the reader reports them, while the encoder and the message
 * splitter take one less.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/random_data.h"
#include "support/reader.h"
#include "symbology/common/even_split.h"
#include "symbology/maxicode/maxicode_encoder.h"
#include "symbology/maxicode/module_sequence.h"

namespace glyphor {
namespace {

using namespace test;
using Codewords = std::vector<int>;

struct Symbol {
    Symbol(const MaxiCodeMessage& message, int mode, SeriesPosition series = {})
        : status(EncodeMaxiCode(message, mode - 1, series, block)) {}
    Symbol(std::string_view input, int mode, SeriesPosition series = {})
        : Symbol(SplitMaxiCodeMessage(input, mode - 1), mode, series) {}

    Reading Read() const { return test::Read(ImageOfMaxiCode(MaxiCodeGrid::In(block)), "MaxiCode"); }

    // Takes the codewords straight from the modules, before any error correction. The first module
    // is the highest bit, so light, dark, light, light, dark, light is 010010, or 18.
    Codewords CodewordsFrom(int first, size_t count) const {
        Codewords codewords(count);
        for (int& codeword : codewords) {
            for (const auto [row, position] : maxicode::kModuleSequence[first++]) {
                codeword = codeword << 1 | MaxiCodeGrid::In(block).IsDark(row, position);
            }
        }
        return codewords;
    }

    // Spoils `count` neighbouring codewords somewhere among the `range` from `first` on.
    void Damage(RandomData& random, int first, int range, int count) {
        const int start = random.Between(first, first + range - count);
        for (int index = start; index < start + count; ++index) {
            const auto [row, position] = random.Pick(maxicode::kModuleSequence[index]);
            // A row has four bytes and starts at the lowest bit, so row 2, position 10 is bit 2 of
            // byte 10. Flipping the module, unlike setting it, is certain to change the codeword.
            block[row * 4 + position / 8] ^= 1 << position % 8;
        }
    }

    // Has to stay above `status`: members are initialised in this order, and the initialiser of
    // `status` lets the encoder write into this block.
    std::vector<uint8_t> block = std::vector<uint8_t>(132);
    Status status;
};

TEST(MaxiCode, GivesTheseCodewords) {
    // The low four bits of the first codeword are the mode. In mode 2 the two bits above them are
    // the lowest of the postal code, 01 for 123456789, so 01 0010 gives 18. The last codeword of
    // the cases with three and four capitals after `ab` shows which set is in force: a full stop
    // is 49 in set B and 46 in set A.
    const struct {
        const char* name;
        const char* input;
        int mode;
        Codewords codewords;
    } kCases[] = {
        {"numeric postal code", "123456789,840,001,", 2, {18, 5, 13, 47, 53, 17, 2, 18, 7,  0,
                                                          58, 4, 58, 0,  34, 63, 1, 17, 53, 30}},
        {"alphanumeric postal code", "AB12,840,001,", 3, {3, 8, 40, 28, 44, 16, 0, 18, 7, 0}},
        {"numeric shift, then pads", "123456789", 4, {4, 31, 7, 22, 60, 52, 21, 63, 33, 33}},
        {"eight digits", "01234567", 4, {4, 48, 49, 50, 51, 52, 53, 54, 55, 63}},
        {"Shift B and Latch B", "Aa.Aab", 4, {4, 1, 59, 1, 46, 1, 63, 1, 2}},
        {"Shift A, once and twice", "abAaAB", 4, {4, 63, 1, 2, 59, 1, 1, 56, 1, 2}},
        {"Shift A three times", "abABC.", 4, {4, 63, 1, 2, 57, 1, 2, 3, 49}},
        {"Latch A", "abABCD.", 4, {4, 63, 1, 2, 63, 1, 2, 3, 4, 46}},
        {"three bytes of set C", "\xC0\xC1\xC2", 4, {4, 60, 0, 60, 1, 60, 2}},
        {"a space completes the run that locks in", "\xC0\xC1\xC2 \xC3.", 4, {4, 60, 60, 0, 1, 2, 59, 3, 58, 46}},
        {"carriage return leaves set E", "\1\2\3\4\r", 4, {4, 62, 62, 1, 2, 3, 4, 58, 0}},
    };
    for (const auto& [name, input, mode, codewords] : kCases) {
        EXPECT_EQ(Symbol(input, mode).CodewordsFrom(0, codewords.size()), codewords) << name;
    }
}

// The reader does not tell whether it corrected anything, so the symbols are spoilt until it has nothing to spare.
TEST(MaxiCode, RandomDataScanBackWithAllCorrectionUsedUp) {
    RandomData random;
    for (int round = 0; round < 1500; ++round) {
        const int mode = random.Between(2, 6);
        // Six digits are a valid postal code in both modes and fill the six characters of mode 3,
        // so the reader returns them without padding in either.
        const std::string primary = mode <= 3 ? "123456,840,001," : "";
        std::string data = random.OneIn(4) ? random.From("\xC0\xC1\xC2\xE0\xE1\xE2 a1", 90) : random.EveryClass(90);
        data.resize(random.Between(1, 90));
        while (Symbol(primary + data, mode).status == Status::TooLong) data.pop_back();

        Symbol symbol(primary + data, mode);
        // The primary message has 10 data and 10 correction codewords, and Reed-Solomon mends half
        // as many errors as it has correction codewords.
        symbol.Damage(random, 0, 20, 5);
        // The other 124 codewords form two interleaved blocks, so a run of neighbours is shared
        // equally between them. Mode 5 has 28 correction codewords in each block and mends 14 +
        // 14, the other modes have 20 and mend 10 + 10.
        symbol.Damage(random, 20, 124, mode == 5 ? 28 : 20);
        const Reading reading = symbol.Read();
        ASSERT_EQ(reading.bytes, (mode <= 3 ? "123456\035840\035001\035" : "") + data) << mode;
        ASSERT_EQ(reading.ecLevel, std::to_string(mode));
    }
}

TEST(MaxiCode, EveryModeHoldsItsCapacityAndNoMore) {
    for (const auto& [mode, capacity] : {std::pair{2, 84}, {3, 84}, {4, 93}, {5, 77}, {6, 93}}) {
        for (const int total : {1, 2}) {
            // A Z costs one codeword. A place in a series costs two, and a total of 1 means no
            // series.
            const std::string full(total == 1 ? capacity : capacity - 2, 'Z');
            EXPECT_TRUE(Symbol({"1,2,3,", full}, mode, {1, total}).Read().bytes.ends_with(full)) << mode;
            EXPECT_EQ(Symbol({"1,2,3,", full + 'Z'}, mode, {1, total}).status, Status::TooLong) << mode;
        }
    }
    // Fifteen groups of nine digits take six codewords each and the last three digits one each: 90
    // + 3 = 93.
    const std::string digits = RandomData().Digits(138);
    EXPECT_EQ(Symbol(digits, 4).Read().bytes, digits);
}

TEST(MaxiCode, PrimaryFieldsEndAtACommaOrWhenFull) {
    // One comma after a field is swallowed, so a second one is already data. A short country is
    // filled with zeros on the right, 12 to 120, and a missing field reads 000. Mode 3 pads the
    // postal code with spaces to six characters or cuts it there.
    const struct {
        const char* input;
        int mode;
        const char* fields;  // as read, with bars for the separators
    } kCases[] = {
        {"123456789,840,001,,X", 2, "123456789|840|001|,X"},
        {"123456789840001X", 2, "123456789|840|001|X"},
        {"152382802,840,001,X", 2, "152382802|840|001|X"},
        {"152382802840,001,X", 2, "152382802|840|001|X"},
        {"1234567890", 2, "123456789|000|000|"},
        {"B1050,056,999,X", 3, "B1050 |056|999|X"},
        {"01234,12,,X", 2, "01234|120|000|X"},
        {"12345", 2, "12345|000|000|"},
        {"B-1,056,999,X", 3, "B-1   |056|999|X"},
        {"AB12CDxyz,826,001,X", 3, "AB12CD|826|001|X"},
        {"1,2,3,X", 4, "1,2,3,X"},
    };
    for (const auto& [input, mode, fields] : kCases) {
        std::string bytes = Symbol(input, mode).Read().bytes;
        std::ranges::replace(bytes, kGroupSeparator, '|');
        EXPECT_EQ(bytes, fields);
    }
}

TEST(MaxiCode, SeriesRepeatThePrimaryMessageAndRejoin) {
    const struct {
        std::string primary;
        std::string primaryRead;
        std::string secondary;
        int mode;
        int total;
    } kCases[] = {
        {"123456789840001", "123456789\035840\035001\035", "ABCDEFGH", 2, 2},
        {"AB12CD,826,001,", "AB12CD\035826\035001\035", ",A,B,C", 3, 3},
        {"", "", RandomData().EveryClass(300), 4, 8},
    };
    for (const auto& [primary, primaryRead, secondary, mode, total] : kCases) {
        const std::string input = primary + secondary;
        const MaxiCodeMessage whole = SplitMaxiCodeMessage(input, mode - 1);
        EvenSplit split(whole.secondary, total, 932);
        std::string joined;
        for (int index = 1; index <= total; ++index) {
            // The split point after the last symbol is the end of the data, so the pieces join
            // without a gap.
            const size_t start = split.GetSplitPoint(index);
            const std::string_view piece = whole.secondary.substr(start, split.GetSplitPoint(index + 1) - start);
            const Reading reading = Symbol({whole.primary, piece}, mode, {index, total}).Read();
            EXPECT_EQ(std::pair(reading.sequenceIndex + 1, reading.sequenceSize), std::pair(index, total));
            // Has to stop the test on failure, because `substr` below throws if the text is
            // shorter than the primary message.
            ASSERT_TRUE(reading.bytes.starts_with(primaryRead)) << reading.bytes;
            joined += reading.bytes.substr(primaryRead.size());
        }
        EXPECT_EQ(joined, secondary);
    }
}

TEST(MaxiCode, ReportsTheFirstFailure) {
    // Inputs with two faults pin the order of the checks: overall length before mode, mode before
    // series, series and capacity before the fields. A field that starts without a comma before it
    // must not be cut short by one, as the country 0 is in `1234567890,840,`. With 81 Z that input
    // leaves `001,` and the Z as data, 85 codewords against 84.
    const struct {
        const char* name;
        std::string input;
        int mode;
        SeriesPosition series;
        Status status;
    } kCases[] = {
        {"162 bytes before mode", std::string(162, '1'), 1, {}, Status::TooLong},
        {"mode before 161 bytes", std::string(161, '1'), 1, {}, Status::BadModel},
        {"157 bytes before series", std::string(157, '1'), 4, {3, 2}, Status::TooLong},
        {"series before 156 bytes", std::string(156, '1'), 4, {3, 2}, Status::BadSeries},
        {"mode before series", "A", 7, {3, 2}, Status::BadModel},
        {"1 of 9", "A", 4, {1, 9}, Status::BadSeries},
        {"1 of 20", "A", 4, {1, 20}, Status::BadSeries},
        {"0 of 2", "A", 4, {0, 2}, Status::BadSeries},
        {"no series, whatever the index", "A", 4, {5, 1}, Status::Ok},
        {"capacity before fields", "A,B,C," + std::string(85, 'Z'), 2, {}, Status::TooLong},
        {"letter in a numeric postal code", "1234A,840,001,X", 2, {}, Status::BadData},
        {"postal code that would overflow", std::string(9, '\xFF'), 2, {}, Status::BadData},
        {"letters in the country", "12345,US,001,X", 2, {}, Status::BadData},
        {"letter in the class of service", "AB12,840,1A,X", 3, {}, Status::BadData},
        {"small letter in a postal code", "AB12Cd,840,001,X", 3, {}, Status::BadData},
        {"carriage return in a postal code", "AB\r,840,001,X", 3, {}, Status::BadData},
        {"postal code into the country", "1234567890,840,001,X", 2, {}, Status::BadData},
        {"country into the class of service", "12345678984000,X", 2, {}, Status::BadData},
        {"the same in mode 3", "ABCDEFGHI1,840,001,X", 3, {}, Status::BadData},
        {"the same in a series", "1234567890,840,001,X", 2, {1, 2}, Status::BadData},
        {"capacity before fields that run together",
         "1234567890,840,001," + std::string(81, 'Z'),
         2,
         {},
         Status::TooLong},
        {"series before fields that run together", "1234567890,840,001,X", 2, {3, 2}, Status::BadSeries},
    };
    for (const auto& [name, input, mode, series, status] : kCases) {
        EXPECT_EQ(Symbol(input, mode, series).status, status) << name;
    }
}

}  // namespace
}  // namespace glyphor
