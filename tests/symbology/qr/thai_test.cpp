/*
 * Tests the phrase mode for code page 874, in which a listed or computed phrase is stored as a
 * number. The first tests fix the list and the number that LongestPhrase finds, and the next ones
 * fix when the generator prefers phrases to bytes or digits. The rest check the space saved,
 * random text alone and in series, and the refusals. Segments are written as in the other QR
 * tests, with T and the number of phrases.
 */
#include <gtest/gtest.h>

#include <map>

#include "qr_fixture.h"
#include "support/random_data.h"
#include "support/thai_text.h"
#include "symbology/qr/thai_dictionary.h"

namespace glyphor::test {
namespace {

constexpr QrSettings kThai{.codePage = kCodePageThai};

// Symbols that have been printed hold these numbers, so the list must never change.
TEST(QrThai, TheListKeepsItsShapeAndItsText) {
    std::vector<size_t> lengths;
    uint32_t hash = 0;
    for (int number = 0; number < qr::kListedPhraseCount; ++number) {
        const std::string_view phrase = qr::ListedPhrase(number);
        EXPECT_TRUE(std::ranges::all_of(phrase, qr::IsDictionaryChar)) << number;
        lengths.push_back(phrase.size());
        // Runs over the characters of the whole list in order, modulo 2 to the 32nd, to catch a
        // changed or moved character. It does not see where one phrase ends and the next begins;
        // the lengths below cover that.
        for (const uint8_t c : phrase) hash = hash * 31 + c;
    }
    EXPECT_TRUE(std::ranges::is_sorted(lengths));
    // Since the lengths are sorted, their counts fix where each length starts: 182 phrases of one
    // character and 359 of two put the first phrase of three at number 541.
    for (const auto& [length, count] : std::map<size_t, int>{{1, 182}, {2, 359}, {3, 537}, {4, 523}, {5, 315}}) {
        EXPECT_EQ(std::ranges::count(lengths, length), count) << length;
    }
    EXPECT_EQ(std::pair(lengths[2748], lengths[2749]), std::pair(size_t{68}, size_t{80}));
    EXPECT_EQ(hash, 3645919198u);
}

TEST(QrThai, EveryPhraseIsFoundUnderItsOwnNumber) {
    for (int number = 0; number < qr::kListedPhraseCount; ++number) {
        // The tilde puts more text behind the phrase, so the search has to stop at the right
        // length by itself.
        const std::string text = std::string(qr::ListedPhrase(number)) + '~';
        EXPECT_EQ(qr::LongestPhrase(text).value().number, number);
    }
    // The higher numbers here follow from the characters: "123" is 2750 + 123, "AA" is 3750 and
    // "BA" is 3750 + 26. "ZZZ" gives 4425, the number of its first two letters. "0000" gives 541,
    // a listed phrase of three characters, and not the computed 2750.
    const std::pair<std::string_view, int> kCases[] = {
        {"'", 0},      {"-", 1},      {"\xEC", 2},   {"\xED", 8},  {" ", 9},     {"!", 10},     {"\xCA\xCD\xA7", 1000},
        {"0000", 541}, {"123", 2873}, {"999", 3749}, {"AA", 3750}, {"BA", 3776}, {"ZZZ", 4425},
    };
    for (const auto& [text, number] : kCases) EXPECT_EQ(qr::LongestPhrase(text).value().number, number) << text;
}

TEST(QrThai, TakesInNeighboursThatAreCheaperAsPhrases) {
    // A phrase takes 13 bits; a byte segment in a small symbol takes 12 bits of header and 8 for
    // each byte. So "kg" behind a Thai word is cheaper as two phrases, 26 bits against 28, but
    // "kgs" is cheaper as bytes, 36 against 39.
    const struct {
        const char* name;
        std::u16string_view text;
        std::string_view segments;
    } kCases[] = {
        {"one word", u"สอง", "T1"},
        {"the longest phrase wins", u"กรุงเทพมหานคร", "T1"},
        {"three digits", u"ราคา123บาท", "T3"},
        {"many digits", u"ราคา1234567890123456บาท", "T1 N16 T1"},
        {"a space and capitals", u"รหัส ABCD", "T4"},
        {"two small letters", u"ราคาkg", "T3"},
        {"three small letters", u"ราคาkgs", "T1 B3"},
        {"a short word beside bytes", u"kgบาท", "B5"},
        {"a byte that no phrase has", u"ราคา\nราคา", "T1 B1 T1"},
        {"no Thai at all", u"abc1234567890", "B3 N10"},
        {"quotes", u"“สวัสดี”", "B1 T1 B1"},
        {"an ellipsis before a short word", u"…ไทย", "B4"},
        {"a dash between short words", u"ไทย – ไทย", "B9"},
        {"quotes without Thai", u"“OK”", "B4"},
    };
    for (const auto& [name, text, segments] : kCases) {
        const QrContent content = MakeQr(InCodePage874(text), kThai).Decode();
        EXPECT_EQ(content.segments, segments) << name;
        EXPECT_EQ(content.bytes, InCodePage874(text)) << name;
    }
}

TEST(QrThai, EverydayTextTakesFarFewerBitsThanBytes) {
    const std::string text = InCodePage874(
        u"เมื่อเช้านี้แม่ไปตลาดเพื่อซื้อผักกับปลามาทำกับข้าว แต่ฝนตกหนักมากจึงต้องรออยู่ที่ร้านกาแฟเกือบหนึ่งชั่วโมง "
        u"พอกลับถึงบ้านก็พบว่ามีพัสดุจากเพื่อนที่เชียงใหม่วางอยู่หน้าประตู");
    const QrContent content = MakeQr(text, kThai).Decode();
    EXPECT_EQ(content.bytes, text);
    // Compares 13 bits for each phrase with 60 percent of 8 bits for each byte, headers left out
    // on both sides. Multiplying by 6 before dividing by 10 loses less than one bit to integer
    // division.
    EXPECT_LT(13 * content.phrases.size(), 8 * text.size() * 6 / 10);
}

TEST(QrThai, MixedTextReadsBackAloneAndAsASeries) {
    RandomData random;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        // Eight runs or more leave data for each of up to three symbols, since an empty piece
        // would be refused.
        for (int runs = random.Between(8, 80); runs > 0; --runs) {
            text += qr::ListedPhrase(random.Between(0, qr::kListedPhraseCount - 1));
            if (random.OneIn(2)) text += random.From(random.Pick(std::array{"0123", "AB% 1", "ab\n\xFF"}), round % 19);
        }
        QrSettings settings{.model = random.OneIn(2) ? kModel2 : kGs1, .codePage = kCodePageThai};
        std::string rejoined;
        for (int index = 1, total = random.Between(1, 3); index <= total; ++index) {
            settings.series = {index, total};
            rejoined += MakeQr(text, settings).Decode().bytes;
        }
        EXPECT_EQ(rejoined, text) << round;
    }
}

TEST(QrThai, RefusesWhatThePhrasesCannotHold) {
    EXPECT_EQ(MakeQr("\xA1\xD2\xC3\x88\x9F", kThai).status, Status::BadCombination);
    // One character more turns Ok into BadData, so this line and the next pin the exact limit for
    // text that alternates in this way.
    EXPECT_EQ(MakeQr(RepeatedToLength("\xA1 ", 801), kThai).status, Status::Ok);
    EXPECT_EQ(MakeQr(RepeatedToLength("\xA1 ", 802), kThai).status, Status::BadData);
    EXPECT_EQ(MakeQr(Repeated("\xFB", 20'000), kThai).status, Status::TooLong);
}

}  // namespace
}  // namespace glyphor::test
