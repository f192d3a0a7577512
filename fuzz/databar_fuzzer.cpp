// Every DataBar symbol that is made is read back and must hold what the data promise: "01" and the GTIN with its
// check digit, then the element strings with GS for FNC1. zxing-cpp 1.4 reads Omnidirectional, Truncated and
// Expanded, but aborts on the stacked models, of which zbar reads Stacked and Stacked Omnidirectional. No reader here
// reads Limited or Expanded Stacked: the tests judge them with zxing-wasm, and here their rows only have to line up.

#include <zbar.h>  // before zxing-cpp, whose macros would break zbar's C++ classes

#include <ZXing/BarcodeFormat.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bars.h"
#include "options.h"
#include "read_back.h"
#include "seeds.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor::fuzz {
namespace {

using enum DataBarModel;

constexpr const char* kStarts[] = {"", "01", "019123456789012"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "01", the 13 digits, which fewer are filled up to from the front, and their check digit.
std::string Gtin(std::string_view digits) {
    std::string gtin = std::string(13 - digits.size(), '0').append(digits);
    int sum = 0;
    for (size_t i = 0; i < gtin.size(); ++i) sum += (gtin[i] - '0') * (i % 2 == 0 ? 3 : 1);
    return "01" + gtin + char('0' + (10 - sum % 10) % 10);
}

// What a reader must find, or nothing where the symbol must be refused.
struct Expected {
    enum { Refused, Made, Empty, Unknown } verdict = Unknown;
    std::string scanned;
    size_t judged = std::string::npos;  // the bytes up to here are certain
};

Expected OfGtin(std::string_view data, DataBarModel model) {
    if (data.size() < 3) return {Expected::Empty};
    if (!data.starts_with("01") || data.size() > 15) return {Expected::Refused};
    const std::string_view digits = data.substr(2);
    for (const char c : digits) {
        if (!IsDigit(c)) return {Expected::Refused};
    }
    const std::string gtin = Gtin(digits);
    if (model == Limited && gtin[2] > '1') return {Expected::Refused};
    return {Expected::Made, gtin};
}

// The characters that the general-purpose field takes, besides digits and letters.
constexpr std::string_view kPunctuation = " !\"%&'()*+,-./:;<=>?_";

Expected OfElementStrings(std::string_view data) {
    std::string scanned;
    size_t judged = std::string::npos;
    size_t start = 0;
    if (data.starts_with("01")) {
        const std::string_view digits = data.substr(2, 13);
        bool allDigits = true;
        for (const char c : digits) allDigits = allDigits && IsDigit(c);
        if (allDigits) {
            scanned = Gtin(digits);
            start = 2 + digits.size();
        }
    }
    for (size_t i = start; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '@') {
            // The only escape is "@1", which means nothing at the end, and nor does an at sign alone.
            if (i + 1 == data.size()) break;
            if (data[i + 1] != '1') return {Expected::Refused};
            if (i + 2 == data.size()) break;
            scanned += '\x1D';
            ++i;
            // After an FNC1 that stands between digits the field stays in numeric mode. After any other the readers
            // here go on in the mode that they see fit: zxing-cpp and zbar read "1012@1A" as 1012, GS, 2208, and
            // zbar "10AB@11712345" as 10AB, GS, 1CKV. Only what comes before such an FNC1 is judged.
            if (judged == std::string::npos && !(IsDigit(data[i + 1]) && i > 0 && IsDigit(data[i - 1]))) {
                judged = scanned.size() - 1;
            }
        } else if (IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                   kPunctuation.find(c) != std::string_view::npos) {
            scanned += c;
        } else {
            return {Expected::Refused};
        }
    }
    return {Expected::Made, scanned, judged};
}

// zxing-cpp 1.4 gives the element strings of Expanded as they are printed, each identifier in parentheses, and
// finds no symbol whose identifiers it does not know; so parentheses and GS are left out of the comparison. zbar
// garbles Expanded symbols that zxing-wasm reads, even without FNC1, and is no judge here.
void JudgeExpanded(const std::string& what, std::string_view data, const GreyImage& image, const Expected& expected) {
    const auto without = [](std::string_view text, std::string_view characters) {
        std::string kept;
        for (const char c : text) {
            if (characters.find(c) == std::string_view::npos) kept += c;
        }
        return kept;
    };
    const std::string_view certain = std::string_view(expected.scanned).substr(0, expected.judged);
    const Reading reading = ReadWithZXing(image, ZXing::BarcodeFormat::DataBarExpanded);
    if (reading.found) {  // else its identifiers are unknown to zxing-cpp, or they are not identifiers at all
        const std::string printed = without(reading.bytes, "()\x1D"), meant = without(certain, "()\x1D");
        if (certain.size() == expected.scanned.size() ? printed != meant : !printed.starts_with(meant)) {
            ReportMismatch(what, data, meant, reading.bytes);
        }
    }
}

void Judge(std::string_view data, const DataBarOptions& options, Status status, SymbolSizeWord size,
           ConstSymbolBlock bytes) {
    const DataBarModel model = options.model;
    const std::string what = "DataBar model " + std::to_string(int(model));
    if (!IsDataBarModel(model) ||
        (model == ExpandedStacked && (options.segmentsPerRow % 2 != 0 || !InRange(options.segmentsPerRow, 2, 20)))) {
        if (status == Status::Ok) ReportMismatch(what, data, "(no symbol)", "a symbol");
        return;
    }
    const bool isExpanded = model == Expanded || model == ExpandedStacked;
    const Expected expected = isExpanded ? OfElementStrings(data) : OfGtin(data, model);
    switch (expected.verdict) {
        case Expected::Unknown: return;
        case Expected::Refused:
            if (status == Status::Ok) ReportMismatch(what, data, "(no symbol)", "a symbol");
            return;
        case Expected::Empty:
            if (status != Status::Ok || size) ReportMismatch(what, data, "no symbol and status 0", "something else");
            return;
        case Expected::Made: break;
    }
    if (status == Status::TooLong && isExpanded) return;  // the tests count what fits
    if (status != Status::Ok) ReportMismatch(what, data, "a symbol", "status " + std::to_string(int(status)));

    // The symbol rows 8 modules high, the separators 1.
    const int separators = model == Stacked ? 1 : model == StackedOmnidirectional || model == ExpandedStacked ? 3 : 0;
    const RunRows rows(bytes.subspan(4));
    const auto heightOf = [&](int row) { return row % (separators + 1) == 0 ? 8 : 1; };
    GreyImage image((rows.Width() + 2 * kBarQuietZone) * kBarScale,
                    (rows.Height(heightOf) + 2 * kBarQuietZone) * kBarScale);
    rows.Draw(image, kBarQuietZone, kBarQuietZone, heightOf);
    switch (model) {
        case Omnidirectional:
        case Truncated:
            // zxing-cpp 1.4 gives the GTIN without its identifier, and does not know the linkage flag.
            if (!options.linkage) {
                ExpectBytes(what, data, ReadWithZXing(image, ZXing::BarcodeFormat::DataBar),
                            expected.scanned.substr(2));
            }
            break;
        case Expanded: JudgeExpanded(what, data, image, expected); break;
        case Stacked:
        case StackedOmnidirectional:
            ExpectBytes(what + ", read by zbar,", data, ReadWithZbar(image, zbar::ZBAR_DATABAR), expected.scanned);
            break;
        default: break;
    }
}

// Every row spans exactly the width that the symbol is measured to have.
bool RowsLineUp(DataBarModel model, DataBarBlock block) {
    const int width = MeasureDataBar(model, block, 0).width;
    for (const FlippedRow& row : FlipDataBarRuns(2, false, block.Runs(), width)) {
        int modules = 0;
        for (const FlippedRow::Run& run : row.runs) modules += run.width;
        if (modules != width) return false;
    }
    return true;
}

}  // namespace
}  // namespace glyphor::fuzz

