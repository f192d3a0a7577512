#include <zbar.h>  // before zxing-cpp's headers

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "options.h"
#include "read_back.h"
#include "seeds.h"
#include "support/qr_decoder.h"
#include "symbology/qr/qr_generator.h"
#include "text_units.h"

using namespace glyphor;
using namespace glyphor::fuzz;

namespace {

enum ModelNo { kModel1 = 1, kModel2, kMicro, kGs1 };
constexpr int kCodePages[] = {932, 874, 936, 949, 950, 0, -1};

struct Settings {
    int model = kModel2;
    int level = 1;
    size_t codePage = 0;  // an index into kCodePages
    bool atMark = false;
    bool rawBytes = false;
    int total = 1;
    int version = 0;
};

Settings TakeSettings(FuzzedDataProvider& input) {
    Settings settings;
    settings.model = Option(input, 1, 4);
    settings.level = Option(input, 0, 3);
    settings.codePage = input.ConsumeIntegralInRange<size_t>(0, std::size(kCodePages) - 1);
    settings.atMark = input.ConsumeBool();
    settings.rawBytes = input.ConsumeBool();
    settings.total = input.ConsumeBool() ? Option(input, 2, 16) : 1;
    settings.version = input.ConsumeBool() ? Option(input, 1, 40) : 0;
    return settings;
}

std::string Seed(const Settings& settings, std::string_view data) {
    SeedInput seed;
    seed.Option(1, 4, settings.model).Option(0, 3, settings.level).Pick(settings.codePage, std::size(kCodePages));
    seed.Bool(settings.atMark).Bool(settings.rawBytes).Bool(settings.total > 1);
    if (settings.total > 1) seed.Option(2, 16, settings.total);
    seed.Bool(settings.version > 0);
    if (settings.version > 0) seed.Option(1, 40, settings.version);
    return seed.Bytes(data);
}

// The cases of the tests' tables.
std::vector<std::string> Seeds() {
    const Settings plain, micro{.model = kMicro}, model1{.model = kModel1};
    const Settings thai{.codePage = 1}, chinese{.codePage = 2}, korean{.codePage = 3}, taiwanese{.codePage = 4};
    const std::pair<Settings, std::string_view> kCases[] = {
        {plain, "QRCODE"},
        {{.level = 2}, "a11111111a11111111a11111111a11111111a11111111a11111111"},
        {plain, "\x88\x9F\x88\x9F\x88"},
        {chinese, "\xB0\xA1\xA1\xA1\xE0\xA1\xFA\xFE\xAA\xFE"},
        {{.model = kMicro, .codePage = 3}, "\xB0\xA1\xC8\xFE"},
        {{.model = kMicro, .codePage = 1}, "\xE0\xA1\xE9\xD2 1234567"},
        {{.atMark = true}, "@@1@12@"},
        {{.atMark = true, .rawBytes = true}, "A@1"},
        {{.model = kGs1, .atMark = true}, "10ABC@12112345"},
        {{.model = kGs1, .atMark = true}, "10AB%CD"},
        {{.model = kGs1, .atMark = true}, "010491234512345910AB12@117270331"},
        {micro, "12345"},
        {{.model = kMicro, .level = 1}, "ABC"},
        {{.model = kMicro, .version = 4}, "\x88\x9F\x88\x9F"},
        {model1, "0123456789012345678901234567890123456789"},
        {{.rawBytes = true, .total = 3}, "0123456789"},
        {{.atMark = true, .rawBytes = true, .total = 2}, "A@1B"},
        {{.total = 2}, "abcde000000000000"},
        {{.model = kMicro, .total = 2}, "abcde000000000000"},
        {{.model = kModel1, .total = 2}, "a\x88\x9Fz"},
        {{.model = kMicro, .codePage = 1, .total = 2}, "\xE0\xA1"},
        {{.model = kGs1, .atMark = true, .total = 2}, "10AB%CD@121XY%Z0"},
        {{.atMark = true, .total = 2}, "a@1cdef"},
        {plain, "aA1B2C3D4E5F6"},
        {korean, "\xAB\xB0"},
        {chinese, "\x81\x40\xE0\xA1"},
        {taiwanese, "\xA4\x40\xA4\x41"},
        {thai, "\xC3\xD2\xA4\xD2\x31\x32\x33\xBA\xD2\xB7"},
        {thai, "\xC3\xCB\xD1\xCA ABCD"},
        {thai, "\xC3\xD2\xA4\xD2\n\xC3\xD2\xA4\xD2"},
        {{.codePage = 1, .total = 2}, "\xCA\xCD\xA7\xCA\xCD\xA7 abc 123 \xCA\xCD\xA7"},
        {thai, "\x93\xCA\xC7\xD1\xCA\xB4\xD5\x94"},
        {thai, "\x85\xE4\xB7\xC2"},
        {thai, "\xE4\xB7\xC2 \x96 \xE4\xB7\xC2"},
        {thai, "\x93OK\x94"},
        {{.model = kMicro, .level = 0, .version = 1}, "123"},
        {{.model = kMicro, .level = 1, .version = 3}, "1234567890"},
        {{.model = kMicro, .level = 0, .version = 3}, "AB12"},
        {{.atMark = true}, "\x81@123"},
        {{.codePage = 4, .atMark = true}, "\xA4@1"},
        {{.model = kGs1, .atMark = true}, "10AB\x83@1"},
    };
    std::vector<std::string> seeds;
    for (const auto& [settings, data] : kCases) seeds.push_back(Seed(settings, data));
    return seeds;
}

// What the symbol's reader gives. zxing-cpp knows Model 2, GS1 QR and Micro QR; the Korean, Traditional Chinese and
// Thai modes only the project's own reader knows. Nobody here reads Model 1, which the tests judge.
Reading ReadQr(const PackedModuleMatrix& matrix, bool ownModes) {
    const GreyImage image = DrawMatrix(matrix, 2, 1);
    const bool micro = matrix.rows < 21;
    Reading reading =
        ReadWithZXing(image, micro ? ZXing::BarcodeFormat::MicroQRCode : ZXing::BarcodeFormat::QRCode, true);
    if (reading.found || !ownModes) return reading;
    try {
        return {.found = true, .bytes = test::DecodeQr(matrix).bytes};
    } catch (const std::exception& error) {
        return {.found = true, .bytes = std::string("(") + error.what() + ")"};
    }
}

// zxing-cpp 1.4 reports no corrections, so a Micro QR symbol is read again with as many errors as its check
// codewords correct, one in each of its first codewords: one that needed a correction already then fails. M1 and M3
// end in a codeword of four bits, which zxing-cpp takes for the low half of a byte, so there the data must end
// before it. `dataBits` is how far the data reach, or -1 if that is not known.
bool NeedsNoCorrection(const PackedModuleMatrix& matrix, int level, int dataBits) {
    const int side = matrix.rows, version = (side - 9) / 2;
    constexpr int kCheckCodewords[4][3] = {{2}, {5, 6}, {6, 8}, {8, 10, 14}};
    constexpr int kDataCodewords[4][3] = {{3}, {5, 4}, {11, 9}, {16, 14, 10}};
    const int errors = kCheckCodewords[version - 1][level] / 2;
    if (version % 2 == 1 && (dataBits < 0 || dataBits > 8 * (kDataCodewords[version - 1][level] - 1))) return true;

    // From the lower right corner the codewords go up the two right-hand columns, then down the next two.
    std::vector<uint8_t> bytes(matrix.bytes.begin(), matrix.bytes.begin() + matrix.ByteCount());
    for (int codeword = 0; codeword < errors; ++codeword) {
        const bool up = 4 * codeword <= side - 2;
        const int row = up ? side - 1 - 4 * codeword : 4 * codeword - side + 2, column = up ? side - 1 : side - 3;
        bytes[row * PackedModuleMatrix::RowBytes(side) + column / 8] ^= 1 << column % 8;
    }
    const GreyImage image = DrawMatrix({bytes, side, side}, 2, 1);
    return ReadWithZXing(image, ZXing::BarcodeFormat::MicroQRCode, true).found;
}

// How far the data of a piece reach in a Micro QR symbol, where one mode serves it: digits, capitals or raw bytes.
int MicroDataBits(std::string_view piece, int side, bool rawBytes) {
    const int version = (side - 9) / 2, indicator = version - 1, count = version + 1;
    const int length = int(piece.size());
    if (rawBytes) return version < 3 ? -1 : indicator + count + 8 * length;
    const auto all = [&](std::string_view set) { return piece.find_first_not_of(set) == std::string_view::npos; };
    if (all("0123456789")) return indicator + count + 1 + 10 * (length / 3) + (length % 3 == 2 ? 7 : 4 * (length % 3));
    if (version > 1 && all("ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:")) {
        return indicator + count + 11 * (length / 2) + 6 * (length % 2);
    }
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    WriteSeeds(*argc, *argv, Seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static std::vector<uint8_t> block(PackedModuleMatrix::ByteCount(177, 177));
    FuzzedDataProvider input(bytes, size);
    const Settings settings = TakeSettings(input);
    const std::string data = input.ConsumeRemainingBytesAsString();
    if (data.empty()) return 0;

    CQRgen& generator = theQRgen;
    const int codePage = kCodePages[settings.codePage];
    generator.CodePage = codePage;
    generator.AtMark = settings.atMark;
    if (generator.SetStructuredAppend(1, settings.total) != Status::Ok) return 0;
    if (generator.SetEccLevel(settings.level) != Status::Ok) return 0;
    if (generator.SetModel(settings.model) != Status::Ok) return 0;

    // With "@1" read as FNC1, except in a series of raw bytes; these are shared out evenly as they stand. Raw bytes
    // have no double-byte characters, and in text an "@" that ends one is part of it.
    const bool series = settings.total > 1, micro = settings.model == kMicro;
    const bool fnc1 = settings.atMark && !(settings.rawBytes && series);
    const int characterSet = settings.rawBytes ? kBytesOnly : codePage;
    const std::string meant = MeaningOf(SplitIntoUnits(data, characterSet, fnc1 ? Escapes::Fnc1 : Escapes::None, true));
    // Positions in a series count the bytes that the data stand for; no double-byte character of a text is cut, but
    // for a Shift JIS pair among Thai text.
    const std::vector<TextUnit> characters = SplitIntoUnits(meant, characterSet, Escapes::None, codePage == 874);
    const bool hasPair =
        std::ranges::any_of(characters, [](const TextUnit& unit) { return unit.end - unit.start == 2; });
    const bool ownModes = !settings.rawBytes && (codePage == 874 || codePage == 949 || codePage == 950);

    uint8_t parity = 0;
    for (const char byte : meant) parity ^= byte;
    int end = 0;
    for (int index = 1; index <= settings.total; ++index) {
        generator.SetStructuredAppend(index, settings.total);
        const std::string what = "QR Code model " + std::to_string(settings.model) + ", level " +
                                 std::to_string(settings.level) + ", code page " + std::to_string(codePage) +
                                 ", symbol " + std::to_string(index) + " of " + std::to_string(settings.total);

        // A symbol must come out at the size that was measured, and need no byte more.
        const Status measured = generator.Encode(settings.rawBytes, data, {}, settings.version);
        const int side = generator.SymbolSize;
        if ((measured == Status::Ok) != (side > 0)) std::abort();
        const Status status = generator.Encode(settings.rawBytes, data, block, settings.version);
        if (status != measured || generator.SymbolSize != side) std::abort();

        // Thai text refuses only a Shift JIS pair beside it, and a little data fits every model.
        const bool small = !micro && !series && settings.version == 0 && data.size() <= 60;
        const bool thaiRefusal = status == Status::BadCombination && codePage == 874 && hasPair;
        if (!thaiRefusal && (status == Status::BadCombination || (status != Status::Ok && small))) {
            ReportMismatch(what, data, meant, "(status " + std::to_string(int(status)) + ")");
        }
        if (status != Status::Ok) return 0;

        // A version asked for is never enlarged.
        const int sideAskedFor = micro ? 2 * settings.version + 9 : 4 * settings.version + 17;
        if (settings.version > 0 && side != sideAskedFor) {
            ReportMismatch(what + ": its size", data, std::to_string(sideAskedFor), std::to_string(side));
        }

        // Raw bytes are shared out evenly, the first symbols taking one more.
        const int length = int(meant.size()), share = length / settings.total, more = length % settings.total;
        const int expectedEnd = settings.rawBytes         ? index * share + std::min(index, more)
                                : index == settings.total ? length
                                                          : generator.RangeEnd;
        if (generator.RangeStart != end || generator.RangeEnd != expectedEnd || generator.RangeEnd <= end) {
            ReportMismatch(what + ": its piece", data, std::to_string(end) + " to " + std::to_string(expectedEnd),
                           std::to_string(generator.RangeStart) + " to " + std::to_string(generator.RangeEnd));
        }
        end = generator.RangeEnd;
        const std::optional piece = MeaningOf(characters, generator.RangeStart, generator.RangeEnd);
        if (!piece) ReportMismatch(what + " cuts a character", data, meant, meant.substr(generator.RangeStart));
        if (settings.model == kModel1) continue;

        const PackedModuleMatrix matrix{block, side, side};
        const Reading reading = ReadQr(matrix, ownModes);
        ExpectBytes(what, data, reading, *piece);
        if (reading.symbologyIdentifier.empty()) continue;  // the project's own reader
        if (micro && !NeedsNoCorrection(matrix, settings.level, MicroDataBits(*piece, side, settings.rawBytes))) {
            ReportMismatch(what + " needs a correction", data, *piece, reading.bytes);
        }

        // zbar is a second opinion on Model 2, but reads neither Micro QR, nor series, nor Simplified Chinese.
        if (!micro && !series && (codePage != 936 || settings.rawBytes)) {
            ExpectBytes(what + " (zbar)", data, ReadWithZbar(DrawMatrix(matrix, 2, 4), zbar::ZBAR_QRCODE), *piece);
        }

        // Only the first symbol of a GS1 series is marked as GS1, and the symbols of a Micro QR series stand alone.
        const bool header = series && !micro;
        const std::string expected = std::string(settings.model == kGs1 && index == 1 ? "]Q3" : "]Q1") + " " +
                                     "LMQH"[settings.level] + " " + std::to_string(header ? index - 1 : -1) + "/" +
                                     std::to_string(header ? settings.total : -1) + " " +
                                     (header ? std::to_string(parity) : "");
        const std::string found = reading.symbologyIdentifier + " " + reading.ecLevel + " " +
                                  std::to_string(reading.sequenceIndex) + "/" + std::to_string(reading.sequenceSize) +
                                  " " + reading.sequenceId;
        if (found != expected) ReportMismatch(what + ": its header", data, expected, found);
    }
    return 0;
}
