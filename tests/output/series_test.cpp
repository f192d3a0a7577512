/*
 * Checks that data divided over a series of symbols can be read back and rejoined. Pieces come by
 * two routes: OneByOne selects them in turn through Divide1 and follows their byte ranges, while
 * DrawnWhole draws the series as one picture and cuts it apart. Join then holds the symbols'
 * headers against each other before it returns the data. Further tests look at where the cuts
 * fall, at the ID of a series and at data too short to divide.
 */
#include <gtest/gtest.h>

#include "output/samples.h"
#include "support/random_data.h"
#include "support/reader.h"
#include "support/tezra_data.h"

namespace glyphor::test {
namespace {

using Range = std::pair<int, int>;

// A half-open range of bytes in the data: {4, 7} holds bytes 4, 5 and 6, and the next piece starts
// at 7.
Range RangeOf(const Control& control) {
    return {control.Number("Bstart"), control.Number("Bend")};
}

// The data of the symbols in their order, if their headers make them one series.
std::string Join(const std::vector<Image>& symbols, std::string_view format) {
    if (format == kTezraFormat) {
        std::vector<TezraReading> readings;
        for (const Image& symbol : symbols) readings.push_back(ReadTezraIn(symbol));
        return JoinTezra(readings);
    }
    std::string data;
    // The last symbol supplies the size and ID that the others must agree with, so there must be
    // at least one symbol.
    const Reading last = Read(symbols.back(), format);
    EXPECT_EQ(last.sequenceSize, std::ssize(symbols));
    for (int index = 0; const Image& symbol : symbols) {
        const Reading reading = Read(symbol, format);
        EXPECT_EQ(reading.sequenceIndex, index++);
        EXPECT_EQ(reading.sequenceId, last.sequenceId);
        // Error correction could hide wrongly drawn modules, so a symbol that needed it fails even
        // if its data are right.
        EXPECT_FALSE(reading.corrected);
        data += reading.bytes;
    }
    return data;
}

// Each symbol's range must begin where the one before it ends, and the last must end with the data.
std::vector<Image> OneByOne(const Control& control, int count, size_t length) {
    std::vector<Image> symbols;
    int end = 0;
    control.Set("Divide2", count);
    for (int number = 1; number <= count; ++number) {
        control.Set("Divide1", number);
        // std::exchange returns the old end while it stores the new one. Ranges {0, 4} and {4, 7}
        // compare 0 with 0, then 4 with 4; a gap or an overlap would make the two differ.
        EXPECT_EQ(std::exchange(end, RangeOf(control).second), RangeOf(control).first) << number;
        symbols.push_back(FileImage(control));
    }
    // Without this, bytes lost behind the last piece would go unnoticed. The length is that of the
    // divided part, which for MaxiCode is less than the input.
    EXPECT_EQ(size_t(end), length);
    return symbols;
}

// Cuts the picture of a series up, and gives each symbol a quiet zone of its own.
std::vector<Image> DrawnWhole(const Control& control, int count, bool stacked) {
    constexpr int kGap = 7;
    control.Set({{"Divide2", count}, {"DivDraw", stacked ? 2 : 1}, {"DivQZone", kGap}});
    const Image whole = FileImage(control);
    const int margin = kScale.quietZone * kScale.module;
    // The picture has count symbols but only count - 1 gaps, so adding one gap makes it divide
    // evenly. Three symbols of 84 pixels with gaps of 28 and margins of 20 make 348: (348 - 40 +
    // 28) / 3 = 112 from one symbol to the next.
    const int step = ((stacked ? whole.height : whole.width) - 2 * margin + kGap * kScale.module) / count;
    // In that example a cut is 112 - 28 + 40 = 124 pixels long. Neighbouring cuts overlap by 12
    // pixels, but only in the gap: the first ends at 124 and the second symbol's ink starts at
    // 132. The gap must stay at least as wide as the margin, or ink from a neighbour would get in.
    const int size = step - kGap * kScale.module + 2 * margin;
    std::vector<Image> symbols;
    for (int start = 0; start < count * step; start += step) {
        symbols.push_back(
            Cropped(whole, stacked ? Area{0, start, whole.width, size} : Area{start, 0, size, whole.height}));
    }
    return symbols;
}

TEST(Series, RejoinsFromSymbolsMadeOneByOne) {
    const struct {
        int codeType;
        Settings settings;
        std::string_view format;
        int most;
    } kCases[] = {
        {kQrCode, {}, "QRCode", 16},
        {kMaxiCode, {{"MaxiCodeMode", 3}}, "MaxiCode", 8},
        {kPdf417, {}, "PDF417", 99},
        {kPdf417, {{"PDF417Model", 3}}, "MicroPDF417", 5},
        {kDataMatrix, {}, "DataMatrix", 16},
        {kTezra, {}, kTezraFormat, 16},
        {kTezra, {{"TezraCompress", 1}}, kTezraFormat, 5},
        {kTezra, {{"TezraModel", 3}}, kTezraFormat, 5},
    };
    RandomData random;
    for (const auto& [codeType, settings, format, most] : kCases) {
        for (const int count : {2, most}) {
            SCOPED_TRACE(testing::Message() << format << " over " << count);
            // The length grows with the count, so the largest series still has at least 15 bytes
            // for each symbol.
            std::string data = random.EveryClass(count * random.Between(15, 30));
            // An '@' can begin an escape, and then the text read back would not equal the input.
            std::erase(data, '@');
            const Control control = OnScreen(codeType, settings);
            control.Set("InputDataA", Value::Packed(data));
            EXPECT_EQ(Join(OneByOne(control, count, data.size()), format), data);
        }
    }
}

// On their own the symbols would differ in size, for digits take less room than bytes.
TEST(Series, RejoinsFromOnePictureOfSymbolsOfOneSize) {
    const std::tuple<int, Settings, std::string_view> kCases[] = {
        {kQrCode, {}, "QRCode"},
        {kTezra, {}, kTezraFormat},
        {kTezra, {{"TezraModel", 2}, {"TezraCompress", 1}}, kTezraFormat},
    };
    RandomData random;
    for (const auto& [codeType, settings, format] : kCases) {
        for (const int count : {3, 16}) {
            SCOPED_TRACE(testing::Message() << format << " over " << count);
            // With three symbols the first 120 characters are digits and the 60 of mixed text come
            // last, so the early pieces are cheaper to encode than the late ones.
            const std::string data = random.Digits(40 * count) + random.MixedText(20 * count);
            const Control control = OnScreen(codeType, settings);
            control.Set("InputData", data);
            EXPECT_EQ(Join(DrawnWhole(control, count, false), format), data);
            EXPECT_EQ(Join(DrawnWhole(control, count, true), format), data);
            // When the series is drawn as one picture, the range covers the whole data and not a
            // single piece.
            EXPECT_EQ(RangeOf(control), Range(0, data.size()));
        }
    }
}

// One piece needs version 10. The other fits version 9, but not 10, where every change of mode costs more.
TEST(Series, TakesTheNextVersionWhenAPieceOutgrowsTheCommonOne) {
    std::string data;
    while (data.size() < 268) data += "a111111";
    // An even split gives two pieces of 134 bytes. As 134 is 19 * 7 + 1, the first starts with a
    // letter and holds 20 of them, while the second starts with six digits and holds 19. That
    // small difference is what sets their needs apart, so changing the length or the pattern can
    // undo the case.
    data.resize(268);
    const Control control = OnScreen(kQrCode, {{"EccLevel", 2}, {"InputData", data}});
    EXPECT_EQ(Join(DrawnWhole(control, 2, false), "QRCode"), data);
    // A QR version v has 17 + 4v modules a side, so 61 rows mean version 11, which both symbols
    // share.
    EXPECT_EQ(control.Number("NumRow"), 17 + 4 * 11);
}

TEST(Series, OfMicroQrIsSymbolsThatStandAlone) {
    const Control control = OnScreen(kQrCode, {{"ModelNo", 3}, {"QRversion", 4}, {"InputData", "0123456789 parcels"}});
    std::string data;
    // Join would not do here, because it expects a sequence size, index and ID from the symbols.
    for (const Image& symbol : DrawnWhole(control, 2, false)) data += Scan(symbol, "MicroQRCode");
    EXPECT_EQ(data, "0123456789 parcels");
}

TEST(Series, GivesTheFirstPiecesTheSpareBytesAndCutsNoCharacter) {
    const Settings kTezraEscapes = {{"TezraModel", 2}, {"EccLevel", 0}, {"AtMark", 1}};
    // Ten bytes over three symbols are three each with one to spare, which goes to the first: 4,
    // 3, 3. A cut that would split a character moves behind it. In code page 932 the bytes B0 and
    // A1 are two characters, so "A\xB0\xA1Z" divides 2 and 2; in 936 they are one, so the first
    // piece takes three bytes.
    const struct {
        std::string_view data;
        int codeType;
        Settings settings;
        std::vector<Range> ranges;
    } kCases[] = {
        {"0123456789", kDataMatrix, {{"MbcsID", 932}}, {{0, 4}, {4, 7}, {7, 10}}},
        {"ABC", kDataMatrix, {{"MbcsID", 932}}, {{0, 2}, {2, 3}}},
        {"A\x82\xA0Z", kDataMatrix, {{"MbcsID", 1252}}, {{0, 3}, {3, 4}}},
        {"A\xB0\xA1Z", kDataMatrix, {{"MbcsID", 932}}, {{0, 2}, {2, 4}}},
        {"A\xB0\xA1Z", kDataMatrix, {{"MbcsID", 936}}, {{0, 3}, {3, 4}}},
        // The first share keeps its escape whole, which leaves the last one character still.
        {"@@@\xD7@", kTezra, kTezraEscapes, {{0, 2}, {2, 4}, {4, 5}}},
    };
    for (const auto& [data, codeType, settings, ranges] : kCases) {
        const Control control = OnScreen(codeType, settings);
        control.Set({{"Divide2", int(ranges.size())}, {"InputDataA", Value::Packed(data)}});
        for (int number = 0; const Range& range : ranges) {
            control.Set("Divide1", ++number);
            EXPECT_EQ(RangeOf(control), range) << data << ' ' << number;
            const std::string_view piece = data.substr(range.first, range.second - range.first);
            if (codeType == kTezra) {
                // The reader returns the data after the escapes were resolved, so the piece is
                // compared in that form.
                EXPECT_EQ(ReadTezraIn(FileImage(control)).data, WithoutTezraEscapes(piece, 0)) << data << ' ' << number;
            } else {
                EXPECT_EQ(Scan(FileImage(control), "DataMatrix"), piece) << data << ' ' << number;
            }
        }
    }
}

// Such a series could never be completed, so none of its labels is made.
TEST(Series, OfFewerRawBytesThanSymbolsMakesNone) {
    const Control control = OnScreen(kQrCode, {{"Divide2", 3}, {"InputDataB", Value::Packed("AB")}});
    // The steps build on each other: Divide1 is still 3 when the last one asks for the whole
    // series in one picture. Only the first element names its type, which settles that of the
    // list.
    for (const Settings& shown : {Settings{{"Divide1", 1}}, {{"Divide1", 2}}, {{"Divide1", 3}}, {{"DivDraw", 1}}}) {
        control.Set(shown);
        EXPECT_EQ(control.Status(), -3) << shown.front().name;
        EXPECT_EQ(FileBytes(control, kPng), "") << shown.front().name;
    }
    // DivDraw must go back to 0, or OneByOne would get the whole series each time. Three bytes are
    // the fewest that give three symbols one each.
    control.Set({{"DivDraw", 0}, {"InputDataB", Value::Packed("ABC")}});
    EXPECT_EQ(Join(OneByOne(control, 3, 3), "QRCode"), "ABC");
}

// Every byte counts from 0 to 255, so a series of text beyond ASCII keeps the ID that earlier labels of it carry.
TEST(Series, IsNamedAfterTheSumOfItsBytes) {
    std::string run;  // 0x80 to 0x9F, which add up to 32 x (0x80 + 0x9F) / 2
    for (int byte = 0x80; byte <= 0x9F; ++byte) run += char(byte);
    const struct {
        std::string data;
        int codePage;
        int sum;
    } kCases[] = {
        {"ABCDzzzzzzzz", 1252, 0x41 + 0x42 + 0x43 + 0x44 + 8 * 0x7A},
        // Japanese for "Japanese text", in Shift JIS
        {"\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67", 932,
         0x93 + 0xFA + 0x96 + 0x7B + 0x8C + 0xEA + 0x82 + 0xCC + 0x83 + 0x65 + 0x83 + 0x4C + 0x83 + 0x58 + 0x83 + 0x67},
        {"ABCDEFG\xFF", 1252, 0x41 + 0x42 + 0x43 + 0x44 + 0x45 + 0x46 + 0x47 + 0xFF},
        {"AB" + run + "YZ", 1252, 0x41 + 0x42 + 32 * (0x80 + 0x9F) / 2 + 0x59 + 0x5A},
    };
    for (const auto& [data, codePage, sum] : kCases) {
        SCOPED_TRACE(sum);
        const Settings second = {{"MbcsID", codePage}, {"InputDataA", Value::Packed(data)}, {"Divide1", 2}};
        // PDF417 keeps the ID below 900, Data Matrix the full sum. The first case adds up to 266 +
        // 8 * 122 = 1242, so its IDs are 342 and 1242. Comparing numbers makes leading zeros
        // irrelevant.
        EXPECT_EQ(std::stoi(Read(FileImage(OnScreen(kPdf417, second)), "PDF417").sequenceId), sum % 900);
        EXPECT_EQ(std::stoi(Read(FileImage(OnScreen(kDataMatrix, second)), "DataMatrix").sequenceId), sum);
    }
}

TEST(Series, OfMaxiCodeRepeatsThePrimaryMessageAndDividesTheRest) {
    for (const char* data : {"123456789,840,001,ABCDEFGH", "123456789840001ABCDEFGH"}) {
        // The ranges count only what follows the primary message, hence a length of 8 where the
        // input with commas has 26 characters. Both ways of writing the primary message must give
        // the same symbols.
        const std::vector<Image> symbols = OneByOne(OnScreen(kMaxiCode, {{"InputData", data}}), 2, 8);
        EXPECT_EQ(Scan(symbols[0], "MaxiCode"), "123456789\035840\035001\035ABCD") << data;
        EXPECT_EQ(Scan(symbols[1], "MaxiCode"), "123456789\035840\035001\035EFGH") << data;
    }
}

}  // namespace
}  // namespace glyphor::test
