#pragma once

#include <string>
#include <string_view>

#include "support/random_data.h"

namespace glyphor::test {

// GS1 element strings in their three forms.
struct ElementStrings {
    std::string data;     // as a user writes them, with "@1" for FNC1
    std::string scanned;  // as a reader transmits them, with GS for FNC1
    std::string text;     // as they are printed, with the identifiers in parentheses
    bool open = false;    // the last field is of variable length, so FNC1 must come before another

    void AddFixed(std::string_view identifier, std::string_view value);
    void AddVariable(std::string_view identifier, std::string_view value);

    // (01) as DataBar takes it: 13 digits, to which the encoder adds the check digit.
    void AddGtin(std::string_view digits);
};

// YYMMDD, a day of the calendar.
std::string RandomDate(RandomData& random);

// Runs of digits, capitals, lower case and punctuation, as a lot or serial number may have them.
std::string RandomGs1Characters(RandomData& random, int length);

// One or more valid element strings other than (01), whose data are at most `maxLength` (4 or more) bytes long.
ElementStrings RandomElementStrings(RandomData& random, int maxLength);

// A GTIN alone. DataBar Limited takes no indicator digit above 1.
ElementStrings RandomGtin(RandomData& random, int maxIndicator = 9);

// Data for every encodation method of DataBar Expanded. They always fit, in any number of segments per row.
ElementStrings RandomExpandedData(RandomData& random);

}  // namespace glyphor::test
