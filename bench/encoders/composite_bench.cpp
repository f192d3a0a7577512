/*
 * Times EncodeComposite on random EAN-13 numbers that carry a date and a lot number, as one row of
 * the table.
 */
#include "encoders/measure.h"
#include "support/element_strings.h"
#include "symbology/databar/composite_encoder.h"

namespace glyphor::bench {
namespace {

constexpr int kEan13WithCcA = 15;

std::string ArticleWithDateAndLot(test::RandomData& random) {
    // The line break divides the 12 digits of the linear component from the element strings of the
    // 2D one, which begin with the date under 17.
    std::string data = random.Digits(12) + "\r\n17";
    data += test::RandomDate(random) + "10";
    // The lot has 1 to 3 capitals and 3 to 7 digits, so 4 to 10 characters. It comes last, where a
    // field of varying length needs no separator.
    data += random.From(test::kUpperCase, random.Between(1, 3));
    return data + random.Digits(random.Between(3, 7));
}

const Measurement kComposite("EAN-13 with a CC-A of a date and a lot number", 2, ArticleWithDateAndLot,
                             [](std::string_view data, SymbolBlock out) {
                                 SymbolSizeWord size;
                                 HriText text;
                                 return EncodeComposite(data, {.model = kEan13WithCcA}, out, size, text);
                             });

}  // namespace
}  // namespace glyphor::bench