using namespace glyphor;
using namespace glyphor::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    struct Case {
        DataBarModel model;
        std::string data;
        int segments = 4;
        bool linkage = false;
    };
    const std::string gtin = "019123456789012";
    const Case kCases[] = {
        {Omnidirectional, "0112345"},
        {Truncated, "010001234567890", 4, true},
        {Stacked, "019999999999999"},
        {StackedOmnidirectional, "010003456789012"},
        {Limited, "011999999999999"},
        {Expanded, gtin + "3103032767"},
        {Expanded, gtin + "3202010000"},
        {Expanded, gtin + "310201234517261231"},
        {Expanded, gtin + "3922123456"},
        {Expanded, gtin + "39329781234"},
        {Expanded, "91A123456A123456A123456A123456A123456A123456A"},
        {Expanded, "91aAAAAAAAAAaAAAAAAAAAaAAAAAAAAA"},
        {Expanded, "1012@1@12012"},
        {Expanded, "10AB@1"},
        {Expanded, "019501234567890392212345@121AAAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {ExpandedStacked, gtin + "31020001231726123110A1", 4},
        {ExpandedStacked, "91" + std::string(26, '1'), 6},
    };
    std::vector<std::string> seeds;
    for (const Case& c : kCases) {
        seeds.push_back(SeedInput()
                            .Option(1, 7, int(c.model))
                            .Option(2, 20, c.segments)
                            .Bool(c.linkage)
                            .Pick(0, std::size(kStarts))
                            .Bytes(c.data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const DataBarOptions options = {DataBarModel(Option(input, 1, 7)), Option(input, 2, 20), input.ConsumeBool()};
    const std::string data = input.PickValueInArray(kStarts) + input.ConsumeRemainingBytesAsString();

    static std::vector<uint8_t> block(kSymbolBlockSize);
    SymbolSizeWord symbolSize;
    HriText text;
    const Status status = EncodeDataBar(data, options, block, symbolSize, text);
    if (status != Status::Ok && symbolSize) std::abort();
    if (!RowsLineUp(options.model, DataBarBlock(block))) std::abort();
    Judge(data, options, status, symbolSize, block);
    return 0;
}
