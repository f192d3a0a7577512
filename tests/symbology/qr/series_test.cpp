/*
 * Splits data over several symbols and checks that the pieces are cut where expected and rejoin to
 * the whole. ScanSeries makes and reads one symbol for each index, always from the full data, and
 * compares the series headers and the parity. Rejoined puts the pieces together again. The last
 * tests cover the reported byte range and data too short for their series.
 */
#include <gtest/gtest.h>

#include "qr_fixture.h"
#include "support/random_data.h"

namespace glyphor::test {
namespace {

// Checks every header, and returns the pieces in order.
std::vector<std::string> ScanSeries(std::string_view data, int total, QrSettings settings) {
    std::vector<std::string> pieces, parities;
    int parity = 0;
    for (int index = 1; index <= total; ++index) {
        settings.series = {index, total};
        const Reading reading = MakeQr(data, settings).Read();
        pieces.push_back(reading.bytes);
        // The parity is the XOR of the bytes of all pieces, so what the symbols state can be
        // compared just after the loop.
        for (const uint8_t byte : reading.bytes) parity ^= byte;
        // Micro QR has no structured append header, so there is nothing to compare but the bytes.
        if (settings.model == kMicro) continue;
        EXPECT_EQ(std::pair(reading.sequenceIndex + 1, reading.sequenceSize), std::pair(index, total));
        // In a GS1 series the first symbol alone is expected to show the GS1 identifier.
        EXPECT_EQ(reading.identifier == "]Q3", settings.model == kGs1 && index == 1);
        EXPECT_FALSE(reading.corrected);
        parities.push_back(reading.sequenceId);
    }
    for (const std::string& stated : parities) EXPECT_EQ(stated, std::to_string(parity));
    return pieces;
}

std::string Rejoined(const std::vector<std::string>& pieces) {
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    return whole;
}

TEST(QrSeries, SharesOutTheData) {
    // Ten raw bytes in three symbols give 4, 3 and 3, the larger share first. Text is weighed in
    // bits: five small letters and twelve digits both take 40 data bits, so they balance. Micro QR
    // cuts the same text by characters, into 9 and 8.
    const struct {
        const char* name;
        std::string_view data;
        QrSettings settings;
        std::vector<std::string> pieces;
    } kCases[] = {
        {"raw bytes evenly", "0123456789", {.rawBytes = true}, {"0123", "456", "789"}},
        {"raw bytes keep their escapes", "A@1B", {.rawBytes = true, .atMark = true}, {"A@", "1B"}},
        {"light text by characters", "ABCD", {}, {"AB", "CD"}},
        {"text by weight", "abcde000000000000", {}, {"abcde", "000000000000"}},
        {"Micro QR by characters", "abcde000000000000", {.model = kMicro}, {"abcde0000", "00000000"}},
        {"a pair stays whole", "a\x88\x9Fz", {.model = kModel1}, {"a\x88\x9F", "z"}},
        {"Thai letters are no pairs", "\xE0\xA1", {.model = kMicro, .codePage = 874}, {"\xE0", "\xA1"}},
        {"GS1", "10AB%CD@121XY%Z0", {.model = kGs1}, {"10AB%CD\x1D", "21XY%Z0"}},
    };
    for (const auto& [name, data, settings, pieces] : kCases) {
        EXPECT_EQ(ScanSeries(data, int(pieces.size()), settings), pieces) << name;
    }
}

TEST(QrSeries, RejoinsToTheWholeText) {
    const std::string manySegments = Repeated("a111111", 402);
    EXPECT_EQ(Rejoined(ScanSeries(manySegments, 2, {})), manySegments);

    RandomData random;
    for (int total = 2; total <= 16; ++total) {
        // The length grows with the total, because a symbol left without data would be refused.
        const std::string text = random.EveryClass(random.Between(5, 150) * total);
        const QrSettings settings{.model = random.Between(kModel1, kModel2), .level = random.Between(kL, kQ)};
        EXPECT_EQ(Rejoined(ScanSeries(text, total, settings)), text) << total;
    }
}

TEST(QrSeries, ReportsThePieceInTranslatedBytes) {
    // Translated, the text is six bytes, so the second half runs from 3 to 6. Counted with the
    // escape as written it would end at 7.
    const QrSymbol symbol = MakeQr("a@1cdef", {.atMark = true, .series = {2, 2}});
    EXPECT_EQ(std::pair(symbol.start, symbol.end), std::pair(3, 6));
}

// A series that can never be completed makes no symbol at all.
TEST(QrSeries, AnEmptyPieceFailsEverySymbol) {
    for (const bool rawBytes : {false, true}) {
        for (int index = 1; index <= 3; ++index) {
            // Two bytes cannot fill three symbols. Indexes 1 and 2 must fail like index 3,
            // although there would be a byte for each of them.
            EXPECT_EQ(MakeQr("AB", {.rawBytes = rawBytes, .series = {index, 3}}).status, Status::BadSeries)
                << rawBytes << ' ' << index;
        }
    }
    EXPECT_EQ(ScanSeries("ABC", 3, {.rawBytes = true}), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace glyphor::test
