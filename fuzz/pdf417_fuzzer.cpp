#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "pdf417_options.h"

using namespace glyphor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const Pdf417Options options = {
        .model = Pdf417Model(Option(input, 1, 6)),
        .eccSetting = Option(input, 0, 9),
        .layout = LayoutOption(input),
        .series = {Option(input, 1, 3), Option(input, 1, 3)},
        .fileId = Option(input, 0, 899),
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
