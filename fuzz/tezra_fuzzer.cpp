/*
 * Encodes fuzzed data as one Tezra symbol or a series, reads the symbols back with the tests'
 * reader and compares them with the meaning that text_units.h works out on its own. The options
 * come off the end of the input and the rest is the data; Seed builds such inputs from known
 * cases. The generator is shared between runs, so each run sets its options anew before encoding.
 * A refused option or an acceptable failure ends the run quietly, while a difference is reported.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"
#include "read_back.h"
#include "seeds.h"
#include "support/repeated.h"
#include "support/tezra_reader.h"
#include "symbology/tezra/tezra_generator.h"
#include "text_units.h"

using namespace glyphor;
using namespace glyphor::fuzz;

namespace {

// Settings and the seeds hold an index into this table, so 4 there means code page 950. Reordering
// the entries changes what the seeds test.
constexpr int kCodePages[] = {0, 932, 936, 949, 950};
constexpr CTezragen::Method kMethods[] = {CTezragen::Method::Text, CTezragen::Method::Compress};

// The defaults are the plain case of the seeds: code page 932, one symbol, and version 0, which
// asks for no particular version.
struct Settings {
    int model = 1;
    int level = 0;
    size_t codePage = 1;  // an index into kCodePages
    bool atMark = false;
    bool drawnWhole = false;
    size_t method = 0;  // an index into kMethods
    int version = 0;
    int total = 1;
};

// Seed must mirror this function in order, ranges and conditions, or its bytes decode to other
// settings. The version and the total each follow a flag and are consumed only when that flag is
// true.
Settings TakeSettings(FuzzedDataProvider& input) {
    Settings settings;
    settings.model = Option(input, 1, 4);
    settings.level = Option(input, 0, 4);
    settings.codePage = input.ConsumeIntegralInRange<size_t>(0, std::size(kCodePages) - 1);
    settings.atMark = input.ConsumeBool();
    settings.drawnWhole = input.ConsumeBool();
    settings.method = input.ConsumeIntegralInRange<size_t>(0, std::size(kMethods) - 1);
    settings.version = input.ConsumeBool() ? Option(input, 1, 61) : 0;
    settings.total = input.ConsumeBool() ? Option(input, 2, 16) : 1;
    return settings;
}

// The plain settings take ten bytes: two for each Option, one for each Pick and Bool. With "ABC"
// the input is thus 13 bytes long, the data first. A version or a series adds two bytes each.
std::string Seed(const Settings& settings, std::string_view data) {
    SeedInput seed;
    seed.Option(1, 4, settings.model).Option(0, 4, settings.level).Pick(settings.codePage, std::size(kCodePages));
    seed.Bool(settings.atMark).Bool(settings.drawnWhole).Pick(settings.method, std::size(kMethods));
    seed.Bool(settings.version > 0);
    if (settings.version > 0) seed.Option(1, 61, settings.version);
    seed.Bool(settings.total > 1);
    if (settings.total > 1) seed.Option(2, 16, settings.total);
    return seed.Bytes(data);
}

// The cases of the tests' tables.
std::vector<std::string> Seeds() {
    std::string varied;
    // These are 40 different characters, from 0x21 to 0x48.
    for (char c = '!'; c <= 'H'; ++c) varied += c;
    const std::string nearAVersionsEdge = std::string(12, 1) + "AAA1AAA111a\1\1a" + std::string(11, 1);
    const Settings plain, escapes{.atMark = true};
    // An octal escape ends after three digits, so \03606 is one control byte followed by the text
    // 06; a hexadecimal escape would take in the digits as well.
    const std::pair<Settings, std::string> kCases[] = {
        {plain, "ABC"},
        {plain, "aBc"},
        {plain, "12345abc"},
        {plain, "Hello World 123"},
        {plain, "https://www.ab"},
        {plain, "[)>\03606\035ABC"},
        {plain, "ABC\r\nDEF"},
        {plain, "abc\r\ndef"},
        {plain, "Gr\374\337e aus K\366ln, liebe Kundinnen und Kunden"},
        {plain, "\x88\x9F\x88\x9F"},
        {escapes, "@1"},
        {{.model = 3, .atMark = true}, "0104912345123459@110ABC123@121xyz"},
        {{.model = 4}, "1"},
        {{.model = 2, .version = 9}, "1"},
        {{.model = 3, .level = 4, .total = 2}, "111aa11aA11aa1111111A1111"},
        {{.method = 1}, "ABC"},
        {escapes, "@a@@@1@"},
        {escapes, "@http://a@\r\n"},
        {escapes, "\x81@a"},
        {{.codePage = 4, .atMark = true}, "\xA4@1"},
        {escapes, "@\x81@1"},
        {{.codePage = 4, .atMark = true}, "@\xA4@B"},
        {{.codePage = 4, .atMark = true}, "@\xA4\xA4\xA4\xA4@1"},
        {escapes, "@\x01@@@@@@@"},
        {{.total = 3}, "ABCDEFGH"},
        {{.total = 2}, std::string(200, '1') + std::string(60, 1)},
        {{.total = 4}, test::Repeated("\x88\x9F", 45)},
        {{.atMark = true, .total = 2}, std::string(24, 'A') + "@1" + std::string(21, 'A')},
        {{.codePage = 4, .atMark = true, .total = 2}, "ab\xA4@1c"},
        {{.model = 3, .total = 2}, nearAVersionsEdge},
        {{.model = 3, .drawnWhole = true, .total = 2}, nearAVersionsEdge},
        {{.method = 1, .total = 2}, std::string(300, 'A') + varied},
        {{.method = 1, .total = 3}, test::Repeated("\x88\x9F", 5)},
        {{.method = 1, .total = 3}, std::string(100, 'A') + varied},
        {{.total = 2}, "123456789"},
        {{.total = 3}, "12"},
        {{.version = 1}, "QRCODE"},
        {{.model = 2, .atMark = true, .total = 3}, "@@@\xD7@"},
        {{.total = 2}, "\x88@@"},
    };
    std::vector<std::string> seeds;
    for (const auto& [settings, data] : kCases) seeds.push_back(Seed(settings, data));
    return seeds;
}

// Puts the header into one string, so that one comparison covers it and a report can show both
// sides. Version 9 of model 2 at level 0, alone, gives "R9-L 1/1". The clamp keeps the index
// within the five letters whatever level was read.
std::string Describe(const test::TezraReading& reading) {
    return std::string(reading.rectangular ? "R" : "") + std::to_string(reading.version) + "-" +
           "LMQHS"[std::clamp(reading.level, 0, 4)] + (reading.gs1 ? " GS1" : "") + " " +
           std::to_string(reading.seriesIndex) + "/" + std::to_string(reading.seriesTotal);
}

}  // namespace

// libFuzzer calls this before it loads the corpus, so the seeds already count in the same run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    WriteSeeds(*argc, *argv, Seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    // Reused between inputs, so it can still hold an earlier symbol; it is read only after an
    // encoding has returned Ok.
    static std::vector<uint8_t> block(kSymbolBlockSize);
    FuzzedDataProvider input(bytes, count);
    const Settings settings = TakeSettings(input);
    const std::string data = input.ConsumeRemainingBytesAsString();
    // The check of the pieces below wants each symbol to advance through the data, which empty
    // data cannot do.
    if (data.empty()) return 0;

    CTezragen& generator = theTezragen;
    if (generator.SetModel(settings.model) != Status::Ok) return 0;
    if (generator.SetEccLevel(settings.level) != Status::Ok) return 0;
    if (generator.SetStructuredAppend(1, settings.total) != Status::Ok) return 0;
    const int codePage = kCodePages[settings.codePage];
    const CTezragen::Method method = kMethods[settings.method];
    generator.CodePage = codePage;
    generator.AtMark = settings.atMark;
    generator.DrawnWhole = settings.drawnWhole;

    // Compression turns the escapes off. A series may cut a double-byte character, but not an escape.
    const bool escapes = settings.atMark && method == CTezragen::Method::Text;
    // With code page 950, "ab\xA4@1c" has five units: the "@" is the second byte of a pair, so no
    // FNC1 follows from it.
    const std::vector<TextUnit> units = SplitIntoUnits(data, codePage, escapes ? Escapes::Every : Escapes::None, true);
    const std::string meant = MeaningOf(units);
    // The rest of a pair that an escape begins is not counted. With code page 950, "@\xA4@B" gives
    // three units but two characters.
    const auto characters = std::ranges::count_if(units, &TextUnit::character);
    const std::string what = "Tezra model " + std::to_string(settings.model) + ", level " +
                             std::to_string(settings.level) + ", code page " + std::to_string(codePage) +
                             (method == CTezragen::Method::Compress ? ", compressed" : "") + ", " +
                             std::to_string(settings.total) + " symbols";

    // However the symbols of a series are made, their pieces must meet and cover the data, and read as their part.
    std::vector<test::TezraReading> readings;
    // Where the previous piece stopped, and so where the next must start.
    int end = 0;
    for (int index = 1; index <= settings.total; ++index) {
        generator.SetStructuredAppend(index, settings.total);
        // With DrawnWhole the flag is cleared for the first symbol alone, and what the generator
        // leaves in it carries over to the others. Otherwise each symbol starts with it cleared.
        if (index == 1 || !generator.DrawnWhole) generator.SplitDone = false;
        // Each call gets the whole data, not a piece; the generator reports the part it took in
        // RangeStart and RangeEnd.
        const Status status = generator.Encode(method, data, block, settings.version);
        // Rows must be positive exactly when the encoding succeeded, so that a failure cannot pass
        // for a symbol.
        if ((status == Status::Ok) != (generator.Rows > 0)) std::abort();

        // A little data fits any model and level, and each symbol of a series can hold a character of them.
        const bool small = settings.version == 0 && data.size() <= 40 && characters >= settings.total;
        // Beyond those limits a failure is a valid answer: "12" in three symbols has too few
        // characters to go round.
        if (status != Status::Ok && small) {
            ReportMismatch(what + ", symbol " + std::to_string(index), data, meant,
                           "(status " + std::to_string(int(status)) + ")");
        }
        if (status != Status::Ok) return 0;

        const std::string symbol = what + ", symbol " + std::to_string(index);
        // RangeEnd is exclusive. If the first of two symbols takes 0 to 5 of "123456789", the
        // second must take 5 to 9.
        if (generator.RangeStart != end || generator.RangeEnd <= end ||
            (index == settings.total && generator.RangeEnd != std::ssize(data))) {
            ReportMismatch(symbol + ": its piece", data, "from " + std::to_string(end),
                           std::to_string(generator.RangeStart) + " to " + std::to_string(generator.RangeEnd));
        }
        end = generator.RangeEnd;
        const std::optional piece = MeaningOf(units, generator.RangeStart, generator.RangeEnd);
        // ReportMismatch must not return here, since the lines below dereference the piece.
        if (!piece) ReportMismatch(symbol + " cuts an escape", data, meant, data.substr(generator.RangeStart));

        // The reference holds only until the next emplace_back, so it must not outlive this round.
        // The readings stay in series order for JoinTezra.
        const test::TezraReading& reading =
            readings.emplace_back(test::ReadTezra({block, generator.Rows, generator.Cols}));
        if (!reading.error.empty()) ReportMismatch(symbol, data, *piece, "(" + reading.error + ")");
        if (reading.data != *piece) ReportMismatch(symbol, data, *piece, reading.data);

        // Only the first symbol of a GS1 series carries the GS1 header. A version asked for is never enlarged.
        const test::TezraReading expected{.version = settings.version > 0 ? settings.version : generator.VersionNumber,
                                          .rectangular = settings.model % 2 == 0,
                                          .level = settings.level,
                                          .gs1 = settings.model >= 3 && index == 1,
                                          .seriesIndex = index,
                                          .seriesTotal = settings.total};
        if (Describe(reading) != Describe(expected)) {
            ReportMismatch(symbol + ": its header", data, Describe(expected), Describe(reading));
        }
    }
    // The reader checks the series' parity as it joins the pieces.
    const std::string joined = test::JoinTezra(readings);
    if (joined != meant) ReportMismatch(what, data, meant, joined);
    return 0;
}
