// Every DataBar symbol that is made is read back and must hold what the data promise: "01" and the GTIN with its
// check digit, then the element strings with GS for FNC1. zxing-cpp 1.4 reads Omnidirectional, Truncated and
// Expanded, but aborts on the stacked models, of which zbar reads Stacked and Stacked Omnidirectional. No reader here
// reads Limited or Expanded Stacked: the tests judge them with zxing-wasm, and here their rows only have to line up.

#include <zbar.h>  // before zxing-cpp, whose macros would break zbar's C++ classes

#include <ZXing/BarcodeFormat.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bars.h"
#include "databar_oracle.h"
#include "options.h"
#include "read_back.h"
#include "seeds.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor::fuzz {
namespace {

using namespace databar_oracle;

constexpr const char* kStarts[] = {"", "01", "019123456789012"};

void Judge(std::string_view data, const DataBarOptions& options, Status status, SymbolSizeWord size,
           ConstSymbolBlock bytes) {
    const DataBarModel model = options.model;
    const std::string what = "DataBar model " + std::to_string(int(model));
    if (!IsDataBarModel(model) ||
        (model == ExpandedStacked && (options.segmentsPerRow % 2 != 0 || !InRange(options.segmentsPerRow, 2, 20)))) {
        if (status == Status::Ok) ReportMismatch(what, data, "(no symbol)", "a symbol");
        return;
    }
    const bool isExpanded = IsExpanded(model);
    Expected expected = isExpanded ? OfElementStrings(data) : OfGtin(data, model);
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
    if (isExpanded) {
        // With its check character a symbol holds 22 characters at most.
        bool lastDigitAlone = false;
        const int words = ExpandedDataWords(data, model, options.segmentsPerRow, &lastDigitAlone);
        // zxing-cpp 1.4 now and then misreads a last digit that has no other to pair with, as 505 for 6, where
        // zxing-wasm reads it.
        if (lastDigitAlone) expected.judged = std::min(expected.judged, expected.scanned.size() - 1);
        if (words < 0 && status == Status::TooLong) return;
        if (words > 21) {
            if (status != Status::TooLong) ReportMismatch(what, data, "too long for a symbol", "status 0");
            return;
        }
        if (status != Status::Ok) {
            ReportMismatch(what, data, std::to_string(words) + " data characters",
                           "status " + std::to_string(int(status)));
        }
        // Of a symbol of one row: 4 elements of guards, and 21 for two characters and their finder pattern.
        const int characters = (size.low - 4) * 2 / 21;
        if (model == Expanded && words >= 0 && characters != words + 1) {
            ReportMismatch(what, data, std::to_string(words + 1) + " characters", std::to_string(characters));
        }
    }
    if (status != Status::Ok) ReportMismatch(what, data, "a symbol", "status " + std::to_string(int(status)));

    ReadBack(what, data, options, bytes.subspan(DataBarBlock::kHeaderSize), expected);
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
        {ExpandedStacked, gtin + "31020001231726123110A1", 4},
        {ExpandedStacked, "91" + std::string(26, '1'), 6},
    };
    std::vector<std::string> seeds;
    for (const Case& c : kCases) {
        SeedInput seed;
        seed.Option(1, 7, int(c.model)).Option(2, 20, c.segments).Bool(c.linkage);
        if (IsExpanded(c.model)) seed.InRange(0, 3, 0);  // the data as they are
        seeds.push_back(seed.Pick(0, std::size(kStarts)).Bytes(c.data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const DataBarOptions options = {DataBarModel(Option(input, 1, 7)), Option(input, 2, 20), input.ConsumeBool()};
    // Most Expanded data are element strings that zxing-cpp knows, so that it must find their symbols of one row.
    const std::string data = IsExpanded(options.model) && input.ConsumeIntegralInRange(0, 3) != 0
                                 ? KnownElementStrings(input)
                                 : input.PickValueInArray(kStarts) + input.ConsumeRemainingBytesAsString();

    static std::vector<uint8_t> block(kSymbolBlockSize);
    SymbolSizeWord symbolSize;
    HriText text;
    const Status status = EncodeDataBar(data, options, block, symbolSize, text);
    if (status != Status::Ok && symbolSize) std::abort();
    if (!RowsLineUp(options.model, DataBarBlock(block))) std::abort();
    Judge(data, options, status, symbolSize, block);
    return 0;
}
