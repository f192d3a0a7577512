/*
 * Encodes a linear symbol together with a 2D component and checks both halves: the linear runs are
 * drawn and scanned, the component goes through the test reader, and the human readable text is
 * compared. The input is two lines, linear data first, split by CR or CR LF. Composite encodes in
 * its constructor and keeps the results for the tests to look into. Further tests pin the block's
 * bytes, the separator, the alignment of the parts and what remains when no symbol is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/composite_reader.h"
#include "support/databar_image.h"
#include "support/element_strings.h"
#include "support/linear_symbols.h"
#include "support/reader.h"
#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_encoder.h"
#include "symbology/databar/composite_model.h"
#include "symbology/databar/composite_separator.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor::test {
namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::string_literals;

// A model's number also tells the kind of component: below 25 the odd ones have A and the even
// ones B, and 25 has C.
constexpr int kOmniCcA = 1;
constexpr int kLimitedCcA = 9;
constexpr int kExpandedStackedCcA = 13;
constexpr int kEan13CcA = 15;
constexpr int kEan128CcA = 23;
constexpr int kEan128CcC = 25;

// The bytes start as 0xAA and the text with an earlier string, so whatever the encoder should have
// replaced shows up in a comparison. Members are initialised before the constructor's body, so
// both are ready when EncodeComposite runs.
struct Composite {
    Composite(std::string_view data, const CompositeOptions& options) {
        text.append("an earlier text");
        status = EncodeComposite(data, options, bytes, size, text);
    }

    CompositeSymbolBlock Block() const { return CompositeSymbolBlock(bytes); }

    Bytes bytes = Bytes(16'000, 0xAA);
    SymbolSizeWord size;
    HriText text;
    Status status;
};

Bytes Copy(ConstSymbolBlock bytes) {
    return {bytes.begin(), bytes.end()};
}

// One symbol in several forms: data goes to the encoder, scanned must come back from the reader,
// and text is the expected readable line. They can all differ: UPC-E takes 123456, scans as
// 0012345000065 and shows 1234565.
struct LinearSide {
    std::string data;
    std::string scanned;
    std::string text;
    std::string_view format;
};

LinearSide SampleFor(int model, RandomData& random) {
    if (InRange(model, 15, 22)) {
        const LinearSide retail[] = {
            {"490123456789", "4901234567894", "4901234567894", "EAN13"},
            {"4912345", "49123456", "49123456", "EAN8"},
            {"03600029145", "0036000291452", "036000291452", "UPCA"},
            {"123456", "0012345000065", "1234565", "UPCE"},
        };
        // Two neighbouring models share a linear symbol: 15 and 16 give index 0, 21 and 22 give
        // index 3.
        return retail[(model - 15) / 2];
    }
    const ElementStrings strings = model <= 10   ? RandomGtin(random, 1)
                                   : model <= 14 ? RandomExpandedData(random)
                                                 : RandomElementStrings(random, 40);
    return {strings.data, strings.scanned, strings.text, model <= 14 ? kDataBarFormats : "Code128"};
}

Image ImageOfLinear(int model, DataBarBlock linear) {
    return model <= 14 ? ImageOf(GetCompositeDataBarType(model), linear) : ImageOfElements(linear.Runs().Bytes(), 2);
}

TEST(Composite, BothComponentsOfEveryModelReadBack) {
    RandomData random;
    for (int turn = 0; turn < 8 * kCompositeModelCount; ++turn) {
        // The number of models, 25, is odd, so a model falls on even and odd turns alike and meets
        // both line ends.
        const int model = turn % kCompositeModelCount + 1;
        const LinearSide linear = SampleFor(model, random);
        const ElementStrings above = RandomElementStrings(random, 16);
        SCOPED_TRACE(testing::Message() << "model " << model << ": " << linear.data << " | " << above.data);

        const Composite symbol(linear.data + (turn % 2 == 0 ? "\r\n" : "\r") + above.data, {model});
        ASSERT_EQ(symbol.status, Status::Ok);
        const ComponentReading reading = ReadCompositeComponent(symbol.Block().Component());
        EXPECT_EQ(reading.data, above.data);
        EXPECT_EQ(reading.kind, model == 25 ? 'C' : "BA"[model % 2]);
        EXPECT_EQ(Scan(ImageOfLinear(model, symbol.Block().Linear()), linear.format), linear.scanned);
        EXPECT_EQ(symbol.text.view(), linear.text + "\r\n" + above.text);
    }
}

// The reader does not report the linkage flags.
TEST(Composite, DataBarAnnouncesTheComponent) {
    // The linear half is therefore compared, run by run, with a DataBar symbol encoded with
    // linkage set.
    Bytes linked(200);
    SymbolSizeWord size;
    HriText text;
    EncodeDataBar("0112345", {.linkage = true}, linked, size, text);
    const Composite symbol("0112345\r10A", {kOmniCcA});
    EXPECT_EQ(Copy(symbol.Block().Linear().Runs().Bytes()), Copy(DataBarBlock(linked).Runs().Bytes()));
}

TEST(Composite, Ean128EndsWithTheLinkageCharacter) {
    // The linkage character is a code set switch that depends on the set the data end in and on
    // the component. After 1012, in set C, models 23 and 25 add @A and @B; after 10X, in set B,
    // models 24 and 25 add @C and @A. A lone @ or zero bytes at the end do not count as data.
    const struct {
        int model;
        std::string data;
        const char* equivalent;
    } cases[] = {
        {kEan128CcA, "1012", "1012@A"},      {kEan128CcC, "1012", "1012@B"},     {kEan128CcA + 1, "10X", "10X@C"},
        {kEan128CcC, "10X", "10X@A"},        {kEan128CcA, "10@AX", "10@AX@B"},   {kEan128CcA, "1012@", "1012@A"},
        {kEan128CcA, "1012\0\0"s, "1012@A"}, {kEan128CcA, "10@112", "10@112@A"},
    };
    for (const auto& [model, data, equivalent] : cases) {
        Bytes expected(200);
        HriText text;
        // EncodeLinear runs before resize, since its result is the argument: it writes into the
        // 200 bytes, which are then cut to the elements in use.
        expected.resize(EncodeLinear(equivalent, LinearEncoderId::Ean128C, {}, expected, text).elementCount);
        EXPECT_EQ(Copy(Composite(data + "\r21A", {model}).Block().Linear().Runs().Bytes()), expected) << equivalent;
    }
}

TEST(Composite, LaysOutTheBlock) {
    const Composite symbol("490123456789\r10abc", {kEan13CcA});
    const auto at = [&](size_t offset, size_t count) { return Copy(std::span(symbol.bytes).subspan(offset, count)); };
    // Each part has two little-endian words for its size, then its data and a zero byte. The 59
    // elements start at 4, so their zero stands at 63 and the component's size at 64.
    EXPECT_EQ(at(0, 5), (Bytes{1, 0, 59, 0, 0x81}));
    EXPECT_EQ(at(4 + 59, 5), (Bytes{0, 3, 0, 99, 0}));
    // A row of 99 modules takes 13 bytes. The separator's 15 bytes include two 0xFF between its
    // rows, which are all 97 wide: 1 + 1 + 93 + 1 + 1 and 1 + 95 + 1.
    EXPECT_EQ(at(68 + 3 * 13, 21),
              (Bytes{0, 3, 0, 15, 0, 1, 0x81, 93, 0x81, 1, 0xFF, 0x81, 95, 0x81, 0xFF, 1, 0x81, 93, 0x81, 1, 0}));
    // The 20 bytes are the component's closing zero, four of size and 15 of runs; the zero behind
    // them is not counted.
    EXPECT_EQ(symbol.Block().ByteLength(), 68 + 3 * 13 + 20);
    EXPECT_EQ(symbol.size, (SymbolSizeWord{3, 99}));
    EXPECT_EQ(symbol.text.view(), "4901234567894\r\n(10)abc");
}

// The shortest element string takes the most parentheses, and what overflows the text would be dropped.
TEST(Composite, TheLongestTextIsWhole) {
    std::string linear, above, linearText, aboveText;
    for (int i = 0; i < 37; ++i) linear += "2001", linearText += "(20)01";
    for (int i = 0; i < 632; ++i) above += "2001", aboveText += "(20)01";
    // The 148 linear and 2528 component digits make 222 + 2 + 3792 = 4016 characters of text. One
    // more element string is refused, so this is the limit for these options.
    const CompositeOptions largest = {.model = kEan128CcC, .eccSetting = 1, .layout = {.columns = 29}};
    EXPECT_EQ(Composite(linear + '\r' + above, largest).text.view(), linearText + "\r\n" + aboveText);
    EXPECT_EQ(Composite(linear + '\r' + above + "2001", largest).status, Status::TooLong);
}

// Widths from a space on, as runs.
Bytes Alternating(std::string_view widths) {
    Bytes runs;
    for (const char width : widths) runs.push_back(DigitValue(width) | (runs.size() % 2 != 0 ? kBarFlag : 0));
    return runs;
}

TEST(Composite, MakesTheSeparator) {
    // The separator is the linear row with light and dark exchanged, but with four light modules
    // at each end. In the first case the space of 6 covers modules 2 to 7, of which only 4 to 7
    // turn dark: 0x84. In a finder pattern the dark modules alternate with light ones, so the
    // space of 3 becomes 0x81, 1, 0x81, while Limited keeps it whole as 0x83.
    const struct {
        const char* name;
        int model;
        const char* linear;
        Bytes expected;
    } cases[] = {
        {"spaces reach into the margins", kOmniCcA, "1162511", {4, 0x84, 2, 0x83, 4}},
        {"bars reach into the margins", kOmniCcA, "11152711", {8, 0x82, 9}},
        {"a finder pattern",
         kOmniCcA,
         "1111111111382111211",
         {4, 0x81, 1, 0x81, 1, 0x81, 1, 0x81, 1, 0x81, 8, 0x81, 1, 1, 0x81, 5}},
        {"Limited has none, and no light end",
         kLimitedCcA,
         "1111111111382111211",
         {4, 0x81, 1, 0x81, 1, 0x81, 1, 0x83, 8, 0x82, 1, 0x81}},
        {"EAN-128 has no margins", kEan128CcA, "2143", {0x82, 1, 0x84, 3}},
    };
    for (auto [name, model, linear, expected] : cases) {
        Bytes separator(40, 0xAA);
        const SymbolSizeWord size = databar::MakeCompositeSeparator(Alternating(linear), separator, model);
        EXPECT_EQ(size, (SymbolSizeWord{1, int(expected.size())})) << name;
        EXPECT_EQ(Copy(RunLengthList(separator).Bytes()), expected) << name;
    }
}

TEST(Composite, TheSeparatorIsDrawnInAlternatingRuns) {
    // Beside a finder pattern two light runs can follow each other. Here 1 and 3 must join into 4,
    // and the total stays 15 modules.
    const Bytes separator = {4, 0x81, 1, 3, 0x82, 4, 0};
    const std::vector<FlippedRow::Run> expected = {{false, 4}, {true, 1}, {false, 4}, {true, 2}, {false, 4}};
    EXPECT_EQ(FlipDataBarRuns(0, false, RunLengthList(separator), 15).at(0).runs, expected);
}

TEST(Composite, LinesTheComponentsUp) {
    const std::string gtin = "010123456789012";
    // The height is the sum of the last three layout numbers, 20 + 18 + 1 = 39 for model 10. The
    // third number shifts the linear part if positive and the component if negative, and the width
    // reaches the farther right edge: 9 + 74 = 83 for model 10, 1 + 55 = 56 for model 5.
    const struct {
        int model;
        std::string linear;
        CompositeLayout layout;
        ModuleExtent extent;
    } cases[] = {
        {1, gtin, {96, 99, 4, -1, 20, 9, 1}, {100, 30}},
        {4, gtin, {96, 99, 4, -1, 20, 12, 1}, {100, 33}},
        {5, gtin, {50, 55, -1, 6, 21, 15, 1}, {56, 37}},
        {8, gtin, {50, 55, -1, 6, 43, 24, 1}, {56, 68}},
        {9, gtin, {74, 72, -1, -1, 20, 12, 1}, {74, 33}},
        {10, gtin, {74, 82, 9, -1, 20, 18, 1}, {83, 39}},
        {11, gtin, {134, 99, -2, -33, 20, 9, 1}, {134, 30}},
        {13, gtin, {102, 99, -2, -1, 43, 9, 1}, {102, 53}},
        {15, "1", {95, 99, 3, 1, 20, 9, 6}, {99, 35}},
        {17, "1", {67, 72, 4, 1, 20, 12, 6}, {72, 38}},
        {18, "1", {67, 82, 14, 1, 20, 18, 6}, {82, 44}},
        {20, "1", {95, 99, 3, 1, 20, 12, 6}, {99, 38}},
        {21, "1", {51, 55, 3, 1, 20, 15, 6}, {55, 41}},
        {23, "2001", {79, 99, 10, 10, 20, 9, 1}, {99, 30}},
        {24, "2001200120", {112, 99, -6, -7, 20, 12, 1}, {112, 33}},
        {25, "2001", {79, 154, 37, 38, 20, 21, 1}, {154, 42}},
    };
    for (const auto& [model, linear, layout, extent] : cases) {
        // These columns and rows matter to model 25 alone: its 7 rows, each 3 high, give the 21 in
        // the table.
        const Composite symbol(linear + "\r10A", {.model = model, .layout = {.columns = 5, .rows = 7}});
        EXPECT_EQ(GetCompositeLayout(model, symbol.Block(), 20, 3), layout) << model;
        EXPECT_EQ(MeasureComposite(model, symbol.Block(), 20, 3), extent) << model;
    }
}

TEST(Composite, LeavesNothingOfAnEarlierSymbol) {
    // Where a text is expected, the linear half had succeeded before the component turned out
    // empty or was refused. Its text stays, but size and block must be empty all the same.
    const struct {
        const char* name;
        std::string data;
        CompositeOptions options;
        Status status;
        const char* text = "";
    } cases[] = {
        {"no data", "", {}, Status::Ok},
        {"no second line", "0112345", {}, Status::Ok},
        {"no GTIN yet", "01\r10A", {}, Status::Ok},
        {"an empty second line", "4912345\r\n", {17}, Status::Ok, "49123456"},
        {"too long", std::string(7090, '1'), {}, Status::TooLong},
        {"too long a first line", std::string(150, '1') + "\r10A", {kEan128CcA}, Status::TooLong},
        {"bad linear data", "49X\r10A", {kEan13CcA}, Status::BadData},
        {"no GTIN", "0212345\r10A", {}, Status::BadSize},
        {"bad 2D data", "0112345\r10#", {}, Status::BadData, "(01)00000000123457"},
        {"too much 2D data", "4912345\r" + std::string(60, '9'), {17}, Status::TooLong, "49123456"},
        {"model 0", "0112345\r10A", {0}, Status::BadModel},
        {"model 26", "0112345\r10A", {26}, Status::BadModel},
        {"odd segments", "10A\r10A", {kExpandedStackedCcA, 3}, Status::BadSize},
        {"row height", "2001\r10A", {.model = kEan128CcA, .layout = {.rowHeight = 17}}, Status::BadSize, "(20)01"},
        {"level", "2001\r10A", {.model = kEan128CcC, .eccSetting = 10}, Status::BadSwitch, "(20)01"},
    };
    for (const auto& [name, data, options, status, text] : cases) {
        const Composite symbol(data, options);
        EXPECT_EQ(symbol.status, status) << name;
        EXPECT_EQ(symbol.text.view(), text) << name;
        EXPECT_FALSE(symbol.size) << name;
        EXPECT_EQ(symbol.Block().ByteLength(), CompositeSymbolBlock::kEmptySize - 1) << name;
    }
}

TEST(Composite, IgnoresTheOptionsOfOtherModels) {
    const CompositeOptions options = {kOmniCcA, -3, 77, {.columns = 99, .rows = 1, .aspect = 1}};
    EXPECT_EQ(Composite("0112345\r10A", options).bytes, Composite("0112345\r10A", {kOmniCcA}).bytes);
}

}  // namespace
}  // namespace glyphor::test
