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
            ExpectRoundTrip(test::RandomGtin(random, model == Limited ? 1 : 9), {model, 4, i % 2 == 0});
        }
    }
}

TEST(DataBar, ElementStringsScanBack) {
    test::RandomData random;
    for (int i = 0; i < 1000; ++i) {
        const test::ElementStrings strings = test::RandomExpandedData(random);
        ExpectRoundTrip(strings, {Expanded, 4, i % 2 == 0});
        ExpectRoundTrip(strings, {ExpandedStacked, 2 * random.Between(1, 10), i % 2 != 0});
    }
}

}  // namespace
}  // namespace glyphor
