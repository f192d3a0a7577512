/*
 * Encodes DataBar symbols of all seven models and checks them from several sides: the drawn image
 * must scan back to the data, the readable text must match, and tables pin sizes, heights and
 * module patterns. Encoded does the encoding in its constructor; its other methods then read the
 * finished block. Because a scan succeeds whichever compaction was chosen, the tests of that
 * choice also count symbol characters.
 */
#include "symbology/databar/databar_encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/databar_image.h"
#include "support/element_strings.h"
#include "support/reader.h"

namespace glyphor {
namespace {

using enum DataBarModel;
using namespace std::string_literals;

constexpr char kTextBefore[] = "(untouched)";

// The block starts as 0xAA, the size as -1 and the text as kTextBefore, so a test can tell what
// the encoder wrote from what it left alone.
struct Encoded {
    Encoded(std::string_view data, DataBarOptions options) : model(options.model) {
        HriText hri;
        hri.append(kTextBefore);
        status = EncodeDataBar(data, options, bytes, size, hri);
        text = hri.view();
    }

    DataBarBlock Block() const { return DataBarBlock(bytes); }
    std::string Scan() const { return test::Scan(test::ImageOf(model, Block()), test::kDataBarFormats); }

    // Of a symbol of one row: 4 elements of guards, and 21 for two characters and their finder pattern.
    int Characters() const { return (size.low - 4) * 2 / 21; }

    // One text for each row, '#' for a dark module.
    std::vector<std::string> Picture() const {
        std::vector<std::string> picture;
        for (RunLengthList rows = Block().Runs(); !rows.IsEmpty(); rows = rows.WithoutFirstRow()) {
            std::string& line = picture.emplace_back();
            for (const uint8_t run : rows.FirstRow()) line.append(RunWidth(run), IsBar(run) ? '#' : '.');
        }
        return picture;
    }

