/*
 * Checks PDF417, its truncated form and MicroPDF417 from the options down to the scanned text.
 * Each test builds symbols with the shared fixture, which encodes at once, and compares the scan,
 * the size or the status. Capacities and sizes are worked out in codewords: the length descriptor,
 * the data and 2^(level + 1) for correction. An error correction setting of 1 to 9 means level 0
 * to 8, and 0 lets the encoder choose by the amount of data.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/random_data.h"
#include "support/reader.h"
#include "symbol_fixture.h"

namespace glyphor::test {
namespace {

using enum Pdf417Model;

// Text that takes `count` codewords.
std::string Capitals(int count) {
    // A has the value 0 in text, so two of them fill one codeword without latch or filler.
    return std::string(2 * size_t(count), 'A');
}

// Start pattern and two row indicators take 17 modules each and the stop pattern 18, together 69.
// This does not hold for the truncated form, where three columns give 51 + 35 = 86.
constexpr int Width(int columns) {
    return 17 * columns + 69;
}

TEST(Pdf417, RandomDataScanBack) {
    RandomData random;
    for (int turn = 0; turn < 450; ++turn) {
        const Pdf417Options options = {
            .model = Pdf417Model(turn % 3 + 1),
            .eccSetting = random.Between(0, 8),
            .layout = {.aspect = 2 << random.Between(0, 6), .rowHeight = random.Between(1, 10)},
        };
        const int longest = options.model == Micro ? 100 : 600;
        const std::string data = random.EveryClass(random.Between(1, random.OneIn(3) ? longest : 30));
        EXPECT_EQ(Symbol(data, options).Scan(), data) << turn;
    }
}

TEST(Pdf417, HoldsTheFullCapacityAndNoMore) {
    RandomData random;
    // At level 0, 928 codewords less 2 for correction and the descriptor leave 925. The 2710
    // digits need a latch, 61 groups of 15 and 9 for the last 26 digits: 1 + 915 + 9. Level 8
    // leaves 928 - 512 - 1 = 415, or 830 capitals. The largest Micro symbol holds 126, one of
    // which is the latch to text, so 250 capitals fit.
    const struct {
        Pdf417Options options;
        std::string data;
    } cases[] = {
        {{Standard, 1}, random.Digits(2710)},
        {{Standard, 1}, random.From(kUpperCase, 1850)},
        {{Truncated, 1}, random.From("\x80\x91\xA2\xFF\x01", 1108)},
        {{Standard, 9}, random.From(kUpperCase, 830)},
        {{Micro}, random.Digits(366)},
        {{Micro}, random.From(kUpperCase, 250)},
    };
    for (const auto& [options, data] : cases) {
        EXPECT_EQ(Symbol(data, options).Scan(), data) << data.size();
        EXPECT_EQ(Symbol(data + data.back(), options).status, Status::TooLong) << data.size();
    }
}

TEST(Pdf417, EveryMicroSizeScansBack) {
    RandomData random;
    for (const pdf417::SymbolSize& size : pdf417::SizeTable(Micro)) {
        // One codeword goes to the latch to text. The rest is filled completely, so no smaller
        // size with these columns would do and the rows are certain.
        const std::string data = random.From(kUpperCase, 2 * (size.dataCodewords - 1));
        const Symbol symbol(data, {.model = Micro, .layout = {.columns = size.columns}});
        EXPECT_EQ(symbol.size.high, size.rows);
        EXPECT_EQ(symbol.Scan(), data) << size.columns << " x " << size.rows;
    }
}

TEST(Pdf417, ChoosesTheSize) {
    // For 2 data codewords at level 2, 1 + 2 + 8 = 11 codewords need 6 rows of two columns. With
    // 415 at level 8 the total is already 928, the most a symbol may hold: 30 columns would need
    // 31 rows, or 930, so 29 columns by 32 rows are taken. The limits for the automatic level
    // count the descriptor, so 39 data codewords make 40.
    const struct {
        const char* name;
        int dataCodewords;
        Pdf417Options options;
        SymbolSizeWord expected;
    } cases[] = {
        {"all free", 1, {Standard, 3}, {10, Width(1)}},
        {"wide", 100, {Standard, 3, {.aspect = 128}}, {9, Width(13)}},
        {"columns given", 2, {Standard, 3, {.columns = 2}}, {6, Width(2)}},
        {"three rows at least", 1, {Standard, 1, {.columns = 30}}, {3, Width(30)}},
        {"rows given", 20, {Standard, 1, {.rows = 5}}, {5, Width(5)}},
        {"both given", 1, {Truncated, 1, {.columns = 3, .rows = 20}}, {20, 86}},
        {"above 928 and tall", 415, {Standard, 9}, {58, Width(16)}},
        {"above 928 and wide", 415, {Standard, 9, {.columns = 30}}, {32, Width(29)}},
        {"above 90 rows", 415, {Standard, 8, {.aspect = 2}}, {90, Width(8)}},
        {"level 2 up to 40 codewords", 39, {Standard, 0, {.columns = 1}}, {48, Width(1)}},
        {"level 3 from 41", 40, {Standard, 0, {.columns = 1}}, {57, Width(1)}},
        {"level 4 from 161", 160, {Standard, 0, {.columns = 4}}, {49, Width(4)}},
        {"level 5 from 321", 320, {Standard, 0, {.columns = 5}}, {77, Width(5)}},
        {"the first Micro size that fits", 20, {Micro}, {17, 55}},
        {"Micro rows given", 8, {Micro, 0, {.rows = 8}}, {8, 82}},
        {"Micro columns and rows given", 1, {Micro, 0, {.columns = 4, .rows = 44}}, {44, 99}},
    };
    for (const auto& [name, dataCodewords, options, expected] : cases) {
        const Symbol symbol(Capitals(dataCodewords), options);
        EXPECT_EQ(symbol.size, expected) << name;
        EXPECT_EQ(symbol.Scan(), Capitals(dataCodewords)) << name;
    }
}

TEST(Pdf417, TellsItsPlaceInASeries) {
    for (const Pdf417Model model : {Standard, Truncated, Micro}) {
        // Here 901 lies beyond what a single codeword can hold, and 32767 is also the last symbol
        // of the series.
        for (const int index : {1, 901, 32767}) {
            const Symbol symbol("piece\x80", {.model = model, .series = {index, 32767}, .fileId = 899});
            const Reading reading = Read(symbol.Picture(), symbol.format);
            EXPECT_EQ(symbol.Scan(), "piece\x80");
            EXPECT_EQ(reading.sequenceIndex, index - 1);
            EXPECT_EQ(reading.sequenceSize, index == 32767 ? index : 0);  // only the last symbol gives the total away
            EXPECT_EQ(reading.sequenceId, "899");
        }
    }
}

TEST(Pdf417, RefusesAndWritesNothing) {
    // Values such as 257 columns and row height 19 would look valid if cut to their fields, 257 to
    // 1 in a byte and 19 to 3 in four bits, so they must be checked whole. At level 6 there are 1
    // + 20 + 128 = 149 codewords, too many for 90 rows of one column or three rows of 30.
    const struct {
        const char* name;
        Pdf417Options options;
        Status expected;
        std::string data = Capitals(20);
    } cases[] = {
        {"model 0", {Pdf417Model(0)}, Status::BadModel},
        {"model 7", {Pdf417Model(7)}, Status::BadModel},
        {"length before options", {Standard, 10}, Status::TooLong, std::string(2717, '1')},
        {"length in a series", {.eccSetting = 1, .series = {1, 0x7FFF}}, Status::TooLong, std::string(2702, '1')},
        {"more codewords than any symbol has", {}, Status::TooLong, std::string(2716, ';')},
        {"beyond the series", {.series = {3, 2}}, Status::BadSeries},
        {"before the series", {.series = {0, 2}}, Status::BadSeries},
        {"a file id that is no data codeword", {.series = {1, 2}, .fileId = 900}, Status::BadSeries},
        {"level", {Truncated, 10}, Status::BadSwitch},
        {"level of a CC-C", {CcC, -1}, Status::BadSwitch},
        {"31 columns", {.layout = {.columns = 31}}, Status::BadSize},
        {"columns beyond a byte", {.layout = {.columns = 257}}, Status::BadSize},
        {"2 rows", {.layout = {.rows = 2}}, Status::BadSize},
        {"negative rows", {.layout = {.rows = -1}}, Status::BadSize},
        {"aspect 1", {.layout = {.aspect = 1}}, Status::BadSize},
        {"row height 0", {.layout = {.rowHeight = 0}}, Status::BadSize},
        {"row height beyond four bits", {.layout = {.rowHeight = 19}}, Status::BadSize},
        {"aspect 0", {.layout = {.aspect = 0}}, Status::TooLong},
        {"too small a size", {.layout = {.columns = 2, .rows = 3}}, Status::TooLong},
        {"too many rows", {Standard, 7, {.columns = 1}}, Status::TooLong},
        {"too many columns", {Standard, 7, {.rows = 3}}, Status::TooLong},
        {"one Micro column", {Micro, 0, {.columns = 1}}, Status::TooLong},
        {"five Micro columns", {Micro, 0, {.columns = 5}}, Status::TooLong},
        {"above 12 Micro rows with free columns", {Micro, 0, {.rows = 17}}, Status::TooLong},
    };
    for (const auto& [name, options, expected, data] : cases) {
        const Symbol symbol(data, options);
        EXPECT_EQ(symbol.status, expected) << name;
        EXPECT_FALSE(symbol.size) << name;
        // The fixture fills the block with this value beforehand, so a changed first byte would
        // show that modules were written despite the error.
        EXPECT_EQ(symbol.block.front(), Symbol::kUnwritten) << name;
    }
}

}  // namespace
}  // namespace glyphor::test
