// What the control does between its properties and the encoders.

#include <gtest/gtest.h>

#include "host/stores.h"
#include "output/samples.h"
#include "support/qr_decoder.h"
#include "support/reader.h"
#include "support/thai_text.h"

namespace glyphor::test {
namespace {

using namespace std::string_literals;

// Applies the settings first and the data last. The data go in as packed bytes, since cases below
// hold zero bytes and characters of several code pages.
Control Given(int codeType, const Settings& settings, std::string_view data) {
    const Control control = OnScreen(codeType, settings);
    control.Set("InputDataA", Value::Packed(data));
    return control;
}

// For the modes that no outside reader knows.
QrContent DecodedQr(const Image& image) {
    return DecodeQr(SampledMatrix(image, {0, 0, image.width, image.height}, kScale).Modules());
}

// Checks both outputs as well as the status, because a status of 0 does not prove that there is a
// symbol: some incomplete data give none without an error.
void ExpectNoSymbol(const Control& control, int status) {
    EXPECT_EQ(control.Status(), status);
    EXPECT_EQ(control.Text("ImageData"), "");
    EXPECT_EQ(FileBytes(control, kPng), "");
}

TEST(Adapters, ResolveBackslashEscapes) {
    // In the first case \41 becomes A, \5c a backslash, \00 a zero byte and \fF the byte 0xFF.
    // Where two hex digits do not follow, only the backslash goes: \zz gives zz and \4x gives 4x.
    // A doubled backslash gives one, and one at the very end stays. The last two cases share their
    // bytes: 0xA5 leads a pair in code page 950, which protects the backslash, but is a single
    // character in 932, so \41 is resolved.
    const struct {
        std::string data;
        std::string scanned;
        int codePage = 932;
    } kCases[] = {
        {R"(AB\41C\5c\00\fF)", "ABAC\\\0\xFF"s},
        {R"(\\41\zz\4x\+1)", R"(\41zz4x+1)"},
        {R"(A\)", R"(A\)"},
        {R"(A\4)", "A4"},
        {"\x95\\41\\\x95\\41", "\x95\\41\x95\\41", 1252},  // Shift-JIS pairs whose second byte is a backslash
        {"\xA5\\41", "\xA5\\41", 950},
        {"\xA5\\41", "\xA5\x41"},
    };
    for (const auto& [data, scanned, codePage] : kCases) {
        const Control control = Given(kDataMatrix, {{"MbcsID", codePage}}, data);
        // With EscapeStr still off, the same data must come through byte for byte.
        EXPECT_EQ(Scan(FileImage(control), "DataMatrix"), data);
        control.Set("EscapeStr", 1);
        EXPECT_EQ(Scan(FileImage(control), "DataMatrix"), scanned);
        // Bend counts the bytes after the escapes are resolved: A\4 is three bytes long but gives
        // 2.
        EXPECT_EQ(control.Number("Bend"), std::ssize(scanned));
    }
}

// The second byte of a Shift-JIS kanji may be an at sign.
TEST(Adapters, KnowWhichEscapesTheirSymbologyHas) {
    // Backslash escapes are resolved first: the default data become ABCA@1, and only then does the
    // symbology decide whether @1 is FNC1, read back as 0x1D. Code 128 leaves \41 alone yet reads
    // @1. In the case that ends in @@1, the first at sign belongs to the kanji and the second
    // starts the escape. Tezra with compression keeps @1 as text, except with model 3.
    const struct {
        int codeType;
        Settings settings;
        std::string_view format;
        std::string_view scanned;
        std::string_view data = R"(ABC\41@1)";
    } kCases[] = {
        {kQrCode, {}, "QRCode", "ABCA@1"},
        {kQrCode, {{"AtMark", 1}}, "QRCode", "ABCA\x1D"},
        {kQrCode, {{"AtMark", 1}}, "QRCode", "\x81@123", "\x81@123"},
        {kQrCode, {{"ModelNo", 4}}, "QRCode", "10AB\x81@1", "10AB\x81@1"},
        {kQrCode, {{"ModelNo", 4}}, "QRCode", "10AB\x81@\x1D", "10AB\x81@@1"},
        {kMaxiCode, {{"MaxiCodeMode", 3}}, "MaxiCode", "ABCA@1"},
        {kPdf417, {{"AtMark", 1}}, "PDF417", "ABCA@1"},
        {kTezra, {}, kTezraFormat, "ABCA@1"},
        {kTezra, {{"AtMark", 1}}, kTezraFormat, "ABCA\x1D"},
        {kTezra, {{"AtMark", 1}, {"TezraCompress", 1}}, kTezraFormat, "ABCA@1"},
        {kTezra, {{"AtMark", 1}, {"TezraCompress", 1}, {"TezraModel", 3}}, kTezraFormat, "ABCA\x1D"},
        {kTezra, {{"AtMark", 1}}, kTezraFormat, "\x81@123", "\x81@123"},
        {kCode128, {}, "Code128", "ABC\\41\x1D"},
        // A Shift needs a character to act on.
        {kCode128, {{"OptCODE128", 2}}, "Code128", "6259806100", "6259806100@S"},
        {kEan128, {}, "Code128", "10ABC", "10ABC@S"},
        {kComposite, {{"CompositeModel", 23}}, "Code128", "10ABC|17270331", "10ABC@S\r\n17270331"},
    };
    for (const auto& [codeType, settings, format, scanned, data] : kCases) {
        const Control control = Given(codeType, settings, data);
        control.Set("EscapeStr", 1);
        EXPECT_EQ(ScanPicture(FileImage(control), codeType, format), scanned) << format << ' ' << data;
        // The property still returns the data as they were written; the escapes are resolved only
        // on the way to the encoder.
        EXPECT_EQ(control.Text("InputData"), data);
    }
}

// Reads the options back from the finished picture, so a setting that gets lost between the
// control and its encoder shows up.
TEST(Adapters, HandTheirOptionsOn) {
    const auto read = [](int codeType, const Settings& settings, std::string_view format) {
        return Read(FileImage(Given(codeType, settings, "1012345")), format);
    };
    const Reading qrCode = read(kQrCode, {{"ModelNo", 4}, {"EccLevel", 2}, {"QRversion", 7}}, "QRCode");
    // Identifier ]Q3 for GS1, then level Q from EccLevel 2, then version 7.
    EXPECT_EQ(qrCode.identifier + qrCode.ecLevel + qrCode.version, "]Q3Q7");
    const Reading dataMatrix = read(kDataMatrix, {{"DmxModel", 4}, {"QRversion", 3}}, "DataMatrix");
    // Identifier ]d2 for GS1, then the size. QRversion counts within the rectangular sizes 8x18,
    // 8x32 and 12x26, so 3 means the last of these.
    EXPECT_EQ(dataMatrix.identifier + dataMatrix.version, "]d212x26");
    EXPECT_EQ(read(kMaxiCode, {{"MaxiCodeMode", 4}}, "MaxiCode").ecLevel, "5");
    EXPECT_EQ(read(kPdf417, {{"PDF417Ecc", 4}, {"PDF417Colum", 4}, {"PDF417Row", 8}}, "PDF417").ecLevel, "50%");
    EXPECT_EQ(read(kEan128, {}, "Code128").identifier, "]C1");

    // QRversion sets the Tezra version too. EccLevel 4 is level S, the last of the five.
    const TezraReading tezra = ReadTezraIn(FileImage(OnScreen(kTezra, {{"EccLevel", 4}, {"QRversion", 12}})));
    EXPECT_EQ(std::pair(tezra.level, tezra.version), std::pair(4, 12));
}

TEST(Adapters, WriteThaiAsPhrasesInItsCodePage) {
    const std::string text = InCodePage874(u"รับประทานครั้งละ 1 เม็ด หลังอาหาร");
    const Control control = Given(kQrCode, {{"MbcsID", 874}}, text);
    const Image phrases = FileImage(control);
    const QrContent content = DecodedQr(phrases);
    EXPECT_EQ(content.bytes, text);
    // Equal bytes alone would also hold for plain byte mode; this shows that phrases were used.
    EXPECT_FALSE(content.phrases.empty());

    // Raw bytes are for readers that lack the phrase list.
    control.Set("InputDataB", Value::Packed(text));
    EXPECT_EQ(Scan(FileImage(control), "QRCode"), text);
    // Both pictures come from one control with the same settings, so the greater width means that
    // the raw bytes needed a larger symbol than the phrases.
    EXPECT_GT(PixelsOf(control).cx, phrases.width);
}

// They look like lead bytes of Shift JIS, but in their own code page they are characters.
TEST(Adapters, WriteThaiPunctuationAsBytes) {
    // In code page 874 the opening double quote is 0x93 and the ellipsis 0x85, both within 0x81 to
    // 0x9F, where Shift JIS has lead bytes. Read as pairs, they would swallow the character that
    // follows.
    for (const std::u16string_view thai : {u"“สวัสดี”", u"…ไทย", u"ไทย – ไทย", u"‘ภาษาไทย’ • ภาษา—ไทย"}) {
        const std::string text = InCodePage874(thai);
        const Control control = Given(kQrCode, {{"MbcsID", 874}}, text);
        // Stops here on a failure, since the decoder below needs a picture.
        ASSERT_EQ(control.Status(), 0) << text;
        EXPECT_EQ(DecodedQr(FileImage(control)).bytes, text);
    }
}

TEST(Adapters, SayWhyThereIsNoSymbol) {
    // The status tells the causes apart. Micro QR gives -8 where the version lacks the level: M1
    // only detects errors, M3 has no level Q and no version has H. Forty digits give -1, as the
    // largest Micro QR holds 35. Two bytes cannot fill three symbols, which fails the control even
    // though its own piece may not be empty. Where data are both too long and badly formed, the
    // length wins, with -1 over -2. Data that are merely incomplete, such as 01 for DataBar, give
    // 0.
    const struct {
        const char* name;
        int codeType;
        Settings settings;
        std::string data;
        int status;
    } kCases[] = {
        {"no data", kPdf417, {}, "", 0},
        {"no encoder", kAztec, {}, "1", -4},
        {"M1 at level M", kQrCode, {{"ModelNo", 3}, {"QRversion", 1}}, "1", -8},
        {"M3 at level Q", kQrCode, {{"ModelNo", 3}, {"QRversion", 3}, {"EccLevel", 2}}, "1", -8},
        {"Micro QR at level H", kQrCode, {{"ModelNo", 3}, {"EccLevel", 3}}, "1", -8},
        {"too much for Micro QR", kQrCode, {{"ModelNo", 3}}, std::string(40, '1'), -1},
        {"a series too wide to describe", kQrCode, {{"Divide2", 3}, {"DivDraw", 1}, {"DivQZone", 16'353}}, "ABC", -6},
        {"a series too full", kTezra, {{"Divide2", 2}, {"DivDraw", 1}, {"QRversion", 3}}, std::string(99, 'a'), -1},
        {"an empty piece elsewhere", kDataMatrix, {{"Divide2", 3}}, "AB", -3},
        {"a series of nothing", kPdf417, {{"Divide2", 2}}, "", -3},
        {"too much for any series", kPdf417, {{"Divide2", 99}}, std::string(650'146, '1'), -1},
        {"MicroPDF417 of six columns", kPdf417, {{"PDF417Model", 3}, {"PDF417Colum", 6}}, "1", -8},
        {"a letter in the postal code", kMaxiCode, {}, "1234A,840,001,X", -2},
        {"fields that run into each other", kMaxiCode, {}, "1234567890,840,001,DATA", -2},
        {"the same in a series", kMaxiCode, {{"Divide2", 2}}, "1234567890,840,001,DATA", -2},
        {"too much, and fields that run together", kMaxiCode, {}, "1234567890,840,001," + std::string(81, 'Z'), -1},
        {"150 bytes", kCode128, {}, std::string(150, '1'), -1},
        {"a zero byte inside", kCode128, {}, "12\0AB"s, -2},
        {"too short for a GTIN", kDataBar, {}, "01", 0},
        {"one line", kComposite, {}, "0112345", 0},
        {"an empty second line", kComposite, {}, "0112345\r\n", 0},
        {"a long first line", kComposite, {{"CompositeModel", 23}}, std::string(150, '1') + "\r10A", -1},
    };
    for (const auto& [name, codeType, settings, data, status] : kCases) {
        SCOPED_TRACE(name);
        ExpectNoSymbol(Given(codeType, settings, data), status);
    }
    // One digit fewer than the refused case of 150, which fixes the limit at 149.
    EXPECT_EQ(Given(kCode128, {}, std::string(149, '1')).Status(), 0);
}

// A linear code type sets no limit to a series or a version, and a change of type keeps both.
TEST(Adapters, RefuseWhatWasSetUnderAnotherCodeType) {
    // The lengths leave at least a byte for each piece, so the series cases fail by their count
    // and not by an empty piece: 300 bytes over 100 symbols would give 3 each. A version out of
    // range gives -1 for Tezra but -6 for QR Code.
    const std::tuple<int, Setting, size_t, int> kCases[] = {
        {kDataMatrix, {"Divide2", 100}, 300, -3}, {kMaxiCode, {"Divide2", 20}, 300, -3},
        {kQrCode, {"Divide2", 17}, 300, -3},      {kDataMatrix, {"Divide2", 32'767}, 650'000, -3},
        {kTezra, {"QRversion", 62}, 6, -1},       {kQrCode, {"QRversion", 41}, 6, -6},
    };
    for (const auto& [codeType, setting, length, status] : kCases) {
        SCOPED_TRACE(testing::Message() << codeType << ' ' << setting.name);
        // Code 39 comes first because it accepts the setting; the change of type below must then
        // bring the refusal.
        const Control control = Given(kCode39, {setting}, std::string(length, '1'));
        control.Set("CodeType", codeType);
        ExpectNoSymbol(control, status);
    }
}

TEST(Adapters, RefuseStoredValuesOutOfRange) {
    const std::tuple<int, Settings, int> kCases[] = {
        {99, {}, -4},
        {kQrCode, {{"Divide1", 0}, {"Divide2", 2}}, -3},
        {kTezra, {{"Divide1", 0}, {"Divide2", 2}}, -3},
        {kDataMatrix, {{"Divide1", 0}, {"Divide2", 2}}, -3},
        {kPdf417, {{"Divide1", 3}, {"Divide2", 2}}, -3},
        {kPdf417, {{"PDF417XYratio", 16}}, -6},
        {kPdf417, {{"PDF417XYratio", 0}}, -6},
        {kPdf417, {{"PDF417Model", 4}}, -4},
        {kItf, {{"OptITF", 256}}, -4},
        {kDataBar, {{"RssModel", 8}}, -4},
        {kDataBar, {{"RssModel", 7}, {"RssExpColum", 3}}, -6},
        {kComposite, {{"CompositeModel", 26}}, -4},
    };
    // Taken by value, because the loop adds two keys to the case's own settings.
    for (auto [codeType, keys, status] : kCases) {
        SCOPED_TRACE(testing::Message() << codeType << ' ' << status);
        keys.push_back({"CodeType", codeType});
        // Data that suit the code type, so that the stored setting is what gets refused. A
        // composite needs a second line after the carriage return.
        keys.push_back({"InputData", codeType == kComposite ? "0112345\r10A" : "010491234512345"});
        const Control control;
        // Loading itself must succeed: the bad value shows in the status, not as a failure to
        // load.
        ASSERT_EQ(LoadKeys(control, keys), S_OK);
        ExpectNoSymbol(control, status);
    }
}

// Between ITF's bearers, five modules thick above and below them, the bars must show two dots high at least; a reader
// takes one row of dots for part of the bearers. Each write that changes the height of the bars in modules decides
// again.
TEST(Adapters, RefuseBearerBarsThatLeaveTheBarsNoRoom) {
    const Control control({{"CodeType", kItf},
                           {"OptITF", 1},
                           {"CellUnit", 254},
                           {"CellPitch", 3},
                           {"QuietZone", 10},
                           {"ChrDisplay", 2},
                           {"InputData", "123456"}});
    // The steps build on one another, so their order matters. CellUnit acts as dots per inch and
    // BarHeight as millimetres: 4 * 203 / 25.4 rounds to 32 dots, and with 200 it rounds to 31.
    // What shows is the height less both bearers: 40 - 2 * 15 leaves 10 and passes, 31 - 30 leaves
    // 1 and fails, 32 - 30 leaves 2 and passes. The last step removes the bearers.
    const std::pair<Setting, int> kSteps[] = {
        {{"BarHeight", 1}, -8},   // bars of 10 dots, in bearers of 15
        {{"BarHeight", 3}, -8},   // of 30, so that no dot shows
        {{"BarHeight", 4}, 0},    // of 40
        {{"CellPitch", 4}, -8},   // bearers of 20
        {{"CellPitch", 1}, 0},    // and of 5
        {{"BarHeight", 1}, -8},   // bars of 10 dots again
        {{"CellUnit", 600}, 0},   // of 24, and bearers of 10
        {{"CellUnit", 200}, -8},  // of 8, and of 5
        {{"BarHeight", 4}, 0},    // bars of 31 dots
        {{"CellPitch", 3}, -8},   // in bearers of 15: one dot shows
        {{"CellUnit", 203}, 0},   // bars of 32 dots: two show
        {{"OptITF", 0}, 0},
    };
    for (const auto& [setting, status] : kSteps) {
        SCOPED_TRACE(testing::Message() << setting.name << " " << NumberIn<int32_t>(setting.value.Get()));
        control.Set(setting.name, setting.value);
        if (status != 0) {
            ExpectNoSymbol(control, status);
            // A refused symbol must not leave its text behind either.
            EXPECT_EQ(control.Text("DispString"), "");
        } else {
            EXPECT_EQ(control.Status(), 0);
            EXPECT_EQ(Scan(FileImage(control, kPng), "ITF"), "123456");
        }
    }
}

TEST(Adapters, ShowTheTextOfTheseDataAndNoOthers) {
    // The text includes what the encoder adds: 490123456789 gains the check digit 4, and MSI with
    // two check digits turns 1234 into 12344 and then 123448. DataBar pads 12345 to 13 digits
    // before it appends the check digit 7. In EAN-128 data @1 ends a field and @@ stands for one
    // at sign. A composite with a bad second line keeps the text of its first, but one without a
    // second line shows nothing.
    const struct {
        int codeType;
        Settings settings;
        std::string_view data;
        std::string_view text;
    } kCases[] = {
        {kEan13, {}, "490123456789", "4901234567894"},
        {kEan13, {}, "49A", ""},
        {kEan13, {}, "", ""},
        {kEan128, {}, "10ABC@117270331", "(10)ABC(17)270331"},
        {kEan128, {}, "@@15PF", "@(15)PF"},
        {kMsi, {{"ChkDigit", 2}}, "1234", "123448"},
        {kDataBar, {}, "0112345", "(01)00000000123457"},
        {kDataBar, {}, "01", "01"},
        {kComposite, {{"CompositeModel", 15}}, "490123456789\r\n10abc", "4901234567894\r\n(10)abc"},
        {kComposite, {{"CompositeModel", 15}}, "490123456789\r10~", "4901234567894"},
        {kComposite, {{"CompositeModel", 15}}, "49A\r10A", ""},
        {kComposite, {{"CompositeModel", 15}}, "490123456789", ""},
    };
    for (const auto& [codeType, settings, data, text] : kCases) {
        // Starts from data that do give a text, which the assertion confirms. Otherwise an empty
        // result below could not be told from a text that was never set.
        const Control control = Given(codeType, settings, codeType == kComposite ? "01123\r21X" : "01123");
        ASSERT_NE(control.Text("DispString"), "");
        control.Set("InputData", data);
        EXPECT_EQ(control.Text("DispString"), text);
        // Bend follows the data even where they give no text: 49A counts 3.
        EXPECT_EQ(control.Number("Bend"), std::ssize(data));
    }
}

TEST(Adapters, GiveCode11OneCheckCharacterOrTwo) {
    const auto elementsWith = [](int checks) { return Given(kCode11, {{"ChkDigit", checks}}, "1").Number("NumCell"); };
    // A character has five elements and a gap, and the last has no gap. Start, digit, check and
    // stop make 4 * 6 - 1 = 23 elements; a second check character makes 29.
    EXPECT_EQ(elementsWith(1), 4 * 6 - 1);
    EXPECT_EQ(elementsWith(2), 5 * 6 - 1);
}

TEST(Adapters, ShapeACcCLikePdf417AndStartEan128InSetC) {
    const Control control = CompositeSample(1).Make();
    // Without text and quiet zone, only the symbol itself counts in the sizes measured below.
    control.Set({{"PDF417Colum", 6}, {"PDF417Row", 5}, {"ChrDisplay", kNoText}, {"QuietZone", 0}});
    EXPECT_EQ(control.Number("OptCODE128"), 0);
    control.Set("CompositeModel", 25);
    // Nothing here writes OptCODE128: the change from 0 to 2 comes from setting CompositeModel.
    EXPECT_EQ(control.Number("OptCODE128"), 2);
    const Image image = FileImage(control);
    // As in PDF417, the start and stop patterns and the two row indicators take 17 + 17 + 17 + 18
    // = 69 modules. Six data columns of 17 bring the width to 171.
    EXPECT_EQ(image.width, (69 + 6 * 17) * kScale.module);
    // Five rows of the composite part, a separator one module high and 50 modules of linear bars.
    EXPECT_EQ(image.height, (5 * kRowHeight + 1 + 50) * kScale.module);
}

}  // namespace
}  // namespace glyphor::test
