/*
 * Checks the linear encoders by scanning symbols back where the reader knows the format, and
 * otherwise by comparing elements and check characters with values worked out by hand. Further
 * tests cover the length limits, the order and kind of failures, and the end of the element list.
 * Encoded does the encoding throughout, except where the size of the block itself matters.
 */
#include <gtest/gtest.h>

#include <array>

#include "encoded.h"
#include "symbology/common/element.h"

namespace glyphor::test {
namespace {

using namespace std::string_literals;

// Short numbers are filled with zeros on the right: "123" becomes 123000000000, whose check digit
// is 0 since 1 + 3 x 2 + 3 = 10. Add-ons grow to two or five digits. ITF needs an even count and
// adds its zero before the check digit: "1234" becomes 12340, whose weighted sum 18 gives 2.
// Codabar gets an A at both ends unless the data names a letter, and a single letter serves for
// both.
TEST(Linear, ScansBackAndShowsItsText) {
    const struct {
        Id id;
        std::string data;
        int checkDigits;
        std::string format, scanned, text;
    } kCases[] = {
        {Id::Ean13, "590123412345", 0, "EAN13", "5901234123457", "5901234123457"},
        {Id::Ean13, "123", 0, "EAN13", "1230000000000", "1230000000000"},
        {Id::Ean13AddOn, "590123412345123", 0, "EAN13", "590123412345712300", "5901234123457 12300"},
        {Id::Ean13AddOn, "5901234123451", 0, "EAN13", "590123412345710", "5901234123457 10"},
        {Id::Ean8AddOn, "9638507", 0, "EAN8", "9638507400", "96385074 00"},
        {Id::UpcA, "03600029145", 0, "UPCA", "0036000291452", "036000291452"},
        {Id::UpcE, "123456", 0, "UPCE", "0012345000065", "1234565"},
        {Id::UpcEAddOn, "12345612", 0, "UPCE", "001234500006512", "1234565 12"},
        {Id::Nw7, "1234", 0, "Codabar", "A1234A", "A1234A"},
        {Id::Nw7, "b1234", 0, "Codabar", "B1234B", "B1234B"},
        {Id::Nw7, "567890-$:/.+c", 0, "Codabar", "A567890-$:/.+C", "A567890-$:/.+C"},
        {Id::Nw7, "A1234D", 1, "Codabar", "A12343D", "A12343D"},
        {Id::Itf, "12345", 0, "ITF", "123450", "123450"},
        {Id::Itf, "1234", 1, "ITF", "123402", "123402"},
        {Id::ItfBearerBars, "1540014128876", 1, "ITF", "15400141288763", "15400141288763"},
        {Id::Code39, "code-39", 1, "Code39Std", "CODE-39P", "*CODE-39P*"},
        {Id::Code39, "*AB*", 0, "Code39Std", "AB", "*AB*"},
        {Id::Code93, "A@+B@$I@%F@/A@", 0, "Code93", "Ab\t;!", "A@+B@$I@%F@/A@"},
    };
    for (const auto& [id, data, checkDigits, format, scanned, text] : kCases) {
        // The reader's bytes and the shown text differ by design: a UPC-E symbol scans as the 13
        // digits it stands for, and Code 93 scans "@+B" as a lower-case 'b' while its text keeps
        // the escape.
        const Encoded symbol(id, data, {checkDigits});
        EXPECT_EQ(symbol.ReadAs(format).bytes, scanned) << data;
        EXPECT_EQ(symbol.text, text) << data;
    }
}

// The reader refuses a wrong check digit, so it is enough to find the data on both sides of it.
TEST(Linear, RandomEanAndUpcScanBack) {
    const struct {
        Id id, withAddOn;
        int digits;
        std::string format, prefix;
    } kKinds[] = {
        {Id::Ean13, Id::Ean13AddOn, 12, "EAN13", ""},
        {Id::Ean8, Id::Ean8AddOn, 7, "EAN8", ""},
        {Id::UpcA, Id::UpcAAddOn, 11, "UPCA", "0"},
        {Id::UpcE, Id::UpcEAddOn, 6, "UPCE", "0"},
    };
    RandomData random;
    for (int turn = 0; turn < 600; ++turn) {
        const auto [id, withAddOn, digits, format, prefix] = random.Pick(kKinds);
        const std::string data = random.Digits(digits);
        const std::string addOn = random.Digits(random.Pick(std::array{0, 2, 5}));
        const Encoded symbol(addOn.empty() ? id : withAddOn, data + addOn);
        const Reading reading = symbol.ReadAs(format);
        // The check digit is the character of the text right behind the data; an add-on comes
        // later and does not move it. The prefix is the zero that the reader puts before UPC
        // numbers.
        const std::string number = prefix + data + symbol.text.at(digits);
        // For UPC-E the bytes hold the expanded 13-digit number, with the add-on from position 13.
        // The short form is looked for in the extra information.
        if (id == Id::UpcE) {
            EXPECT_NE(reading.extra.find(number), std::string::npos) << data;
            EXPECT_EQ(reading.bytes.substr(13), addOn) << data;
        } else {
            EXPECT_EQ(reading.bytes, number + addOn);
        }
    }
}

TEST(Linear, RandomDataOfEveryCharacterScanBack) {
    const std::string alphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    const struct {
        Id id;
        std::string format, alphabet, frame;
    } kKinds[] = {
        {Id::Nw7, "Codabar", "0123456789-$:/.+", "A"},
        {Id::Itf, "ITF", "0123456789", ""},
        {Id::Code39, "Code39Std", alphanumerics, ""},
        {Id::Code93, "Code93", alphanumerics, ""},
    };
    RandomData random;
    for (int turn = 0; turn < 300; ++turn) {
        const auto [id, format, alphabet, frame] = random.Pick(kKinds);
        // The length is even, from 4 to 60, so ITF adds no zero.
        const std::string data = random.From(alphabet, 2 * random.Between(2, 30));
        const Encoded symbol(id, data, {.characterGap = random.Between(0, 3)});
        // The frame is the A that Codabar puts at both ends when the data has none.
        EXPECT_EQ(symbol.ReadAs(format).bytes, frame + data + frame) << format;
    }
}

// Bars in capitals and spaces in lower case; other widths as digits, a gap between brackets.
std::string Spelling(const std::vector<uint8_t>& elements) {
    std::string spelling;
    for (const uint8_t element : elements) {
        // Wide elements are sorted out first. A gap of one module is then spelled 'n' like any
        // narrow space, so brackets appear only around wider gaps.
        if (IsWide(element)) {
            spelling += IsBar(element) ? 'W' : 'w';
        } else if (ModulesOf(element) == 1) {
            spelling += IsBar(element) ? 'N' : 'n';
        } else {
            const std::string modules = std::to_string(ModulesOf(element));
            spelling += element & kGapFlag ? '[' + modules + ']' : modules;
        }
    }
    return spelling;
}

// No reader knows these, so the elements were worked out by hand.
TEST(Linear, ElementsOfWhatNoReaderKnows) {
    // The blanks in the expected elements only separate the characters. MSI writes a zero bit as
    // "Nw" and a one as "Wn", highest bit first, so its digit 1 is "NwNwNwWn". Plessey starts with
    // the lowest bit, which gives 8 the same spelling. Anker shows the complement of the Plessey
    // check: 0x79 for "8" becomes 0x86.
    const struct {
        Id id;
        std::string data;
        LinearOptions options;
        std::string text, elements;
    } kCases[] = {
        {Id::StfNormal, "1", {1}, "17", "WnWnNn WnNnNnNnWn NnNnNnWnWn WnNnW"},
        {Id::StfShort, "4", {0}, "4", "NnNn NnNnWnNnWn WnN"},
        {Id::Msi, "1", {1}, "18", "Wn NwNwNwWn WnNwNwNw NwN"},
        // Long enough for both weights to begin again: C is 67 mod 11 = 1, and K is 95 mod 11 = 7.
        {Id::Code11,
         "1000001234-5",
         {1},
         "1000001234-5",
         "NnWwNn WnNnWn NnNn3n NnNn3n NnNn3n NnNn3n NnNn3n WnNnWn NwNnWn WwNnNn NnWnWn Nn3nNn WnWnNn WnNnWn NnNwWn "
         "NnWwN"},
        // C is 7 + 2 x 8 + 3 x 9 + 5 x 6 = 80, and 80 mod 11 = 3.
        {Id::Code11, "60987", {0}, "60987", "NnWwNn NwWnNn NnNn3n 3nNnNn WnNwNn NnNwWn WwNnNn NnWwN"},
        // "8" is the polynomial 1, so its check is the generator's lower terms, 1110 1001.
        {Id::PlesseyDual, "8", {}, "879", "WnWnNwWn NwNwNwWn WnWnWnNw WnNwNwWn 5wNwNnWnW"},
        {Id::Anker, "8", {}, "886", "WnWnNwWn NwNwNwWn NwNwNwWn NwWnWnNw NwNwWnWnW"},
        // "a" is x^2 + 1, which leaves 0111 0110 + 1110 1001 = 1001 1111.
        {Id::PlesseySingle, "0a", {}, "0a9F", "WnWnNwWn NwNwNwNw NwWnNwWn WnNwNwWn WnWnWnWn WnW"},
        {Id::Nw7, "C", {.characterGap = 2}, "CC", "NnNwNwW [2] NnNwNwW"},
        {Id::Code39, "*", {.characterGap = 10}, "**", "NwNnWnWnN [10] NwNnWnWnN"},
    };
    // Taken by value, because the blanks are erased from the copy.
    for (auto [id, data, options, text, elements] : kCases) {
        const Encoded symbol(id, data, options);
        std::erase(elements, ' ');
        EXPECT_EQ(Spelling(symbol.elements), elements) << data;
        EXPECT_EQ(symbol.text, text);
    }
}

// MSI doubles every second digit from the right: 1234 gives 8 + 3 + 4 + 1 = 16 and the check digit
// 4, and 12344 then gives 22 and 8. A doubled digit above nine counts as the sum of its digits.
// The short STF code weights 1234 from the right by 3 and 1, again 22 and so 8; starting from the
// left would give another digit.
TEST(Linear, CheckCharactersOfWhatNoReaderKnows) {
    const struct {
        const char* name;
        Id id;
        std::string data;
        int checkDigits;
        std::string check;
    } kCases[] = {
        {"the second digit covers the first", Id::Msi, "1234", 2, "48"},
        {"doubled digits above nine", Id::Msi, "7992739871", 1, "3"},
        {"weights from the right, and no filling zero", Id::StfShort, "1234", 1, "8"},
        {"a remainder carried through every character", Id::PlesseyDual, "0123456789ABCDEF", 0, "90"},
        {"its complement", Id::Anker, "0123456789ABCDEF", 0, "6F"},
    };
    for (const auto& [name, id, data, checkDigits, check] : kCases) {
        EXPECT_EQ(Encoded(id, data, {checkDigits}).text, data + check) << name;
    }
}

TEST(Linear, KeepsItsLimitsAndRefusesZeroBytesInsideTheData) {
    const struct {
        Id id;
        size_t maxLength;
    } kLimits[] = {
        {Id::Ean13, 12},     {Id::Ean13AddOn, 17}, {Id::Ean8, 7},       {Id::Ean8AddOn, 12}, {Id::UpcA, 11},
        {Id::UpcAAddOn, 16}, {Id::UpcE, 6},        {Id::UpcEAddOn, 11}, {Id::Nw7, 120},      {Id::Itf, 120},
        {Id::StfShort, 120}, {Id::Code39, 120},    {Id::Code93, 250},   {Id::Code128A, 250}, {Id::Ean128Auto, 250},
        {Id::Msi, 120},      {Id::Code11, 120},    {Id::Anker, 25},
    };
    for (const auto& [id, maxLength] : kLimits) {
        SCOPED_TRACE(int(id));
        std::string data(maxLength, '7');
        EXPECT_EQ(Encoded(id, data).status, Status::Ok);
        EXPECT_EQ(Encoded(id, data + '7').status, Status::TooLong);
        // Zero bytes at the end do not count towards the length, even when the data is already as
        // long as allowed.
        EXPECT_EQ(Encoded(id, data + "\0\0"s).elements, Encoded(id, data).elements);
        // The last '7' still follows this zero byte, which puts it inside the data instead of at
        // the end.
        data[maxLength - 2] = '\0';
        EXPECT_EQ(Encoded(id, data).status, Status::BadData);
    }
    // Of Code 39's asterisks only the closing one counts.
    EXPECT_EQ(Encoded(Id::Code39, '*' + std::string(120, '7')).status, Status::Ok);
    EXPECT_EQ(Encoded(Id::Code39, std::string(120, '7') + '*').status, Status::TooLong);
}

// The ITF row has three faults, a bad option, too many characters and no digits, and the option
// must be reported first. MSI takes up to two check digits, so three are refused. The widest
// character gap is 10: the hand-worked Code 39 case uses it, and 11 fails here.
TEST(Linear, AFailureLeavesNeitherElementsNorText) {
    const struct {
        Id id;
        std::string data;
        LinearOptions options;
        Status status;
    } kCases[] = {
        {Id(0x100), "1", {}, Status::BadModel},
        {Id::UpcEAddOn, "1234561A", {}, Status::BadData},
        {Id::Nw7, "A12B34C", {}, Status::BadData},
        {Id::Code39, "A*B", {}, Status::BadData},
        {Id::Code93, "Ab", {}, Status::BadData},
        {Id::Code93, "A@B", {}, Status::BadData},
        {Id::Code128B, "AB@a", {}, Status::BadData},
        {Id::PlesseyDual, "1G", {}, Status::BadData},
        {Id::Itf, std::string(121, 'x'), {2}, Status::BadOption},
        {Id::Code39, "1", {2}, Status::BadOption},
        {Id::Msi, "1", {3}, Status::BadOption},
        {Id::Code11, "1", {-1}, Status::BadOption},
        {Id::Nw7, "1", {.characterGap = 11}, Status::BadOption},
        {Id::Code39, "1", {.characterGap = 64}, Status::BadOption},
    };
    for (const auto& [id, data, options, status] : kCases) {
        const Encoded symbol(id, data, options);
        EXPECT_EQ(symbol.status, status) << data;
        // Encoded starts with 2048 elements, so an empty list proves that the encoder reported a
        // count of zero.
        EXPECT_TRUE(symbol.elements.empty() && symbol.text.empty()) << data;
    }
}

// EAN-13 has 3 + 12 x 4 + 5 + 3 = 59 elements, and the closing zero needs a place of its own. 60
// places are therefore just enough, while 59 are refused although the elements alone would fit.
TEST(Linear, EndsTheListWithAZeroAndStaysInsideTheBlock) {
    HriText text;
    std::vector<uint8_t> block(60, 0xFF);
    EXPECT_EQ(EncodeLinear("1", Id::Ean13, {}, block, text).elementCount, 59);
    // The block was filled with 0xFF, so the end mark here must have been written by the encoder;
    // the count leaves it out.
    EXPECT_EQ(block.back(), kEndOfElements);
    EXPECT_EQ(EncodeLinear("1", Id::Ean13, {}, std::span(block).first(59), text).status, Status::TooLong);
    EXPECT_EQ(EncodeLinear("1", Id::Ean13AddOn, {}, block, text).status, Status::TooLong);
}

}  // namespace
}  // namespace glyphor::test
