/*
 * Times EncodeDataBar on random Expanded data, a GTIN with a date and a lot, as one row of the
 * table. The size and text that the encoder also fills in are dropped, and its status alone is
 * passed on.
 */
#include "encoders/measure.h"
#include "support/element_strings.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor::bench {
namespace {

std::string GtinDateAndLot(test::RandomData& random) {
    test::ElementStrings strings = test::RandomGtin(random);
    strings.AddFixed("17", test::RandomDate(random));
    const std::string letters = random.From(test::kUpperCase, 3);
    // Three letters and 3 to 6 digits give lots of 6 to 9 characters.
    strings.AddVariable("10", letters + random.Digits(random.Between(3, 6)));
    return strings.data;
}

Status EncodeExpanded(std::string_view data, SymbolBlock out) {
    SymbolSizeWord size;
    HriText text;
    return EncodeDataBar(data, {DataBarModel::Expanded}, out, size, text);
}

const Measurement kExpanded("DataBar Expanded, GTIN, date and lot", 1.1, GtinDateAndLot, EncodeExpanded);

}  // namespace
}  // namespace glyphor::bench
