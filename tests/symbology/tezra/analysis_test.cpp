/*
 * Checks how Tezra text is analysed: which segments and version come out, what escapes mean, and
 * whether the running cost estimate can be trusted to match a fresh one. Most tests encode with
 * MakeTezra and look at the decoded symbols, where Data is compared before the segments. The last
 * test works on RunCost directly, without making a symbol.
 */
#include <gtest/gtest.h>

#include "support/tezra_data.h"
#include "symbology/tezra/run_cost.h"
#include "tezra_fixture.h"

namespace glyphor::test {
namespace {

TEST(TezraAnalysis, ChoosesSegmentsAndVersion) {
    // The number behind A counts characters of that mode's alphabet and not bytes: "ABC" takes 3
    // but "abc" takes 4. K and D count pairs. With compress set the shorter form still wins, so
    // "ABC" stays A3 while 47 capitals become Z12.
    const struct {
        std::string data;
        const char* segments;
        int version;
        TezraRequest request = {};
    } kCases[] = {
        {"ABC", "A3", 1},
        {"abc", "A4", 2},
        {"aBc", "B3", 2},
        {"12345abc", "N5 A4", 3},
        {"Hello World 123", "A19", 4},
        {"https://www.ab", "A5", 2},
        {"[)>\03606\035ABC", "A5", 2},
        {"ABC\r\nDEF", "A8", 3},
        {"abc\r\ndef", "A8", 3},
        {Repeated("ahttp://", 6), "A24", 5},
        {"Take 2 tablets after each meal, 3 times a day. LOT 4711-0815 EXP 20271231", "A77 N8", 10},
        {"Gr\374\337e aus K\366ln, liebe Kundinnen und Kunden", "B14 A34", 8},
        {"@1", "A2", 1, {.atMark = true}},
        {"0104912345123459@110ABC123@121xyz", "N16 A18", 6, {.model = 3, .atMark = true}},
        {"\x88\x9F\x88\x9F", "K2", 2},
        {Repeated("\xB0\xA1", 4), "B8", 3},
        {Repeated("\xB0\xA1", 4), "D4", 3, {.codePage = 936}},
        {Repeated("\xB0\xA1", 4) + Repeated("\xE0\xA1", 2), "D6", 4, {.codePage = 949}},
        {Repeated("\xA4@", 4) + Repeated("\x88\x9F", 4), "D4 K4", 5, {.codePage = 950}},
        {Repeated("\xE0\xA1", 2), "B4", 2, {.codePage = 936}},
        {"1", "N1", 2, {.level = 2}},
        {"1", "N1", 3, {.level = 3}},
        {"1", "N1", 3, {.model = 4}},
        {"1", "N1", 9, {.model = 2, .version = 9}},
        // The first pass assumes version 3, although the two headers alone outgrow it.
        {"111aa11aA11aa1111111A1111", "A17", 8, {.model = 3, .level = 4, .total = 2}},
        {"ABC", "A3", 1, {.compress = true}},
        {std::string(47, 'A'), "Z12", 4, {.compress = true}},
    };
    for (const auto& [data, segments, version, request] : kCases) {
        SCOPED_TRACE(data);
        const TezraSymbols symbols = MakeTezra(data, request);
        // A mismatch ends the test here, before readings[0] is used when no symbol was made.
        ASSERT_EQ(symbols.Data(), request.atMark ? WithoutTezraEscapes(data, request.codePage) : data);
        EXPECT_EQ(symbols.readings[0].segments, segments);
        EXPECT_EQ(symbols.readings[0].version, version);
        EXPECT_EQ(symbols.readings[0].gs1, request.model >= 3);
    }
}

TEST(TezraAnalysis, ReadsEscapesAsTheyAreMeant) {
    const std::string capitals(30, 'A');
    // The meaning is spelled out here and not taken from WithoutTezraEscapes. An at sign drops out
    // and the character behind it stands for itself, except that "@1" is 0x1D. So "@a@@@1@" gives
    // "a", an at sign, 0x1D and the last at sign, which has nothing behind it and stays.
    const struct {
        const char* name;
        std::string data;
        std::string meant;
        int codePage = 932;
    } kCases[] = {
        {"each kind", "@a@@@1@", "a@\x1D@"},
        {"before a phrase", "@http://a@\r\n", "http://a\r\n"},
        {"a trail byte is none", "\x81@a", "\x81@a"},
        {"nor in a code page", "\xA4@1", "\xA4@1", 950},
        {"before a kanji, first", "@\x81@1", "\x81@1"},
        {"before a kanji in a run taken apart", capitals + "@\x88\x9F" + capitals, capitals + "\x88\x9F" + capitals},
        {"before a code-page pair", "@\xA4@B", "\xA4@B", 950},
        {"before pairs that end in a lead byte", "@\xA4\xA4\xA4\xA4@1", "\xA4\xA4\xA4\xA4\x1D", 950},
        {"a last at sign after escapes", "@\x01@@@@@@@", "\x01@@@@"},
    };
    for (const auto& [name, data, meant, codePage] : kCases) {
        EXPECT_EQ(MakeTezra(data, {.codePage = codePage, .atMark = true}).Data(), meant) << name;
    }
}

TEST(TezraAnalysis, FallsBackOnOneByteSegmentThatKeepsItsFnc1) {
    const std::string data = Repeated("\xB0\xA1\xB0\xA1@1\x01@1", 60);
    const TezraSymbols symbols = MakeTezra(data, {.model = 2, .codePage = 936, .atMark = true});
    ASSERT_EQ(symbols.Data(), Repeated("\xB0\xA1\xB0\xA1\x1D\x01\x1D", 60));
    // Each of the 60 repeats is nine bytes long but means seven: two pairs, 0x1D, 0x01 and 0x1D.
    // That makes 420 bytes in a single segment, with the separators still in place.
    EXPECT_EQ(symbols.readings[0].segments, "B420");
}

TEST(TezraAnalysis, AGrowingRunCostsWhatItWouldAfresh) {
    const tezra::HeaderCosts headers(tezra::VersionsOf(tezra::Shape::Square)[9]);
    RandomData random;
    for (int turn = 0; turn < 100; ++turn) {
        const std::string data = AwkwardTezraData(random, 10);
        const tezra::Text text{data, 932, true};
        // The growing cost is carried from one end to the next, while a new RunCost goes to the
        // same end in one call. Equal bits show that the state kept between calls loses nothing.
        // Both use the same spare, so what one call leaves in it must not change the result of the
        // other.
        tezra::RunCost growing, spare;
        for (int end = 1; end <= text.size(); ++end) {
            const int64_t afresh = tezra::RunCost().Through(text, end, spare).AlphanumericRunBits(headers);
            ASSERT_EQ(growing.Through(text, end, spare).AlphanumericRunBits(headers), afresh) << data.substr(0, end);
        }
    }
}

}  // namespace
}  // namespace glyphor::test
