// Every linear symbol that is made is read back, by zxing-cpp and by zbar as a second opinion, and must give what
// the data and the options promise: the check characters added, the escapes of the code sets applied, and for
// EAN-128 the identifiers shown in parentheses. STF, MSI, Code 11, Plessey and Anker have no outside reader; their
// tests work their elements out by hand, and here they only have to be well formed.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bars.h"
#include "linear_oracle.h"
#include "options.h"
#include "read_back.h"
#include "seeds.h"

namespace glyphor::fuzz {
namespace {

using namespace linear_oracle;

constexpr Id kIds[] = {
    Id::Ean13,     Id::Ean8,       Id::Ean13AddOn, Id::Ean8AddOn,     Id::UpcA,        Id::UpcE,          Id::UpcAAddOn,
    Id::UpcEAddOn, Id::Nw7,        Id::Itf,        Id::ItfBearerBars, Id::StfNormal,   Id::StfShort,      Id::Code39,
    Id::Code93,    Id::Code128A,   Id::Code128B,   Id::Code128C,      Id::Code128Auto, Id::Ean128A,       Id::Ean128B,
    Id::Ean128C,   Id::Ean128Auto, Id::Msi,        Id::Code11,        Id::PlesseyDual, Id::PlesseySingle, Id::Anker,
    Id(0x100),  // no symbology
};

void Judge(std::string_view input, Id id, const LinearOptions& options, Status status, ConstSymbolBlock elements,
           std::string_view text) {
    Expected expected = Oracle(input, id, options);
    const std::string what = "Linear symbol " + std::to_string(int(id));
    if (expected.verdict == Expected::Unknown) return;
    if (expected.verdict == Expected::Refused) {
        if (status == Status::Ok) ReportMismatch(what, input, "(no symbol)", "a symbol");
        return;
    }
    if (status != Status::Ok) ReportMismatch(what, input, "a symbol", "status " + std::to_string(int(status)));
    if (text != expected.text) ReportMismatch(what + "'s text", input, expected.text, text);
    if (expected.format == BarcodeFormat::None || !expected.readable) return;

    ReadBack(what, input, id, elements, expected);
}

// Bars and spaces take turns from a bar to a bar, none without width, and a 0 follows.
bool IsWellFormed(ConstSymbolBlock block, int count) {
    for (int i = 0; i < count; ++i) {
        if (IsBar(block[i]) != (i % 2 == 0) || !InRange(ModulesOf(block[i]), 1, 10)) return false;
    }
    return count % 2 == 1 && block[count] == kEndOfElements;
}

}  // namespace
}  // namespace glyphor::fuzz

using namespace glyphor;
using namespace glyphor::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    struct Case {
        Id id;
        std::string data;
        int checkDigits = 0, characterGap = 1, linkage = 0;
    };
    const Case kCases[] = {
        {Id::Ean13, "590123412345"},
        {Id::Ean13, "123"},
        {Id::Ean13AddOn, "590123412345123"},
        {Id::Ean13AddOn, "5901234123451"},
        {Id::Ean8AddOn, "9638507"},
        {Id::UpcA, "03600029145"},
        {Id::UpcE, "123456"},
        {Id::UpcEAddOn, "12345612"},
        {Id::Nw7, "1234"},
        {Id::Nw7, "b1234"},
        {Id::Nw7, "567890-$:/.+c"},
        {Id::Nw7, "A1234D", 1},
        {Id::Nw7, "C", 0, 2},
        {Id::Itf, "12345"},
        {Id::Itf, "1234", 1},
        {Id::ItfBearerBars, "1540014128876", 1},
        {Id::Code39, "code-39", 1},
        {Id::Code39, "*AB*"},
        {Id::Code39, "*", 0, 10},
        {Id::Code93, "A@+B@$I@%F@/A@"},
        {Id::Code128Auto, "1234AB"},
        {Id::Code128Auto, "A123456"},
        {Id::Code128C, "1A111111"},
        {Id::Code128A, "AaB"},
        {Id::Code128B, "a@Sii"},
        {Id::Code128C, "12@@34"},
        {Id::Code128C, "12@2@C@3"},
        {Id::Code128C, "12@4A"},
        {Id::Code128Auto, "@4@4123456"},
        {Id::Ean128C, "0112345678901231"},
        {Id::Ean128Auto, "10ABC@11712345"},
        {Id::Ean128A, "402123456789012345678172612312012"},
        {Id::Ean128B, "551210"},
        {Id::Ean128C, "1012@@34", 0, 1, 1},
        {Id::Ean128C, "10X@SY", 0, 1, 2},
        {Id::StfNormal, "1", 1},
        {Id::Msi, "1234", 2},
        {Id::Code11, "123-45", 1},
        {Id::PlesseyDual, "8"},
        {Id::Anker, "0123456789ABCDEF"},
    };
    std::vector<std::string> seeds;
    for (const Case& c : kCases) {
        const auto index = size_t(std::find(std::begin(kIds), std::end(kIds), c.id) - std::begin(kIds));
        seeds.push_back(SeedInput()
                            .Pick(index, std::size(kIds))
                            .Option(-1, 3, c.checkDigits)
                            .Option(-1, 11, c.characterGap)
                            .InRange(0, 2, c.linkage)
                            .InRange(0, 7, 0)
                            .Bytes(c.data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const Id id = kIds[input.ConsumeIntegralInRange<size_t>(0, std::size(kIds) - 1)];
    const LinearOptions options = {Option(input, -1, 3), Option(input, -1, 11),
                                   Ean128Linkage(input.ConsumeIntegralInRange(0, 2))};
    // Now and then a block too short for the symbol, which must then be refused whole.
    const bool roomy = input.ConsumeIntegralInRange(0, 7) != 7;
    static std::vector<uint8_t> room(kSymbolBlockSize);
    std::vector<uint8_t> shortBlock(roomy ? 0 : input.ConsumeIntegralInRange(0, 2047));
    const SymbolBlock block = roomy ? SymbolBlock(room) : SymbolBlock(shortBlock);
    const std::string data = input.ConsumeRemainingBytesAsString();

    HriText text;
    const auto [status, count] = EncodeLinear(data, id, options, block, text);
    const bool isSound = status == Status::Ok ? IsWellFormed(block, count) : count == 0 && text.view().empty();
    if (!isSound) std::abort();
    if (roomy || status != Status::TooLong) {
        Judge(data, id, options, status, block.first(status == Status::Ok ? count + 1 : 0), text.view());
    }
    return 0;
}
