/*
 * Checks the data side of the composite components CC-A, CC-B and CC-C: the bits written, the size
 * chosen and the input refused. Symbols are encoded by the shared fixture, and their modules go to
 * a reader made for the tests, which returns the text, the bits and the kind. That reader is
 * itself checked against the outside one for CC-B and CC-C. In the data `@` stands for FNC1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <set>
#include <string>
#include <tuple>

#include "support/composite_reader.h"
#include "support/element_strings.h"
#include "support/reader.h"
#include "symbol_fixture.h"

namespace glyphor::test {
namespace {

using enum Pdf417Model;

ComponentReading ReadBack(std::string_view data, const Pdf417Options& options = {CcA, 0, {.columns = 4}}) {
    return ReadCompositeComponent(Symbol(data, options).Matrix());
}

// Not valid GS1 data, but every sequence of characters and FNC1 must come back all the same.
std::string RandomFields(RandomData& random, int length) {
    std::string data = random.OneIn(3) ? (random.OneIn(2) ? "11" : "17") + RandomDate(random) : "";
    // The length is a lower limit, as the last piece may run past it, so a caller near the
    // capacity has to expect TooLong. It must be at least 1, or the range for the next piece would
    // be empty.
    while (std::ssize(data) < length) {
        if (random.OneIn(4)) data += "10";
        while (random.OneIn(3)) data += "@1";
        data += RandomGs1Characters(random, random.Between(1, std::min(length, 25)));
    }
    return data;
}

TEST(CompositeData, WritesTheseBits) {
    // A date is (year * 384 + (month - 1) * 32 + day) in 16 bits: 120331 gives 4608 + 64 + 31 =
    // 4703. The bit behind it is 0 for 11 and 1 for 17. A pair of digits is 11 * first + second +
    // 8 in seven bits, with FNC1 counting as 10. So after a date without a lot, FNC1 and 2 give
    // 110 + 2 + 8 = 120, or 1111000. Month 13 is no date, and 11991399 is written as plain pairs.
    const struct {
        const char* name;
        const char* data;
        std::string bits;
    } cases[] = {
        {"a date and a lot", "1712033110ABC", "10 0001001001011111 1 0000 100000 100001 100010 00100 00100"},
        {"a date alone", "11000101", "10 0000000000000001 0 0000 01111 0000 00100"},
        {"a date and no lot", "11000101215", "10 0000000000000001 0 1111000 0011000 0000"},
        {"no date", "11991399", "0 0010100 1110100 0010110 1110100 0000"},
        {"FNC1 and a last digit", "10ABC@121123", "0 0010011 0000 100000 100001 100010 01111 0011111 0010101 0110011"},
        {"five digits between capitals", "A00000A", "0 0000 100000 00101 00101 00101 00101 00101 100000"},
        {"six digits between capitals", "A000000A", "0 0000 100000 000 0001000 0001000 0001000 0000 100000"},
        {"four digits at the end", "A0000", "0 0000 100000 000 0001000 0001000 0000"},
        {"three digits after lower case", "a000", "0 0000 00100 1011010 00101 00101 00101 00100"},
        {"four digits after lower case", "a0000a", "0 0000 00100 1011010 000 0001000 0001000 0000 00100 1011010"},
        {"nine capitals after lower case", "aAAAAAAAAA", "0 0000 00100 1011010 1000000"},
        {"ten capitals after lower case", "aAAAAAAAAAA", "0 0000 00100 1011010 00100 100000"},
        {"ten with an early digit", "aAAAA0AAAAA", "0 0000 00100 1011010 1000000"},
        {"ten that begin with a pair", "a00AAAAAAAA", "0 0000 00100 1011010 000 0001000 0000 100000"},
    };
    for (auto [name, data, bits] : cases) {
        std::erase(bits, ' ');
        // Compares just the beginning, since padding up to the capacity of the symbol follows.
        EXPECT_EQ(ReadBack(data).bits.substr(0, bits.size()), bits) << name;
    }
}

TEST(CompositeData, KeepsTheIdentifierOfAnEmptyLotNumber) {
    EXPECT_EQ(ReadBack("1712033110@121A").data, "1712033110@121A");
    EXPECT_EQ(ReadBack("1712033110@").data, "1712033110");
    EXPECT_EQ(ReadBack("1712033110").data, "1712033110");
}

TEST(CompositeData, RandomDataReadBackInEverySize) {
    RandomData random;
    std::set<std::tuple<char, int, int>> sizes;
    for (int turn = 0; turn < 1500; ++turn) {
        const Pdf417Model model = turn % 2 == 0 ? CcA : CcB;
        const std::string data = RandomFields(random, random.Between(1, model == CcB && random.OneIn(2) ? 150 : 25));
        const Symbol symbol(data, {model, 0, {.columns = random.Between(2, 4)}});
        if (symbol.status == Status::TooLong) continue;
        const ComponentReading reading = ReadCompositeComponent(symbol.Matrix());
        EXPECT_EQ(reading.data, data);
        sizes.emplace(reading.kind, symbol.size.high, symbol.size.low);
    }
    // Shows that the random lengths reached all 17 sizes of CC-A and 28 of CC-B. Shorter data or
    // fewer turns could miss some and fail here without any fault in the encoder.
    EXPECT_EQ(sizes.size(), 17 + 28);
}

TEST(CompositeData, TheOutsideReaderFindsTheSameBitsInCcBAndCcC) {
    RandomData random;
    for (int turn = 0; turn < 150; ++turn) {
        const bool isCcB = turn % 3 == 0;
        const std::string data = RandomFields(random, random.Between(1, isCcB ? 80 : 500));
        const Pdf417OptionWord layout = {.columns = isCcB ? 4 : 0, .aspect = 2 << random.Between(0, 6)};
        const Symbol symbol(data, {isCcB ? CcB : CcC, random.Between(0, 8), layout});
        const ComponentReading reading = ReadCompositeComponent(symbol.Matrix());
        EXPECT_EQ(reading.data, data);

        std::string bits;
        // The outside reader returns whole bytes, highest bit first. A negative char is no
        // problem, as the bitset keeps just its low eight bits.
        for (const char byte : symbol.Scan()) bits += std::bitset<8>(byte).to_string();
        EXPECT_EQ(reading.bits, bits) << data;
    }
}

TEST(CompositeData, ChoosesTheSize) {
    // Digits cost one leading bit and seven for each pair, so 20 digits make 71 bits and 22 make
    // 78. In CC-C the bits are rounded up to bytes and six bytes become five codewords: 106 digits
    // are 372 bits, 47 bytes and 35 + 5 = 40 codewords, while 110 digits are 49 bytes and 41. With
    // one column the rows equal the codewords, with 3 more and the correction added.
    const struct {
        const char* name;
        Pdf417Options options;
        int digits;
        int rows;  // 0 when the data do not fit
    } cases[] = {
        {"71 bits in 78", {CcA, 0, {.columns = 4}}, 20, 3},
        {"78 bits need one to spare", {CcA, 0, {.columns = 4}}, 22, 4},
        {"the largest CC-A", {CcA, 0, {.columns = 4}}, 54, 7},
        {"beyond it", {CcA, 0, {.columns = 4}}, 55, 0},
        {"the largest CC-B", {CcB, 0, {.columns = 4}}, 336, 44},
        {"beyond it", {CcB, 0, {.columns = 4}}, 337, 0},
        {"level 2 for 40 codewords", {CcC, 0, {.columns = 1}}, 106, 40 + 3 + 8},
        {"level 3 for 41", {CcC, 0, {.columns = 1}}, 110, 41 + 3 + 16},
        {"the largest CC-C", {CcC, 1, {.columns = 29}}, 2530, 32},
        {"beyond it", {CcC, 1, {.columns = 29}}, 2531, 0},
    };
    for (const auto& [name, options, digits, rows] : cases) {
        const std::string data(digits, '9');
        const Symbol symbol(data, options);
        EXPECT_EQ(symbol.status, rows == 0 ? Status::TooLong : Status::Ok) << name;
        EXPECT_EQ(symbol.size.high, rows) << name;
        EXPECT_TRUE(rows == 0 || ReadBack(data, options).data == data) << name;
    }
}

TEST(CompositeData, RefusesWhatGs1DoesNotAllow) {
    // Too long by itself, as the last check shows, so the case built on it proves that BadData is
    // reported ahead of TooLong.
    const std::string longText(2700, '!');
    for (const std::string& data :
         {std::string("10A#"), std::string("10A@@"), std::string("10\xC4"), longText + "@2"}) {
        EXPECT_EQ(Symbol(data, {CcC}).status, Status::BadData) << data;
    }
    EXPECT_EQ(Symbol(longText, {CcC}).status, Status::TooLong);
}

}  // namespace
}  // namespace glyphor::test
