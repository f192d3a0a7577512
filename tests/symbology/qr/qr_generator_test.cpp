/*
 * Encodes data into Model 1, Model 2, GS1 and Micro QR symbols, reads their images back and
 * compares bytes, version, level and identifier with what went in. The tests go through MakeQr,
 * which loads the settings into the shared theQRgen; two places then call theQRgen.Encode
 * themselves and depend on those settings staying put. The other tests pin the limits: how much
 * chosen sizes take, which status a refusal gives, and that a refused symbol has size 0.
 */
#include <gtest/gtest.h>

#include "qr_fixture.h"
#include "support/random_data.h"

namespace glyphor::test {
namespace {

// The longest start of `text` that fits.
std::string_view FillingTheSymbol(std::string_view text, const QrSettings& settings) {
    // Called for its side effect: it loads the settings into theQRgen for the Encode calls below.
    // Its data and result do not matter.
    MakeQr("0", settings);
    size_t fits = 0;
    // Builds the length from its highest bit down, which works as long as a longer start does not
    // fit where a shorter one fails. For a limit of 41 characters the steps 32, 8 and 1 are kept.
    // The block is empty because just the status counts, and substr cuts a length beyond the end
    // back to the whole text.
    for (size_t step = 4096; step > 0; step /= 2) {
        const Status status = theQRgen.Encode(false, text.substr(0, fits + step), {}, settings.version);
        if (status == Status::Ok) fits += step;
    }
    return text.substr(0, fits);
}

TEST(QrCode, EveryVersionAndLevelScansWhenFull) {
    RandomData random;
    for (const auto& [model, lastVersion] : {std::pair(kModel1, 14), {kModel2, 40}}) {
        for (int version = 1; version <= lastVersion; ++version) {
            for (const int level : {kL, kM, kQ, kH}) {
                const QrSettings settings{.model = model, .level = level, .version = version};
                const std::string text = random.EveryClass(4000);
                const std::string_view data = FillingTheSymbol(text, settings);
                const Reading reading = MakeQr(data, settings).Read();
                SCOPED_TRACE(testing::Message() << "model " << model << ", version " << version << '-' << level);
                EXPECT_EQ(reading.bytes, data);
                // A freshly drawn image has no damage, so a correction means that modules or check
                // codewords are wrong, even if the reader recovered the data.
                EXPECT_FALSE(reading.corrected);
                EXPECT_EQ(reading.identifier, model == kModel1 ? "]Q0" : "]Q1");
                // The level indexes the letters in the order of the Level enum, so version 7 at
                // level 2 must read as 7Q.
                EXPECT_EQ(reading.version + reading.ecLevel, std::to_string(version) + "LMQH"[level]);
            }
        }
    }
}

// Every length moves the terminator and the padding against the half codeword of M1 and M3.
TEST(QrCode, MicroSymbolsScanAtEveryLength) {
    RandomData random;
    int made = 0;
    // Version 0 leaves the choice to the generator, and 1 to 4 fix M1 to M4.
    for (int version = 0; version <= 4; ++version) {
        for (const int level : {kL, kM, kQ}) {
            for (int length = 1; length <= 35; ++length) {
                for (const std::string& data :
                     {random.Digits(length), random.From("AB 1234", length), random.EveryClass(length)}) {
                    const QrSymbol symbol = MakeQr(data, {.model = kMicro, .level = level, .version = version});
                    // Many combinations do not exist or are too small for the length, so refusals
                    // are skipped. The count keeps the test from passing on skips alone: more than
                    // 400 of the 1575 attempts must give a symbol.
                    if (symbol.status != Status::Ok) continue;
                    EXPECT_EQ(symbol.Scan(), data) << 'M' << version << '-' << level;
                    ++made;
                }
            }
        }
    }
    EXPECT_GT(made, 400);
}

// The last data codeword of M1 and M3 has four bits, which padding leaves 0.
TEST(QrCode, MicroPaddingNeedsNoCorrection) {
    const std::tuple<std::string_view, int, int> kCases[] = {
        {"1", 1, kL}, {"12", 1, kL}, {"123", 1, kL}, {"1234567890", 3, kM}, {"AB12", 3, kL},
    };
    for (const auto& [data, version, level] : kCases) {
        // Uses Read because Scan leaves out the correction mark for sizes 11 and 15, the very ones
        // tested here. In M1, "123" takes 3 count bits, 10 digit bits and a 3-bit terminator, 16
        // of 20 bits, so the last half codeword is nothing but padding.
        const Reading reading = MakeQr(data, {.model = kMicro, .level = level, .version = version}).Read();
        EXPECT_EQ(reading.bytes, data);
        EXPECT_FALSE(reading.corrected) << data;
        EXPECT_EQ(reading.version, 'M' + std::to_string(version));
    }
}

TEST(QrCode, HoldsAsMuchAsTheStandardSaysAndNoMore) {
    // Some cases stand on either side of the steps from version 9 to 10 and from 26 to 27, where
    // the count fields widen. In 1-L, 41 digits take 4 mode bits, 10 count bits and 137 data bits,
    // 151 of 152; a 42nd digit would make 154.
    const struct {
        int model, version, level;
        std::string_view character;
        int count;
    } kCases[] = {
        {kModel2, 1, kL, "7", 41},      {kModel2, 9, kL, "a", 230},
        {kModel2, 10, kH, "A", 174},    {kModel2, 26, kL, "\x88\x9F", 842},
        {kModel2, 27, kQ, "7", 1933},   {kModel2, 40, kL, "7", 7089},
        {kModel2, 40, kL, "a", 2953},   {kModel2, 40, kL, "\x88\x9F", 1817},
        {kModel1, 1, kL, "7", 40},      {kMicro, 1, kL, "7", 5},
        {kMicro, 2, kM, "A", 5},        {kMicro, 3, kL, "a", 9},
        {kMicro, 4, kL, "\x88\x9F", 9}, {kMicro, 4, kQ, "7", 21},
    };
    for (const auto& [model, version, level, character, count] : kCases) {
        SCOPED_TRACE(testing::Message() << "model " << model << ", version " << version << ", " << count);
        const std::string full = Repeated(character, count);
        const QrSymbol symbol = MakeQr(full, {.model = model, .level = level});
        // No version was asked for, so this checks the generator's own choice: data that just fill
        // a version must not end up in a larger one.
        EXPECT_EQ(symbol.VersionNumber(), version);
        EXPECT_EQ(symbol.Scan(), full);
        const QrSettings fixed{.model = model, .level = level, .version = version};
        // The version is fixed here, since otherwise one more character could simply move to a
        // larger symbol.
        EXPECT_EQ(MakeQr(full + std::string(character), fixed).status, Status::TooLong);
    }
}

TEST(QrCode, ScansBackToItsData) {
    // Seventeen groups of a letter and eight digits, then a last letter. With the narrow counts of
    // version 9 they take 17 * (20 + 41) + 20 = 1057 bits, one more than 9-Q holds, so the wider
    // counts come into play.
    const std::string shortSegments = RepeatedToLength("a11111111", 154);
    // With atMark just "@1" is translated, to 0x1D, and other at signs stay: "@@1" becomes an at
    // sign and a separator. An at sign that is the second byte of a double-byte character starts
    // no escape. The GS1 cases need no atMark of their own, as MakeQr turns it on for that model.
    const struct {
        const char* name;
        std::string_view data;
        QrSettings settings;
        // Falls back on the input, so a case names it just where translation changes the bytes.
        std::string_view expected = data;
    } kCases[] = {
        {"the counts widen at version 10", shortSegments, {.level = kQ}},
        {"a negative version is none", "QRCODE", {.version = -3}},
        {"a lead byte at the end", "\x88\x9F\x88\x9F\x88", {}},
        {"Chinese", "\xB0\xA1\xA1\xA1\xE0\xA1\xFA\xFE\xAA\xFE", {.codePage = 936}},
        {"Korean in Micro QR", "\xB0\xA1\xC8\xFE", {.model = kMicro, .codePage = 949}},
        {"Thai in Micro QR", "\xE0\xA1\xE9\xD2 1234567", {.model = kMicro, .codePage = 874}},
        {"escapes left alone", "A@1B", {}},
        {"escapes", "@@1@12@", {.atMark = true}, "@\x1D\0352@"},
        {"escapes in raw bytes", "A@1", {.rawBytes = true, .atMark = true}, "A\x1D"},
        {"an at sign that ends a kanji", "\x81@123", {.atMark = true}},
        {"an at sign that ends a Chinese character", "\xA4@1", {.codePage = 950, .atMark = true}},
        {"a GS1 separator", "10ABC@12112345", {.model = kGs1}, "10ABC\0352112345"},
        {"a GS1 percent sign", "10AB%CD", {.model = kGs1}},
        {"a GS1 kanji that ends in an at sign", "10AB\x83@1", {.model = kGs1}},
    };
    for (const auto& [name, data, settings, expected] : kCases) {
        const QrSymbol symbol = MakeQr(data, settings);
        EXPECT_EQ(symbol.Scan(), expected) << name;
        // The range end counts bytes after translation, so "A@1" ends at 2 and not at 3.
        EXPECT_EQ(symbol.end, std::ssize(expected)) << name;
        EXPECT_EQ(symbol.Read().identifier == "]Q3", settings.model == kGs1) << name;
    }
}

TEST(QrCode, RefusesWhatItCannotMake) {
    // The statuses also fix the order of the checks: 7367 raw bytes are TooLong although version
    // 41 does not exist. In "fits version 9 but not 10", segments of one letter and six digits
    // take 19 * 54 + 20 = 1046 of the 1056 bits of 9-Q, but with wider counts 19 * 64 + 28 = 1244,
    // above the 1232 of 10-Q.
    const struct {
        const char* name;
        std::string data;
        QrSettings settings;
        Status expected;
    } kCases[] = {
        {"nothing", "", {}, Status::BadSeries},
        {"beyond Model 1", "1", {.model = kModel1, .version = 15}, Status::BadSize},
        {"beyond Model 2", "1", {.version = 41}, Status::BadSize},
        {"beyond M4", "1", {.model = kMicro, .version = 5}, Status::BadSize},
        {"a level that M1 lacks", "1", {.model = kMicro, .version = 1}, Status::TooLong},
        {"a level that Micro QR lacks", "1", {.model = kMicro, .level = kH}, Status::TooLong},
        {"a mode that M2 lacks", "a", {.model = kMicro, .version = 2}, Status::TooLong},
        {"fits version 9 but not 10", RepeatedToLength("a111111", 134), {.level = kQ, .version = 10}, Status::TooLong},
        {"too many segments", RepeatedToLength("a1111111111", 4411), {}, Status::BadData},
        {"too many bytes, before the version", Repeated("a", 7367), {.version = 41, .rawBytes = true}, Status::TooLong},
        {"a megabyte of escapes", RepeatedToLength("@1", 1'000'000), {.atMark = true}, Status::TooLong},
    };
    for (const auto& [name, data, settings, expected] : kCases) {
        const QrSymbol symbol = MakeQr(data, settings);
        EXPECT_EQ(symbol.status, expected) << name;
        // The size comes from the shared generator, so a refusal has to reset it and not leave
        // that of an earlier symbol.
        EXPECT_EQ(symbol.size, 0) << name;
    }
}

TEST(QrCode, ASetterThatFailsChangesNothing) {
    const QrSymbol before = MakeQr("10ABC", {.model = kGs1, .level = kQ});
    for (const int model : {0, 5}) EXPECT_EQ(theQRgen.SetModel(model), Status::BadModel);
    for (const int level : {-1, 4}) EXPECT_EQ(theQRgen.SetEccLevel(level), Status::BadEccLevel);
    // An index below 1, an index above its total, a total above 16 and a total of 0.
    for (const auto& [index, total] : {std::pair(0, 2), {3, 2}, {1, 17}, {1, 0}}) {
        EXPECT_EQ(theQRgen.SetStructuredAppend(index, total), Status::BadSeries);
    }
    std::vector<uint8_t> after(before.bytes.size());
    // Calls Encode directly, because MakeQr would set everything anew and so hide a setting that a
    // refused setter had changed.
    EXPECT_EQ(theQRgen.Encode(false, "10ABC", after, 0), Status::Ok);
    EXPECT_EQ(after, before.bytes);
}

}  // namespace
}  // namespace glyphor::test
