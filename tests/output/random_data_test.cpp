// Seeded random data go into the control as bytes, and must come back from its files.

#include <gtest/gtest.h>

#include "output/samples.h"
#include "support/databar_image.h"
#include "support/element_strings.h"
#include "support/linear_symbols.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

// The data stay in the control afterwards, so a caller can go on to ask for its text or status.
// The formats to pick from are lossless. The pick itself draws on the random sequence, so an added
// call changes the data that follow.
Image FileOf(const Control& control, std::string_view data, RandomData& random) {
    control.Set("InputDataA", Value::Packed(data));
    return FileImage(control, random.Pick(std::array{kBmp, kPng, kTiff}));
}

TEST(RandomDataInFiles, TwoDimensionalCodesHoldEveryClassOfByte) {
    const struct {
        int codeType;
        Settings settings;
        std::string_view format;
        int bytes;  // that fit whatever they are
    } kCases[] = {
        {kQrCode, {{"EccLevel", 0}}, "QRCode", 2'500},
        {kQrCode, {{"ModelNo", 1}}, "QRCode", 80},
        {kQrCode, {{"ModelNo", 3}, {"QRversion", 4}}, "MicroQRCode", 12},
        {kMaxiCode, {{"MaxiCodeMode", 3}}, "MaxiCode", 45},
        {kPdf417, {}, "PDF417", 600},
        {kPdf417, {{"PDF417Model", 3}}, "MicroPDF417", 90},
        {kDataMatrix, {}, "DataMatrix", 1'100},
        {kDataMatrix, {{"DmxModel", 2}}, "DataMatrix", 30},
        {kTezra, {}, kTezraFormat, 5'000},
        {kTezra, {{"TezraModel", 2}, {"TezraCompress", 1}}, kTezraFormat, 300},
    };
    // One generator serves all the cases in turn, so a new or changed case gives the later ones
    // different data.
    RandomData random;
    for (const auto& [codeType, settings, format, bytes] : kCases) {
        const Control control = OnScreen(codeType, settings);
        // Each length is two thirds of the last, rounded down, until nothing is left: 12, 8, 5, 3,
        // 2, 1.
        for (int length = bytes; length > 0; length = 2 * length / 3) {
            std::string data = random.EveryClass(length);
            // The change comes before the data are sent and compared, so both sides see the same
            // string.
            if (codeType == kDataMatrix && data[0] == '@') data[0] = 'A';
            EXPECT_EQ(ScanPicture(FileOf(control, data, random), codeType, format), data) << format << ' ' << length;
        }
    }
}

TEST(RandomDataInFiles, TheLargestSymbolsAreWhole) {
    const std::tuple<int, std::string_view, int> kCases[] = {
        {kQrCode, "QRCode", 7'089}, {kMaxiCode, "MaxiCode", 138},   {kDataMatrix, "DataMatrix", 3'116},
        {kPdf417, "PDF417", 2'710}, {kTezra, kTezraFormat, 40'637},
    };
    RandomData random;
    for (const auto& [codeType, format, digits] : kCases) {
        // One set of settings serves all five codes. The digits fill a symbol only at a low level
        // of error correction, such as the 7089 of a QR Code at its lowest.
        const Control control = OnScreen(codeType, {{"EccLevel", 0}, {"PDF417Ecc", 1}, {"MaxiCodeMode", 3}});
        const std::string data = random.Digits(digits);
        EXPECT_TRUE(ScanPicture(FileOf(control, data, random), codeType, format) == data) << format;
        // Two digits more than the symbol holds must be refused. The status is read without asking
        // for a file, so setting the data has to report it.
        control.Set("InputData", data + "12");
        EXPECT_EQ(control.Status(), -1) << format;
    }
}

TEST(RandomDataInFiles, Code128ScansInEverySetAndRotation) {
    RandomData random;
    // The 32 turns go twice through the 16 pairs of set and rotation: turn 6 is set 2 with Rotate
    // 1.
    for (int turn = 0; turn < 32; ++turn) {
        const LinearSample sample = RandomCode128Sample(random);
        const Control control = OnScreen(kCode128, {{"OptCODE128", turn % 4}, {"Rotate", turn / 4 % 4}});
        EXPECT_EQ(Scan(FileOf(control, sample.data, random), "Code128"), sample.scanned) << sample.data;
    }
}

TEST(RandomDataInFiles, DataBarScansInEveryModelAndRotation) {
    RandomData random;
    // 7 and 4 have no common factor, so the two remainders meet in all 28 pairs of model and
    // rotation, twice over.
    for (int turn = 0; turn < 2 * 4 * 7; ++turn) {
        const int model = turn % 7 + 1;
        const ElementStrings strings = model <= 5 ? RandomGtin(random, 1) : RandomExpandedData(random);
        // The column setting is an even number from 4 to 10.
        const Control control =
            OnScreen(kDataBar, {{"RssModel", model}, {"RssExpColum", 2 * random.Between(2, 5)}, {"Rotate", turn % 4}});
        EXPECT_EQ(Scan(FileOf(control, strings.data, random), kDataBarFormats), strings.scanned) << model;
        EXPECT_EQ(control.Text("DispString"), strings.text);
    }
}

// The data have to suit the bars of the model: an item number up to 10, expanded data up to 14,
// element strings from 23 on. Models 15 to 22 keep the fixed data of their sample, cut before the
// separator, which is a carriage return in the input and a bar in the scanned text.
ElementStrings RandomLinearComponent(int model, RandomData& random) {
    if (model <= 10) return RandomGtin(random, 1);
    if (model <= 14) return RandomExpandedData(random);
    if (model >= 23) return RandomElementStrings(random, 30);
    const Sample retail = CompositeSample(model);
    return {retail.data.substr(0, retail.data.find('\r')), retail.scanned.substr(0, retail.scanned.find('|'))};
}

TEST(RandomDataInFiles, BothComponentsOfEveryCompositeScan) {
    RandomData random;
    for (int turn = 0; turn < 2 * 25; ++turn) {
        const Sample sample = CompositeSample(turn % 25 + 1);
        const ElementStrings linear = RandomLinearComponent(turn % 25 + 1, random);
        // The length depends on the model, not on the turn: odd models get 16 and even ones 40 in
        // both passes. With turn % 2 alone they would change over in the second pass, as 25 is
        // odd.
        const ElementStrings above = RandomElementStrings(random, turn % 25 % 2 == 0 ? 16 : 40);
        // The control is a temporary that lives until the end of the statement, long enough for
        // the file to be made and scanned.
        EXPECT_EQ(sample.Scan(FileOf(sample.Make(), linear.data + '\r' + above.data, random)),
                  linear.scanned + '|' + above.data)
            << sample.name;
    }
}

}  // namespace
}  // namespace glyphor::test
