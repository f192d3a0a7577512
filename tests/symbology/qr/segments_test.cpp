/*
 * Checks how text is cut into segments, by decoding the module matrix without going through an
 * image. The segments string gives a mode letter and a character count for each segment, and a
 * double-byte character counts as one. The first test pins chosen cuts, while the others send
 * code-page characters and random mixes through MakeQr and Decode and compare the bytes.
 */
#include <gtest/gtest.h>

#include "qr_fixture.h"
#include "support/random_data.h"

namespace glyphor::test {
namespace {

TEST(QrSegments, JoinsRunsWhereThatSavesBits) {
    // As A10, "ABC1234567" takes 13 + 55 = 68 bits, and as A3 N7 30 + 38 = 68, so the tie joins.
    // One more digit makes it 74 against 71, and the text splits.
    const struct {
        const char* name;
        std::string data;
        QrSettings settings;
        std::string_view segments;
    } kCases[] = {
        {"a short numeric tail", "ABC123", {}, "A6"},
        {"a tie joins", "ABC1234567", {}, "A10"},
        {"a long numeric tail", "ABC12345678", {}, "A3 N8"},
        {"a capital among bytes", "Abc", {}, "B3"},
        {"five digits between bytes", "a11111a", {}, "B7"},
        {"seven digits between bytes", "a1111111a", {}, "B1 N7 B1"},
        {"wider counts make splitting dearer", Repeated("a", 300) + "1111111a", {}, "B308"},
        {"an alphanumeric stretch that goes on", "aA1B2C3D4E5F6", {}, "B1 A12"},
        {"raw bytes", "0123456789", {.rawBytes = true}, "B10"},
        {"kanji in every code page", "\x81\x40\x88\x9F", {.codePage = 936}, "J2"},
        {"a pair of both kinds beside kanji", "\x81\x40\xE0\xA1", {.codePage = 936}, "J2"},
        {"a pair of both kinds beside Chinese", "\xB0\xA1\xE0\xA1", {.codePage = 936}, "S2"},
        {"beyond the short Korean row", "\xAB\xB0", {.codePage = 949}, "B2"},
        {"a percent sign", "10AB%CD", {}, "A7"},
        {"a percent sign in GS1 data", "10AB%CD", {.model = kGs1}, "B7"},
    };
    for (const auto& [name, data, settings, segments] : kCases) {
        const QrContent content = MakeQr(data, settings).Decode();
        EXPECT_EQ(content.segments, segments) << name;
        EXPECT_EQ(content.bytes, data) << name;
    }
}

TEST(QrSegments, EveryChineseAndKoreanCharacterReadsBack) {
    for (const auto& [codePage, mode] : {std::pair(936, 'S'), {949, 'K'}, {950, 'C'}}) {
        std::string all;
        for (int pair = 0x8000; pair <= 0xFFFF; ++pair) {
            if (IsCodePageCharacter(codePage, char(pair >> 8), char(pair))) all += {char(pair >> 8), char(pair)};
        }
        // Symbols of ever more characters, to meet each width of the count.
        for (size_t start = 0, count = 50; start < all.size(); start += 2 * count, count += 150) {
            // Some pairs are both kanji and characters of the code page. The leading pair is no
            // kanji, so it draws such pairs into the code-page mode and the data stay one segment.
            // Both bytes of a pair stay together because start moves in even steps.
            const std::string data = "\xB0\xA1" + all.substr(start, 2 * count);
            const QrContent content = MakeQr(data, {.level = kL, .codePage = codePage}).Decode();
            EXPECT_EQ(content.bytes, data) << codePage;
            EXPECT_EQ(content.segments, mode + std::to_string(data.size() / 2));
        }
    }
}

TEST(QrSegments, MixedTextReadsBackInEveryCodePage) {
    RandomData random;
    for (int round = 0; round < 300; ++round) {
        const QrSettings settings{.model = random.OneIn(2) ? kModel2 : kGs1,
                                  .codePage = random.Pick(std::array{932, 936, 949, 950})};
        std::string data;
        for (int runs = random.Between(1, 30); runs > 0; --runs) {
            data += random.From("\xA1\xAB\xB0\xD7\xE0\x41", random.Between(0, 8)) + random.EveryClass(8);
        }
        // The GS1 model turns escapes on, so a chance "@1" would come back as a separator and not
        // as written.
        std::erase(data, '@');
        EXPECT_EQ(MakeQr(data, settings).Decode().bytes, data) << round;
    }
}

}  // namespace
}  // namespace glyphor::test