    DataBarModel model;
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kSymbolBlockSize / 64, 0xAA);
    SymbolSizeWord size = {-1, -1};
    Status status;
    std::string text;
};

// ASSERT_EQ returns from this helper alone, so a refused sample is not scanned and the caller's
// loop goes on with the next one.
void ExpectRoundTrip(const test::ElementStrings& strings, DataBarOptions options) {
    SCOPED_TRACE(testing::Message() << strings.data << ", model " << int(options.model) << ", segments "
                                    << options.segmentsPerRow);
    const Encoded symbol(strings.data, options);
    ASSERT_EQ(symbol.status, Status::Ok);
    EXPECT_EQ(symbol.Scan(), strings.scanned);
    EXPECT_EQ(symbol.text, strings.text);
}

TEST(DataBar, GtinsScanBack) {
    test::RandomData random;
    for (const DataBarModel model : {Omnidirectional, Truncated, Stacked, StackedOmnidirectional, Limited}) {
        for (int i = 0; i < 400; ++i) {
            // Limited gets a lower bound on the first digit's range because it refuses an
            // indicator of 2. Linkage alternates, so symbols with and without it are scanned.
            ExpectRoundTrip(test::RandomGtin(random, model == Limited ? 1 : 9), {model, 4, i % 2 == 0});
        }
    }
}

TEST(DataBar, ElementStringsScanBack) {
    test::RandomData random;
    for (int i = 0; i < 1000; ++i) {
        const test::ElementStrings strings = test::RandomExpandedData(random);
        ExpectRoundTrip(strings, {Expanded, 4, i % 2 == 0});
        // Doubling 1 to 10 gives the even counts from 2 to 20; odd or larger ones are refused with
        // BadSize.
        ExpectRoundTrip(strings, {ExpandedStacked, 2 * random.Between(1, 10), i % 2 != 0});
    }
}

// With GS for FNC1.
std::string Transmitted(std::string data) {
    // The search goes on from the new GS, which cannot begin another match, so @1@1 becomes two of
    // them.
    for (size_t at = data.find("@1"); at != std::string::npos; at = data.find("@1", at)) data.replace(at, 2, "\x1D");
    return data;
}

// Thirteen digits follow the identifier, without the check digit. Weighted 3, 1, 3 and so on they
// sum to 119, and 1 completes 120. kScannedGtin must stay below this line, as it is built from
// this value at start-up.
const std::string kGtin = "019123456789012";
const std::string kScannedGtin = kGtin + "1";

TEST(DataBar, ExpandedChoosesItsMethodByWhatFollowsTheGtin) {
    // The cases stand on both sides of each limit. The short weights share 15 bits: 3103 goes up
    // to 32767, while 3202 takes 0 to 9999 and 3203 is stored from 10000 on, so 22767 is its last.
    // A date that does not exist, such as 230229, is no error: it takes a longer general form, 11
    // characters instead of 8, and still scans.
    const struct {
        std::string name, fields;
        int characters;
    } kCases[] = {
        {"the highest short weight in kilograms", "3103032767", 6},
        {"one more", "3103032768", 8},
        {"too high to compress", "3103100000", 8},
        {"the highest short weight in hundredths of a pound", "3202009999", 6},
        {"one more", "3202010000", 8},
        {"the highest short weight in thousandths of a pound", "3203022767", 6},
        {"one more", "3203022768", 8},
        {"weight and date", "310201234517261231", 8},
        {"a leap day", "320501234511240229", 8},
        {"no leap day", "320501234511230229", 11},
        {"day 00", "310201234517261200", 11},
        {"a third field that is no date", "31020123453202000100", 11},
        {"a fourth field", "3102012345172612312012", 12},
        {"a GTIN and a date", "01123456789012317261231", 12},
        {"a weight whose identifier ends in a letter", "310A01234517261231", 12},
        {"a price", "3922123456", 7},
        {"too many decimals for a compressed price", "3924123456", 8},
        {"a price with its currency", "39329781234", 8},
        {"a price and more", "392212345@121", 8},
        {"a price and all that fits", "392212345@121" + std::string(27, 'A'), 22},
        {"a price with its currency, then what reads as a price", "39329783922A", 10},
    };
    for (const auto& [name, fields, characters] : kCases) {
        const Encoded symbol(kGtin + fields, {Expanded});
        EXPECT_EQ(symbol.Scan(), kScannedGtin + Transmitted(fields)) << name;
        // The count also holds for an odd number: a last character without a partner adds 13
        // elements, and 13 * 2 / 21 rounds down to 1.
        EXPECT_EQ(symbol.Characters(), characters) << name << ": " << fields;
    }
}

TEST(DataBar, ExpandedReturnsToDenserModes) {
    // The data would scan back in any mode, so only the count shows whether the encoder switched.
    // The cases lie around the shortest run that is worth a switch, such as five and six digits.
    const struct {
        std::string name, data;
        int characters;
    } kCases[] = {
        {"five digits stay alphanumeric", "91A12345A12345A12345A12345A12345A12345A", 19},
        {"six digits go numeric", "91A123456A123456A123456A123456A123456A123456A", 20},
        {"ten capitals leave ISO/IEC 646 mode", "91aAAAAAAAAAAAAAAAAAAAAAAAA", 16},
        {"nine do not", "91aAAAAAAAAAaAAAAAAAAAaAAAAAAAAA", 21},
        {"ten digits leave it too", "91a12345678901234567890", 10},
    };
    for (const auto& [name, data, characters] : kCases) {
        const Encoded symbol(data, {Expanded});
        EXPECT_EQ(symbol.Scan(), data) << name;
        EXPECT_EQ(symbol.Characters(), characters) << name;
    }
}

// A last digit in four bits is misread when padding follows it.
TEST(DataBar, DigitsOfEveryLengthSurviveThePadding) {
    test::RandomData random;
    // With the 91 in front, 68 digits fill the largest symbol: 5 header bits and 35 pairs of 7
    // bits make 250, and 21 data characters of 12 bits hold 252.
    for (int length = 1; length <= 68; ++length) {
        const std::string data = "91" + random.Digits(length);
        for (const int segments : {2, 4, 6, 20}) {
            EXPECT_EQ(Encoded(data, {ExpandedStacked, segments}).Scan(), data) << segments;
        }
        EXPECT_EQ(Encoded(data, {Expanded}).Scan(), data);
    }
    // Five header bits, seven pairs of 7 bits and a last digit in 4 make 58, which fit five data
    // characters; a last digit in 7 bits would make 61 and need a sixth. The check character
    // brings the total to 6.
    EXPECT_EQ(Encoded("911234567890123", {Expanded}).Characters(), 6) << "four bits save a character here";
}

TEST(DataBar, UnusualDataAreReadAsMeant) {
    // A short GTIN is filled with zeros on the left and given its check digit. One FNC1 at the
    // very end is dropped, but two in a row inside the data are both transmitted. GS is written
    // \035 there because an octal escape ends after three digits, while a hex one would swallow
    // the 2 behind it.
    const struct {
        DataBarModel model;
        std::string data, scanned, text;
    } kCases[] = {
        {Omnidirectional, "0112345", "0100000000123457", "(01)00000000123457"},
        {Stacked, "019999999999999", "0199999999999997", "(01)99999999999997"},
        {Limited, "010", "0100000000000000", "(01)00000000000000"},
        {Limited, "011999999999999", "0119999999999991", "(01)19999999999991"},
        {Expanded, "0112345", "0100000000123457", "(01)00000000123457"},
        {Expanded, "10AB@", "10AB", "(10)AB"},
        {Expanded, "10AB@1", "10AB", "(10)AB"},
        {Expanded, "101@1", "101", "(10)1"},
        {Expanded, "1012@1@12012", "1012\035\0352012", "(10)12(20)12"},
        {Expanded, "41012345678901232012", "41012345678901232012", "(410)1234567890123(20)12"},
    };
    for (const auto& [model, data, scanned, text] : kCases) ExpectRoundTrip({data, scanned, text}, {model});
}

TEST(DataBar, RefusalsLeaveAnEmptyBlock) {
    const std::string longest = "5" + std::string(69, '1');
    // Rows without a text of their own expect kTextBefore, since a refusal leaves the caller's
    // text alone. Expanded data that are only too long are the exception: their text is already
    // made, and it is plain because they begin with no known identifier. The s suffix keeps the
    // zero byte and what follows it in the string.
    const struct {
        std::string name, data;
        DataBarOptions options;
        Status status;
        std::string text = kTextBefore;
    } kCases[] = {
        {"no GTIN yet", "01", {Limited}, Status::Ok},
        {"another identifier", "021234", {Stacked}, Status::BadSize},
        {"a check digit", kScannedGtin, {Omnidirectional}, Status::TooLong},
        {"a letter", "0112A4", {Truncated}, Status::BadData},
        {"indicator 2", "012000000000000", {Limited}, Status::TooLong},
        {"one digit more than fits", longest + "1", {Expanded}, Status::TooLong, longest + "1"},
        {"a bad character wins over the length", longest + longest + "#", {Expanded}, Status::BadData},
        {"a zero byte", "10A\0B"s, {Expanded}, Status::BadData},
        {"an at sign", "10A@@B", {Expanded}, Status::BadData},
        {"an unknown escape at the end", "10AB@C", {Expanded}, Status::BadData},
        {"model 0", kGtin, {DataBarModel(0)}, Status::BadModel},
        {"model 8", kGtin, {DataBarModel(8)}, Status::BadModel},
        {"no segments", kGtin, {ExpandedStacked, 0}, Status::BadSize},
        {"odd segments", kGtin, {ExpandedStacked, 5}, Status::BadSize},
        {"too many segments", kGtin, {ExpandedStacked, 22}, Status::BadSize},
    };
    for (const auto& [name, data, options, status, text] : kCases) {
        const Encoded refused(data, options);
        EXPECT_EQ(refused.status, status) << name;
        EXPECT_EQ(refused.text, text) << name;
        EXPECT_FALSE(refused.size) << name;
        EXPECT_TRUE(refused.Block().Runs().IsEmpty()) << name;
    }
    EXPECT_EQ(Encoded(kGtin, {Expanded, 0}).status, Status::Ok) << "only the stacked model has segments";
}

TEST(DataBar, SizesAndExtents) {
    // These 28 digits need 5 + 14 * 7 = 103 bits, so nine data characters and the check character.
    const std::string tenCharacters = "91" + std::string(26, '1');
    // For stacked models the first number of size counts rows and separators: ten characters at 4
    // a row make rows of 4, 4 and 2, and 3 + 2 * 3 = 9. The default height is then 3 * 34 + 6 =
    // 108, and a row height of 20 gives 3 * 20 + 6 = 66. Stacked shares the 20 between its two
    // rows and adds 1 for the separator.
    const struct {
        std::string data;
        DataBarOptions options;
        SymbolSizeWord size;
        ModuleExtent byDefault;
        int heightWith20;
    } kCases[] = {
        {"011", {Omnidirectional}, {0, 46}, {96, 33}, 20},
        {"011", {Truncated}, {0, 46}, {96, 13}, 20},
        {"011", {Stacked}, {3, 25}, {50, 13}, 21},
        {"011", {StackedOmnidirectional}, {5, 25}, {50, 69}, 43},
        {"011", {Limited}, {0, 46}, {74, 10}, 20},
        {"91" + std::string(68, '1'), {Expanded}, {1, 235}, {543, 34}, 20},
        {tenCharacters, {ExpandedStacked, 4}, {9, 46}, {102, 108}, 66},
        {tenCharacters, {ExpandedStacked, 6}, {5, 67}, {151, 71}, 43},
        {tenCharacters, {ExpandedStacked, 20}, {1, 109}, {249, 34}, 20},
    };
    for (const auto& [data, options, size, byDefault, heightWith20] : kCases) {
        SCOPED_TRACE(testing::Message() << "model " << int(options.model) << ", segments " << options.segmentsPerRow);
        const Encoded symbol(data, options);
        EXPECT_EQ(symbol.size, size);
        EXPECT_EQ((SymbolSizeWord{symbol.Block().Rows(), symbol.Block().Elements()}), size);
        // A height of 0 asks for the model's default.
        EXPECT_EQ(MeasureDataBar(options.model, symbol.Block(), 0), byDefault);
        EXPECT_EQ(MeasureDataBar(options.model, symbol.Block(), 20).height, heightWith20);
    }
}

// The reader does not report the flag; the round trips show that it does not disturb the data.
TEST(DataBar, LinkageChangesTheBars) {
    for (const DataBarModel model : {Omnidirectional, Limited, Expanded}) {
        EXPECT_NE(Encoded("011", {model, 4, true}).Picture(), Encoded("011", {model, 4, false}).Picture());
    }
}

// A reader looks neither at separators nor at where a row begins.
TEST(DataBar, RowsAndSeparators) {
    const std::vector<std::string> stacked = {
        ".#.#.#..#........#..#######....#.###..#.##.####.#.",
        "....#.#.#.#.#####.#.......###.#.#...##.#..#.......",
        "#.###..#.#.##....#.#######...###..##..####.###.#.#",
    };
    EXPECT_EQ(Encoded("010001234567890", {Stacked}).Picture(), stacked);

    const std::vector<std::string> omnidirectional = {
        ".#.#.#..#........#..#####......#.#..###..##..##.#.", "....#.##.########.#......#.#.#..#.##...##..##.....",
        ".....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#....", "....#...#...#.###.#..#.#.#.#....####.#..##.###....",
        "#.##.###.###.#...#.##........###....#.##..#...##.#",
    };
    EXPECT_EQ(Encoded("010003456789012", {StackedOmnidirectional}).Picture(), omnidirectional);

    // The second row is reversed and the last one is shifted.
    const std::vector<std::string> expanded = {
        ".#..###.#...#..####.########....#.###.##..#....#...##.##......#.#...#.#####......##..###...#..##..##.#",
        ".......#.###.##....#........#.#..#...#..##.####.###..#..######.#.###.#.....#.#.#...##...###.##..##",
        ".....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.",
        "....####...##.#..##....#........#.#...#..###.####..####...###..#.##.#..#.#......#.#.##..####...#.#",
        "#.##....###..#.##..###..########.#.###.##...#....##....###...##.#..#.#....######...#..##....###.#...#.",
        "....####...##.#..##....#........#.#...#..###.####..####...###..#.##.#..#.#......#.#.##..####...#.#",
        ".....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.",
        "......##.###..##...#.......#.#.#.#.#..##.#####.####...##..#....###.#.#.........#...##....#..###...",
        ".#.###..#...##..###..######.....#.#.##..#.....#....###..##.####...#.#.#########..##..####.##...###.#.#",
        "......##.###..##...#.......#.#.#.#.#..##.#####.####...##..#....###.#.#.........#...##....#..###...",
        ".....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.",
        "....##.####.####.#..#...#.#.#.#.#.#.#.#####....#.#",
        "..#...#....#....#.##..##.........#.#.#.....####.#...#.",
    };
    // Fourteen characters at 4 a row make four rows, and three separator lines between neighbours
    // bring the picture to 4 + 3 * 3 = 13 lines. The outer separators show the row beside them
    // with light and dark exchanged, except at the ends and along finder patterns; the middle one
    // alternates.
    EXPECT_EQ(Encoded(kGtin + "31020001231726123110A1", {ExpandedStacked, 4}).Picture(), expanded);
}

}  // namespace
}  // namespace glyphor
