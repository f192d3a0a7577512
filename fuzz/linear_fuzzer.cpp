#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "symbology/common/element.h"
#include "symbology/linear/linear_encoder.h"

namespace {

using namespace glyphor;

// Bars and spaces take turns from a bar to a bar, none without width, and a 0 follows.
bool IsWellFormed(ConstSymbolBlock block, int count) {
    for (int i = 0; i < count; ++i) {
        if (IsBar(block[i]) != (i % 2 == 0) || !InRange(ModulesOf(block[i]), 1, 10)) return false;
    }
    return count % 2 == 1 && block[count] == kEndOfElements;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const int symbology = input.ConsumeIntegralInRange(0, 13);
    const auto id = LinearEncoderId(symbology * 256 + input.ConsumeIntegralInRange(0, 5));
    const LinearOptions options = {input.ConsumeIntegral<int16_t>(), input.ConsumeIntegral<int16_t>(),
                                   Ean128Linkage(input.ConsumeIntegralInRange(0, 2))};
    std::vector<uint8_t> block(input.ConsumeIntegralInRange(0, 2047));
    const std::string data = input.ConsumeRemainingBytesAsString();

    HriText text;
    const auto [status, count] = EncodeLinear(data, id, options, block, text);
    const bool isSound = status == Status::Ok ? IsWellFormed(block, count) : count == 0 && text.view().empty();
    if (!isSound) std::abort();
    return 0;
}
