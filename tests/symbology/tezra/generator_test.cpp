/*
 * Tests the Tezra generator as a whole: refused settings and data, measuring without drawing, the
 * division into a series, and random data read back. MakeTezra applies a request to the shared
 * theTezragen and returns the symbols with their readings and range ends. Some tests then look at
 * theTezragen itself, because its Rows, Cols and VersionNumber outlive the call. In a series the
 * cuts depend on whether the data are text, compressed or drawn whole.
 */
#include <gtest/gtest.h>

#include "support/tezra_data.h"
#include "tezra_fixture.h"

namespace glyphor::test {
namespace {

TEST(TezraGenerator, RefusesBadSettings) {
    for (const int model : {0, 5}) EXPECT_EQ(theTezragen.SetModel(model), Status::BadModel);
    for (const int level : {-1, 5}) EXPECT_EQ(theTezragen.SetEccLevel(level), Status::BadEccLevel);
    for (const auto& [index, total] : {std::pair{0, 2}, {-1, 1}, {3, 2}, {1, 17}, {1, 0}}) {
        EXPECT_EQ(theTezragen.SetStructuredAppend(index, total), Status::BadSeries);
    }
}

TEST(TezraGenerator, RefusesWhatItCannotMake) {
    // Fourteen digits and six capitals, 1,100 times over, make 22,000 characters in 2,200
    // alternating runs.
    const std::string manySegments = Repeated(std::string(14, '1') + "ABCDEF", 1'100);
    // A case that names no status expects TooLong. Two digits for three symbols are BadSeries, but
    // two kanji are four bytes, enough by that count, and fail as TooLong because whole characters
    // do not go round.
    const struct {
        const char* name;
        std::string data;
        TezraRequest request;
        Status status = Status::TooLong;
    } kCases[] = {
        {"a version that is too small", "QRCODE", {.version = 1}},
        {"a version beyond the squares", "QRCODE", {.version = 62}},
        {"a version beyond the rectangles", "QRCODE", {.model = 2, .version = 16}},
        {"a negative version", "QRCODE", {.version = -1}},
        {"a series at a version that does not exist", "QRCODE", {.version = 77, .total = 2}},
        {"a version without the byte mode", "\x01", {.version = 1}},
        {"a version without the GS1 header", "1", {.model = 3, .version = 2}},
        {"a version without the series header", "12", {.version = 2, .total = 2}},
        {"too much for a rectangle", std::string(502, '\x01'), {.model = 2}},
        {"too much that does not compress", RandomData().Bytes(50'000), {.compress = true}},
        {"too many segments", manySegments, {}},
        {"too many segments in a series", manySegments, {.total = 4}, Status::BadData},
        {"fewer bytes than symbols", "12", {.total = 3}, Status::BadSeries},
        {"fewer characters than symbols", "\x88\x9F\x88\x9F", {.total = 3}},
    };
    for (const auto& [name, data, request, status] : kCases) {
        // Makes a good symbol before each refusal, so that there are old values to look for. The
        // refusal must clear Rows and Cols but leave VersionNumber at 7, whatever version the
        // request named.
        ASSERT_EQ(MakeTezra("1", {.version = 7}).status, Status::Ok);
        EXPECT_EQ(MakeTezra(data, request).status, status) << name;
        EXPECT_EQ(theTezragen.Rows + theTezragen.Cols, 0) << name;
        EXPECT_EQ(theTezragen.VersionNumber, 7) << name;
    }
}

TEST(TezraGenerator, MeasuresWithoutABlock) {
    MakeTezra("1", {.model = 2});
    // Works with model 2, which the MakeTezra call above left in theTezragen. No modules can be
    // stored in the empty block, yet the version and the measurements must be set.
    EXPECT_EQ(theTezragen.Encode(CTezragen::Method::Text, "Hello World 123", {}, 0), Status::Ok);
    EXPECT_EQ(std::tuple(theTezragen.VersionNumber, theTezragen.Rows, theTezragen.Cols), std::tuple(4, 9, 29));
}

TEST(TezraSeries, DividesTheData) {
    std::string varied;
    for (char c = '!'; c <= 'H'; ++c) varied += c;
    // The fill value is the byte 0x01 and not the digit. With 12 + 14 + 11 bytes the text is 37
    // long, which is the last range end below.
    const std::string nearAVersionsEdge = std::string(12, 1) + "AAA1AAA111a\1\1a" + std::string(11, 1);
    // Range ends count the data as given, escapes included: 24 + 2 + 21 ends at 47, and the cut at
    // 26 lies behind "@1". Text is cut between whole characters and escapes, while compressed data
    // may be cut inside a kanji, as after 3 of 10 bytes. A run of 300 equal letters compresses to
    // little, so the first of two pieces reaches 316 of 340.
    const struct {
        const char* name;
        std::string data;
        TezraRequest request;
        std::vector<int> rangeEnds;
    } kCases[] = {
        {"few bits: by characters", "ABCDEFGH", {.total = 3}, {3, 6, 8}},
        {"by bits", std::string(200, '1') + std::string(60, 1), {.total = 2}, {176, 260}},
        {"between kanji", Repeated("\x88\x9F", 45), {.total = 4}, {24, 46, 70, 90}},
        {"behind an escape",
         std::string(24, 'A') + "@1" + std::string(21, 'A'),
         {.total = 2, .atMark = true},
         {26, 47}},
        {"behind a code-page pair", "ab\xA4@1c", {.total = 2, .codePage = 950, .atMark = true}, {4, 6}},
        {"a share of one that keeps an escape whole", "@@@\xD7@", {.model = 2, .total = 3, .atMark = true}, {2, 4, 5}},
        {"a share of one that keeps a kanji whole", "\x88@@", {.total = 2}, {2, 3}},
        {"GS1, one by one", nearAVersionsEdge, {.model = 3, .total = 2}, {17, 37}},
        {"GS1, drawn whole", nearAVersionsEdge, {.model = 3, .total = 2, .drawnWhole = true}, {19, 37}},
        {"by compressed size", std::string(300, 'A') + varied, {.total = 2, .compress = true}, {316, 340}},
        {"compressed, inside a kanji", Repeated("\x88\x9F", 5), {.total = 3, .compress = true}, {3, 6, 10}},
        {"compressed sizes that do not settle",
         std::string(100, 'A') + varied,
         {.total = 3, .compress = true},
         {47, 94, 140}},
    };
    for (const auto& [name, data, request, rangeEnds] : kCases) {
        const TezraSymbols symbols = MakeTezra(data, request);
        EXPECT_EQ(symbols.Data(), request.atMark ? WithoutTezraEscapes(data, request.codePage) : data) << name;
        EXPECT_EQ(symbols.rangeEnds, rangeEnds) << name;
    }
}

TEST(TezraSeries, CarriesTheCheckValueOfCrc16Xmodem) {
    // 0x31C3 is the well-known check value of this CRC for "123456789". It is taken from the
    // second symbol, so it has to cover the whole message and not just the piece that symbol
    // holds.
    EXPECT_EQ(MakeTezra("123456789", {.total = 2}).readings.at(1).parity, 0x31C3);
}

TEST(TezraSeries, HoldsMoreThanOneAnalysisTakes) {
    const std::string digits = RandomData().Digits(90'000), text = Repeated("Keep cool and dry. ", 10'000);
    // Compares inside EXPECT_TRUE, so a mismatch does not print strings of up to 190,000
    // characters.
    EXPECT_TRUE(MakeTezra(digits, {.total = 3, .drawnWhole = true}).Data() == digits);
    EXPECT_TRUE(MakeTezra(text, {.total = 2, .compress = true}).Data() == text);
}

TEST(TezraGenerator, RandomDataReadBack) {
    RandomData random;
    int made = 0;
    for (int turn = 0; turn < 1'000; ++turn) {
        const std::string data = AwkwardTezraData(random, random.Between(1, random.OneIn(10) ? 60 : 12));
        const TezraRequest request{
            .model = random.Between(1, 4),
            .level = random.Between(0, 4),
            .total = random.OneIn(3) ? random.Between(2, random.OneIn(8) ? 16 : 4) : 1,
            .codePage = random.Pick(std::array{0, 932, 936, 949, 950}),
            .atMark = random.OneIn(2),
            .compress = random.OneIn(6),
            .drawnWhole = random.OneIn(2),
        };
        const TezraSymbols symbols = MakeTezra(data, request);
        // Random requests can ask for more symbols than the data can fill, so refusals are passed
        // over. More than 900 of the 1,000 turns must still succeed, or the test would show
        // little.
        if (symbols.status != Status::Ok) continue;
        ++made;
        // In compressed data an at sign is an ordinary byte even with atMark set, so the data are
        // expected back unchanged.
        const bool escapes = request.atMark && !request.compress;
        ASSERT_EQ(symbols.Data(), escapes ? WithoutTezraEscapes(data, request.codePage) : data) << "turn " << turn;
    }
    EXPECT_GT(made, 900);
}

}  // namespace
}  // namespace glyphor::test
