#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "symbology/pdf417/pdf417_encoder.h"

using namespace glyphor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const auto option = [&](int low, int high) {
        return input.ConsumeIntegralInRange(0, 15) == 15 ? input.ConsumeIntegral<int16_t>()
                                                         : input.ConsumeIntegralInRange(low, high);
    };
    const Pdf417Options options = {
        .model = Pdf417Model(option(1, 6)),
        .eccSetting = option(0, 9),
        .layout = {option(0, 30), option(0, 90), option(0, 128), option(1, 10)},
        .series = {option(1, 3), option(1, 3)},
        .fileId = option(0, 899),
    };
    const std::string data = input.ConsumeRemainingBytesAsString();

    std::array<uint8_t, 8000> block;
    SymbolSizeWord size;
    const bool made = EncodePdf417(data, options, block, size) == Status::Ok;
    if (made != bool(size)) std::abort();
    const auto matrixEnd = block.begin() + PackedModuleMatrix::ByteCount(size.high, size.low);
    if (made && std::find(block.begin(), block.end(), 0) != matrixEnd) std::abort();
    return 0;
}
