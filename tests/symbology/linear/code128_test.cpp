/*
 * Checks Code 128 and EAN-128 on three levels: the symbol values, what a reader makes of the bars,
 * and the text shown below them. Encoded runs the encoder, ValuesOf turns its elements back into
 * values, and ReadAs scans the drawn symbol. The values matter because different choices of code
 * set can scan alike.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "encoded.h"
#include "symbology/linear/code128_patterns.h"

namespace glyphor::test {
namespace {

using namespace std::string_literals;
using Values = std::vector<int>;

// From the start character to the last one before the check character.
Values ValuesOf(const Encoded& symbol) {
    Values values;
    // A character has six elements and the stop pattern seven, so the last 13 are the check
    // character and the stop. For "A" there are 25 elements: the start at 0 and the letter at 6
    // are taken, and 12 + 13 < 25 ends the loop. Adding to i instead of subtracting from the size
    // keeps an empty list from wrapping around.
    for (size_t i = 0; i + 13 < symbol.elements.size(); i += 6) {
        const auto widths = std::span(symbol.elements).subspan(i, 6);
        // Only the widths are compared. A pattern that is not in the table gives the table's size
        // as its value, which matches no expected list.
        const auto* found = std::ranges::find_if(linear::kCode128Patterns, [&](const auto& pattern) {
            return std::ranges::equal(widths, pattern.widths, {}, ModulesOf);
        });
        values.push_back(found - linear::kCode128Patterns);
    }
    return values;
}

// Values 103, 104 and 105 start sets A, B and C; 99 and 100 switch to C and B, and 98 is Shift. In
// "a@Sii" both letters have the value 73, but behind Shift it is read in set A, as a tab, and then
// in B again, as 'i'. The shown text leaves out control characters.
TEST(Code128, ChoosesItsSetsAndScansBack) {
    const struct {
        std::string name;
        Id id;
        std::string data;
        Values values;
        std::string scanned, text;
    } kCases[] = {
        {"four digits start in C", Id::Code128Auto, "1234AB", {105, 12, 34, 100, 33, 34}, "1234AB", "1234AB"},
        {"three do not", Id::Code128Auto, "123", {104, 17, 18, 19}, "123", "123"},
        {"six switch to C", Id::Code128Auto, "A123456", {104, 33, 99, 12, 34, 56}, "A123456", "A123456"},
        {"five do not", Id::Code128Auto, "A12345", {104, 33, 17, 18, 19, 20, 21}, "A12345", "A12345"},
        {"a fixed set stays",
         Id::Code128C,
         "1A111111",
         {105, 100, 17, 33, 17, 17, 17, 17, 17, 17},
         "1A111111",
         "1A111111"},
        {"lower case in A", Id::Code128A, "AaB", {103, 33, 65, 34}, "A\001B", "AB"},
        {"Shift lasts for one character", Id::Code128B, "a@Sii", {104, 65, 98, 73, 73}, "a\ti", "ai"},
        {"an at sign in C", Id::Code128C, "12@@34", {105, 12, 100, 32, 19, 20}, "12@34", "12@34"},
        {"a backslash in C", Id::Code128C, "12@\\", {105, 12, 100, 60}, "12\\", "12"},
        {"DEL in C", Id::Code128C, "12@D", {105, 12, 100, 95}, "12\x7F", "12"},
        {"FNC2 and FNC3 in C", Id::Code128C, "12@2@C@3", {105, 12, 100, 97, 99, 100, 96}, "12", "12"},
        {"FNC4 in C", Id::Code128C, "12@4A", {105, 12, 100, 100, 33}, "12\xC1", "12A"},
        {"Shift in C", Id::Code128C, "12@Si", {105, 12, 100, 98, 73}, "12\t", "12"},
        {"a switch to C in C", Id::Code128C, "12@C34", {105, 12, 34}, "1234", "1234"},
        {"a switch to A in A", Id::Code128A, "A@AB@", {103, 33, 34}, "AB", "AB"},
        {"no switch behind Shift", Id::Code128Auto, "@S1234567", {104, 98, 17, 99, 23, 45, 67}, "1234567", "1234567"},
        {"nor behind FNC4", Id::Code128Auto, "@4@B1234567", {104, 100, 17, 99, 23, 45, 67}, "\261234567", "1234567"},
        {"but behind two", Id::Code128Auto, "@4@4123456", {104, 100, 100, 99, 12, 34, 56}, "123456", "123456"},
        {"no Shift at the end",
         Id::Code128B,
         "6259806100@S",
         {104, 22, 18, 21, 25, 24, 16, 22, 17, 16, 16},
         "6259806100",
         "6259806100"},
        {"nor in EAN-128", Id::Ean128Auto, "10ABC@S@", {104, 102, 17, 16, 33, 34, 35}, "10ABC", "(10)ABC"},
    };
    for (const auto& [name, id, data, values, scanned, text] : kCases) {
        const Encoded symbol(id, data);
        EXPECT_EQ(ValuesOf(symbol), values) << name;
        EXPECT_EQ(symbol.ReadAs("Code128").bytes, scanned) << name;
        EXPECT_EQ(symbol.text, text) << name;
    }
}

TEST(Code128, EveryCharacterScansBack) {
    std::string data, scanned;
    for (int c = ' '; c <= 0x7F; ++c) {
        // A single at sign would open an escape, so the data needs two for one.
        data.append(c == '@' ? 2 : 1, char(c));
        scanned += char(c);
    }
    EXPECT_EQ(Encoded(Id::Code128B, data).ReadAs("Code128").bytes, scanned);
}

TEST(Code128, RandomEscapesScanBackInEverySet) {
    constexpr Id kIds[] = {Id::Code128A, Id::Code128B, Id::Code128C, Id::Code128Auto,
                           Id::Ean128A,  Id::Ean128B,  Id::Ean128C,  Id::Ean128Auto};
    RandomData random;
    for (int turn = 0; turn < 1000; ++turn) {
        const Id id = random.Pick(kIds);
        const auto [data, scanned] = RandomCode128Sample(random);
        const Reading reading = Encoded(id, data).ReadAs("Code128");
        EXPECT_EQ(reading.bytes, scanned) << data;
        // Relies on the EAN-128 ids coming after the Code 128 ones in the enumeration. Their FNC1
        // behind the start character makes the reader report "]C1".
        EXPECT_EQ(reading.identifier, id >= Id::Ean128A ? "]C1" : "]C0") << data;
    }
}

// Refused are a raw control character, a byte above 0x7F, an unknown escape, and a Shift followed
// by a switch or another Shift. A Shift at the very end is merely dropped, as the cases further up
// show.
TEST(Code128, RefusesWhatWouldScanAsSomethingElse) {
    for (const char* data : {"A\tB", "A\x80", "A@x", "A@S@A", "A@S@B", "A@S@C12", "A@S@SB", "A@S@S"}) {
        EXPECT_EQ(Encoded(Id::Code128Auto, data).status, Status::BadData) << data;
    }
}

TEST(Ean128, ShowsItsIdentifiers) {
    // In the third case 21 digits precede the identifier 17, so in set C the pair "81" ends one
    // field and begins the next. Brackets must not depend on how the digits are paired.
    const struct {
        std::string name, data, text;
    } kCases[] = {
        {"a fixed field", "0112345678901231", "(01)12345678901231"},
        {"FNC1 ends a variable field", "10ABC@11712345", "(10)ABC(17)12345"},
        {"an identifier at the second digit of a pair", "402123456789012345678172612312012",
         "(402)123456789012345678(17)261231(20)12"},
        {"an unknown identifier", "551210", "551210"},
        {"an at sign before an identifier", "@@15PF", "@(15)PF"},
    };
    for (const auto& [name, data, text] : kCases) {
        for (const Id id : {Id::Ean128A, Id::Ean128C, Id::Ean128Auto}) EXPECT_EQ(Encoded(id, data).text, text) << name;
    }
}

// The flag is a switch to a set other than the current one, so it names both the set and the kind
// of composite. After C it is 101 or 100, after B 99 or 101, after A 100 or 99. "10123" ends in B
// because its odd digit has no partner, and "10X@SY" does too, since Shift does not change the
// set.
TEST(Ean128, EndsWithTheLinkageFlagOfItsLastSet) {
    const struct {
        std::string data;
        int forCcAOrCcB, forCcC;
    } kCases[] = {
        {"1012", 101, 100},    {"1012@1", 101, 100}, {"1012@", 101, 100},   {"1012\0\0"s, 101, 100}, {"10123", 99, 101},
        {"1012@@34", 99, 101}, {"10@AX", 100, 99},   {"10X@C12", 101, 100}, {"10X@SY", 99, 101},     {"10X@S", 99, 101},
    };
    for (const auto& [data, forCcAOrCcB, forCcC] : kCases) {
        const Encoded alone(Id::Ean128C, data);
        for (const Ean128Linkage linkage : {Ean128Linkage::CcAOrCcB, Ean128Linkage::CcC}) {
            const Encoded linked(Id::Ean128C, data, {.linkage = linkage});
            Values values = ValuesOf(alone);
            // The flag comes last before the check character, where a switch has nothing left to
            // act on. That is why the scanned bytes and the text must stay the same.
            values.push_back(linkage == Ean128Linkage::CcC ? forCcC : forCcAOrCcB);
            EXPECT_EQ(ValuesOf(linked), values) << data;
            EXPECT_EQ(linked.ReadAs("Code128").bytes, alone.ReadAs("Code128").bytes) << data;
            EXPECT_EQ(linked.text, alone.text) << data;
        }
    }
}

}  // namespace
}  // namespace glyphor::test
