// What the control says of its symbol.

#include <gtest/gtest.h>

#include "output/samples.h"
#include "support/databar_image.h"
#include "support/element_strings.h"

namespace glyphor::test {
namespace {

using Size = std::pair<int, int>;

// The thirteen digits after 01 lack the check digit, which the control adds.
constexpr char kGtin[] = "010491234512345";
constexpr char kExpanded[] = "01049123451234510ABC12";  // ten characters, in three rows when stacked
constexpr char kEanComposite[] = "490123456789\r\n10ABC";

// With these defaults a module is 10 dots and the margins add 40 to width and height. The settings
// come last, so they can replace any default, even InputData.
Control Make(int codeType, const char* data, const Settings& settings) {
    const Control control({{"CodeType", codeType}, {"CellPitch", 10}, {"QuietZone", 2}, {"InputData", data}});
    control.Set(settings);
    return control;
}

TEST(Sizes, OfThePictureInDots) {
    // Three columns make 120 modules across. With margins of 2 that is 124 * 10 = 1240 dots, and
    // ten rows of 3 * 10 dots plus 40 give 340. Turned and with CellAdjust 4, the sides swap and
    // both grow by 4.
    const Settings kPdf417Shape = {{"PDF417Colum", 3}, {"PDF417Row", 10}, {"PDF417XYratio", 3}};
    // Rotate turns the symbols but not the direction of the series. Turned and side by side, three
    // symbols of 23 modules with two gaps of 2 and margins of 4 make 77 across, and 71 + 4 = 75
    // down. Stacked and not turned, the same sums change places.
    const Settings kTezraSeries = {{"TezraModel", 2}, {"QRversion", 10}, {"Divide2", 3}, {"DivQZone", 2}};
    // Leaves out the text, so that the expected heights are those of the symbol alone.
    const Setting kBare = {"ChrDisplay", kNoText};
    // The sizes include the quiet zone: a QR Code of 21 modules with margins of 4 is 29 * 4 = 116
    // dots. CellAdjust is added once to the whole side, not to each module: 250 - 3 = 247. The
    // Code 39 row has three characters, counting start and stop, each of six narrow elements (60
    // dots) and three wide ones (75), then two gaps of 20 and the margins of 40.
    const struct {
        int codeType;
        const char* data;
        Settings settings;
        Settings more;
        Size size;
    } kCases[] = {
        {kQrCode, "QRCODE", {{"CellPitch", 4}, {"QuietZone", 4}}, {}, {116, 116}},
        {kQrCode, "QRCODE", {{"CellAdjust", -3}}, {}, {247, 247}},
        {kQrCode, "QRCODE", {{"Divide2", 3}, {"DivQZone", 2}, {"DivDraw", 1}}, {{"Rotate", 1}}, {710, 250}},
        {kQrCode, "", {}, {}, {1550, 1550}},
        {kAztec, "1", {}, {}, {1550, 1550}},
        {kMaxiCode, "", {{"CellPitch", 4}, {"QuietZone", 1}}, {}, {128, 107}},
        {kMaxiCode, "1,2,3,X", {{"CellPitch", 100}, {"QuietZone", 1}}, {{"Rotate", 1}}, {3038, 3200}},
        // The last row's points reach 14 dots below it, its outlines one more.
        {kMaxiCode, "1,2,3,X", {{"CellPitch", 100}, {"QuietZone", 0}}, {}, {3000, 32 * 86 + 100 + 1}},
        {kPdf417, "ABC", kPdf417Shape, {}, {1240, 340}},
        {kPdf417, "ABC", kPdf417Shape, {{"Rotate", 1}, {"CellAdjust", 4}}, {344, 1244}},
        {kDataMatrix, "ABC", {{"DmxModel", 2}, {"QRversion", 6}}, {{"Rotate", 1}}, {200, 520}},
        {kTezra, "1", {{"TezraModel", 2}, {"EccLevel", 0}}, {}, {230, 90}},
        {kTezra, "ABCDEF", kTezraSeries, {{"DivDraw", 1}, {"Rotate", 1}}, {770, 750}},
        {kTezra, "ABCDEF", kTezraSeries, {{"DivDraw", 2}}, {750, 770}},

        {kEan13, "", {}, {}, {3000, 1875}},
        {kEan13, "1", {}, {}, {990, 1875}},
        {kEan13, "1", {{"ChrDisplay", 2}, {"BarHeight", 10}}, {{"Rotate", 3}}, {1300, 990}},
        {kEan13, "1", {{"ChrDisplay", 4}, {"CellAdjust", 3}, {"NwRatio", 3.0}}, {}, {993, 1500}},
        // Two digits: twelve narrow elements and five wide ones, which are 7.5 dots rounded up.
        {kItf, "12", {kBare, {"CellPitch", 3}}, {}, {12 * 3 + 5 * 8 + 12, 1500}},
        {kItf, "12", {kBare, {"CellPitch", 3}}, {{"NwRatio", 2.2}, {"OptITF", 1}}, {12 * 3 + 5 * 7 + 12 + 30, 1500}},
        {kCode39, "1", {kBare, {"BarChrGap", 2}}, {}, {3 * (60 + 75) + 2 * 20 + 40, 1500}},

        {kDataBar, "", {}, {}, {1550, 1550}},
        {kDataBar, kGtin, {{"QuietZone", 1}}, {}, {980, 330 + 82}},
        {kDataBar, kGtin, {kBare, {"RssModel", 3}}, {}, {540, 130}},
        {kDataBar, kGtin, {kBare, {"RssModel", 4}}, {{"RssHeight", 20}}, {540, 430}},
        {kDataBar, kExpanded, {kBare, {"RssModel", 7}}, {}, {1060, 1080}},
        {kComposite, "010491234512345\r10ABC", {}, {}, {1040, (3 * 4 + 1 + 33) * 10 + 115}},
        {kComposite, kEanComposite, {kBare, {"CompositeModel", 15}}, {}, {1030, (3 * 4 + 6 + 70) * 10}},
        {kComposite, "10\r10ABC", {kBare, {"CompositeModel", 23}}, {{"PDF417XYratio", 2}}, {1030, (6 + 1 + 50) * 10}},
    };
    for (const auto& [codeType, data, settings, more, size] : kCases) {
        const Control control = Make(codeType, data, settings);
        // Set in a second call on top of the first settings, so rows can share a shape and vary
        // it.
        control.Set(more);
        const SIZE dots = PixelsOf(control);
        EXPECT_EQ(Size(dots.cx, dots.cy), size) << "code type " << codeType;
    }
}

// A text width below the symbol's own becomes that, which is how a host learns it.
TEST(Sizes, OfTheSymbolWithoutItsQuietZone) {
    // QR Code gives 21 * 4 = 84, without the margins that the picture has. The ITF row is twelve
    // narrow elements of 10 dots, five wide ones of 25, and ten modules that OptITF adds; at a
    // pitch of 3, in the test above, those are 30 dots.
    const std::tuple<int, const char*, Settings, int> kCases[] = {
        {kQrCode, "QRCODE", {{"CellPitch", 4}}, 84},
        {kMaxiCode, "", {{"CellPitch", 4}, {"QuietZone", 1}}, 128},
        {kMaxiCode, "", {{"CellPitch", 4}, {"QuietZone", 1}, {"Rotate", 1}}, 103},
        {kDataBar, kGtin, {{"CellAdjust", 2}}, 962},
        {kItf, "12", {{"OptITF", 1}}, 120 + 125 + 100},
    };
    for (const auto& [codeType, data, settings, width] : kCases) {
        const Control control = Make(codeType, data, settings);
        // Zero is below the width of any symbol, so the value read back is the symbol's own.
        control.Set("DspStrWidth", 0);
        EXPECT_EQ(control.Number("DspStrWidth"), width) << "code type " << codeType;
    }
}

TEST(Sizes, CellsRowsAndBytesOfImageData) {
    // Cells count the gaps, bytes do not: 81 is 3 * 25 plus two gaps of 3, but the image data hold
    // only three symbols of 25 rows. A row is filled up to whole bytes, so 25 modules take 4.
    const Settings kSideBySide = {{"Divide2", 3}, {"DivDraw", 1}, {"QRversion", 2}};
    // For Tezra, NumCell and NumRow follow the turn and read 23 by 71, yet the image data stay
    // upright: 23 rows of 71 modules, 9 bytes each. The turned Data Matrix below keeps 18 by 8.
    const Settings kTurnedR10 = {{"TezraModel", 2}, {"QRversion", 10}, {"Rotate", 1}};
    const struct {
        int codeType;
        const char* data;
        Settings settings;
        int cells;
        int rows;
        size_t bytes;
    } kCases[] = {
        {kQrCode, "QRCODE", {}, 21, 21, 21 * 3},
        {kQrCode, "QRCODE", kSideBySide, 81, 25, 3 * 25 * 4},
        {kMaxiCode, "1,2,3,X", {}, 30, 33, 33 * 4},
        {kPdf417, "ABC", {{"PDF417Colum", 3}, {"PDF417Row", 10}}, 120, 10, 10 * 15},
        {kDataMatrix, "ABC", {{"DmxModel", 2}, {"Rotate", 1}}, 18, 8, 8 * 3},
        {kTezra, "ABC", kTurnedR10, 23, 71, 23 * 9},
        {kTezra, "ABC", {{"QRversion", 21}, {"Divide2", 2}, {"DivDraw", 2}}, 71, 145, 2 * 71 * 9},
        {kEan13, "1", {}, 59, 1, 59},
        {kDataBar, kGtin, {}, 46, 1, 4 + 46},
        {kComposite, kEanComposite, {{"CompositeModel", 15}}, 59, 1, (4 + 59 + 1) + (4 + 3 * 13 + 1) + (4 + 15)},

        // Nothing is left of the symbol before.
        {kQrCode, "1", {{"InputData", ""}}, 0, 0, 0},
        {kMaxiCode, "1,2,3,X", {{"InputData", "A,2,3,X"}}, 0, 33, 0},
        {kTezra, "1", {{"InputData", ""}}, 1, 1, 0},
        {kEan13, "1", {{"InputData", "A"}}, 0, 1, 0},
        {kDataBar, kGtin, {{"RssModel", 3}, {"InputData", "01A"}}, 0, 1, 0},
        {kComposite, "0112345\r10A", {{"CompositeModel", 5}, {"InputData", "0112345\r10~"}}, 0, 1, 0},
    };
    for (const auto& [codeType, data, settings, cells, rows, bytes] : kCases) {
        // Where the settings carry an InputData, it replaces the row's data after these were set.
        // So the rows at the end go from a valid symbol to data that cannot be encoded, and no
        // image data may survive.
        const Control control = Make(codeType, data, settings);
        EXPECT_EQ(Size(control.Number("NumCell"), control.Number("NumRow")), Size(cells, rows)) << codeType;
        // ImageData is hexadecimal text, two digits to the byte.
        EXPECT_EQ(control.Text("ImageData").size(), 2 * bytes) << codeType;
    }
}

// Behind a GTIN that begins with 9, a price goes into a compressed field with all that follows it, unless what follows
// its currency reads as a further field. The width in elements shows which way the data went.
TEST(Sizes, OfDataBarExpandedFollowTheFieldsBehindItsGtin) {
    const auto priceAndSerial = [](std::string_view serial) {
        ElementStrings strings;
        strings.AddGtin("9501234567890");
        strings.AddVariable("3922", "12345");
        strings.AddVariable("21", serial);
        return strings;
    };
    const ElementStrings price = priceAndSerial("");
    // The 21 data characters and the check character make 22, the most that DataBar Expanded
    // allows. Lengthening the serial would leave no symbol to measure.
    const ElementStrings fullest = priceAndSerial(std::string(27, 'A'));  // 21 data characters
    ElementStrings currency;
    currency.AddGtin("9501234567890");
    currency.AddVariable("3932", "9783922A");

    // Fills in the expected scan explicitly, because it differs from the data typed in.
    const auto expanded = [](const ElementStrings& strings, const Settings& settings) {
        return Sample{"", kDataBar, settings, strings.data, kDataBarFormats, strings.scanned};
    };
    const Sample composite = {"",
                              kComposite,
                              {{"CompositeModel", 11}},
                              fullest.data + "\r\n10ABC",
                              kDataBarFormats,
                              fullest.scanned + "|10ABC"};
    // The guards, and 21 elements for each two characters with the finder pattern between them.
    const auto elementsOf = [](int characters) { return 4 + characters / 2 * 21; };
    // Twenty-two characters give 4 + 11 * 21 = 235 elements, eight give 88. Stacked four to a row,
    // 22 characters need six rows, and the five joints between them take three separator rows
    // each: 6 + 15 = 21, written as 6 * 4 - 3. NumCell then counts the 46 elements of one full
    // row.
    const struct {
        Sample sample;
        std::string text;
        int cells;
        int rows;
    } kCases[] = {
        {expanded(fullest, {{"RssModel", 6}}), fullest.text, elementsOf(22), 1},
        {expanded(price, {{"RssModel", 6}}), price.text, elementsOf(8), 1},
        {expanded(currency, {{"RssModel", 6}}), currency.text, elementsOf(10), 1},
        {expanded(fullest, {{"RssModel", 7}, {"RssExpColum", 4}}), fullest.text, elementsOf(4), 6 * 4 - 3},
        {composite, fullest.text + "\r\n(10)ABC", elementsOf(22), 1},
    };
    for (const auto& [sample, text, cells, rows] : kCases) {
        SCOPED_TRACE(sample.data);
        const Control control = sample.Make();
        // Either way of encoding reads back the same, so the scan proves the content and only the
        // width below proves the way.
        EXPECT_EQ(sample.Scan(FileImage(control)), sample.scanned);
        EXPECT_EQ(control.Text("DispString"), text);
        EXPECT_EQ(Size(control.Number("NumCell"), control.Number("NumRow")), Size(cells, rows));
    }
}

TEST(Sizes, AStackedDataBarBeginsItsImageDataWithRowsAndElements) {
    const Control control = Make(kDataBar, kGtin, {{"RssModel", 3}});
    EXPECT_EQ(Size(control.Number("NumCell"), control.Number("NumRow")), Size(25, 3));
    // Rows and elements are two bytes each with the low byte first: 0300 is 3 and 1900 is 0x19 =
    // 25, the values of NumRow and NumCell.
    EXPECT_EQ(control.Text("ImageData").substr(0, 12), "030019000181");
}

}  // namespace
}  // namespace glyphor::test
