// Every composite symbol that is made is read back. Its linear component is judged as the linear and DataBar
// fuzzers judge theirs, by zxing-cpp and zbar; no outside reader decodes the 2D component (of a CC-B or CC-C zxing-cpp
// gives the raw bits at most), so the tests' own component reader, which shares nothing with the encoder but the
// bar patterns, reads it back to the element strings, "@1" for FNC1.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "databar_oracle.h"
#include "linear_oracle.h"
#include "pdf417_options.h"
#include "read_back.h"
#include "seeds.h"
#include "support/composite_reader.h"
#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_encoder.h"
#include "symbology/databar/composite_model.h"

namespace glyphor::fuzz {
namespace {

// The element strings of the 2D component as the component reader gives them back: "@1" for FNC1 but for any at
// the end, and an at sign alone at the end left out. Empty for data that must be refused.
bool ComponentData(std::string_view data, std::string& read) {
    const databar_oracle::Expected expected = databar_oracle::OfElementStrings(data, false);
    if (expected.verdict != databar_oracle::Expected::Made) return false;
    read.clear();
    for (const char c : expected.scanned) read += c == '\x1D' ? "@1" : std::string(1, c);
    while (read.ends_with("@1")) read.resize(read.size() - 2);
    return true;
}

// Whether the linear component is DataBar Expanded in one row, which zxing-cpp reads, unlike Expanded Stacked.
bool IsOverExpanded(int model) {
    return IsCompositeModel(model) && GetCompositeFamily(model) == LinearFamily::DataBar &&
           GetCompositeDataBarType(model) == DataBarModel::Expanded;
}

void Judge(std::string_view input, const CompositeOptions& options, Status status, SymbolSizeWord size,
           ConstSymbolBlock bytes, std::string_view text) {
    const std::string what = "Composite model " + std::to_string(options.model);
    const size_t lineEnd = input.find('\r');
    if (!IsCompositeModel(options.model) || lineEnd == std::string_view::npos) return;
    const std::string_view linear = input.substr(0, lineEnd);
    const std::string_view above = input.substr(lineEnd + (input.substr(lineEnd).starts_with("\r\n") ? 2 : 1));

    std::string expectedAbove;
    const bool aboveIsGood = ComponentData(above, expectedAbove);
    const CompositeSymbolBlock symbol(bytes);
    if (GetCompositeFamily(options.model) == LinearFamily::DataBar) {
        const DataBarOptions dataBar = {GetCompositeDataBarType(options.model), options.segmentsPerRow, true};
        const bool isExpanded = databar_oracle::IsExpanded(dataBar.model);
        const databar_oracle::Expected expected =
            isExpanded ? databar_oracle::OfElementStrings(linear) : databar_oracle::OfGtin(linear, dataBar.model);
        if (expected.verdict == databar_oracle::Expected::Refused || !aboveIsGood) {
            if (status == Status::Ok && size) ReportMismatch(what, input, "(no symbol)", "a symbol");
            return;
        }
        if (status != Status::Ok || !size) return;
        databar_oracle::ReadBack(what, input, dataBar, symbol.Linear().Runs().Bytes(), expected);
    } else {
        const LinearEncoderId id = GetCompositeTraits(options.model).encoder;
        const linear_oracle::Expected expected = linear_oracle::Oracle(linear, id, {});
        if (expected.verdict == linear_oracle::Expected::Refused || !aboveIsGood) {
            if (status == Status::Ok && size) ReportMismatch(what, input, "(no symbol)", "a symbol");
            return;
        }
        if (status != Status::Ok || !size || expected.verdict != linear_oracle::Expected::Made) return;
        if (!text.starts_with(expected.text + "\r\n")) ReportMismatch(what + "'s text", input, expected.text, text);
        if (expected.readable) linear_oracle::ReadBack(what, input, id, symbol.Linear().Runs().Bytes(), expected);
    }

    const test::ComponentReading reading = test::ReadCompositeComponent(symbol.Component());
    const char kind = options.model == kCompositeModelCount ? 'C' : options.model % 2 != 0 ? 'A' : 'B';
    if (reading.kind != kind) ReportMismatch(what + "'s component", input, std::string(1, kind), reading.data);
    if (reading.data != expectedAbove) ReportMismatch(what + "'s component", input, expectedAbove, reading.data);
}

}  // namespace
}  // namespace glyphor::fuzz

using namespace glyphor;
using namespace glyphor::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    struct Case {
        int model;
        std::string data;
        int columns = 0;
    };
    const Case kCases[] = {
        {1, "0112345\r10A"},
        {5, "010123456789012\r\n1727033110AB12"},
        {7, "010123456789012\r10abc@121XYZ"},
        {9, "011234567890123\r11991231"},
        {11, "0104912345123451727033110AB12\r21A"},
        {13, "0191234567890123102000123\r10A@12012"},
        {15, "490123456789\r1727033110AB12"},
        {17, "4912345\r\n10abc"},
        {20, "03600029145\r90" + std::string(60, 'Z')},
        {21, "123456\r10A"},
        {23, "1012\r21A"},
        {24, "10X@SY\r21A"},
        {25, "2001\r" + std::string(200, '7'), 5},
    };
    std::vector<std::string> seeds;
    for (const auto& [model, data, columns] : kCases) {
        SeedInput seed;
        seed.Option(1, 25, model).Option(2, 20, 4).Option(0, 9, 0);
        seed.Option(0, 30, columns).Option(0, 90, 0).Option(0, 128, 0).Option(1, 10, 4);
        if (IsOverExpanded(model)) seed.InRange(0, 3, 0);  // the data as they are
        seeds.push_back(seed.Bytes(data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const CompositeOptions options = {
        .model = Option(input, 1, 25),
        .segmentsPerRow = Option(input, 2, 20),
        .eccSetting = Option(input, 0, 9),
        .layout = LayoutOption(input),
    };
    // Most linear components of DataBar Expanded are element strings that zxing-cpp knows, so that it must find them.
    const std::string data =
        IsOverExpanded(options.model) && input.ConsumeIntegralInRange(0, 3) != 0
            ? databar_oracle::KnownElementStrings(input) + '\r' + input.ConsumeRemainingBytesAsString()
            : input.ConsumeRemainingBytesAsString();

    std::vector<uint8_t> block(16'000, 0xAA);
    SymbolSizeWord size;
    HriText text;
    const Status status = EncodeComposite(data, options, block, size, text);
    if (status != Status::Ok && size) std::abort();

    const CompositeSymbolBlock symbol(block);
    const CompositeLayout layout = GetCompositeLayout(options.model, symbol, 1, 1);
    if (size != SymbolSizeWord{layout.componentHeight, layout.componentWidth}) std::abort();
    if (RowWidth(symbol.Separator().FirstRow()) > layout.linearWidth + 2) std::abort();
    Judge(data, options, status, size, block, text.view());
    return 0;
}
