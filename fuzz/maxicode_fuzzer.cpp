#include <array>
#include <cstdlib>
#include <string>

#include "options.h"
#include "symbology/maxicode/maxicode_encoder.h"

using namespace glyphor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const int modeSetting = Option(input, 1, 5);
    const SeriesPosition series = {Option(input, 1, 8), Option(input, 1, 8)};
    const std::string data = input.ConsumeRemainingBytesAsString();

    const MaxiCodeMessage message = SplitMaxiCodeMessage(data, modeSetting);
    if (std::string(message.primary).append(message.secondary) != data) std::abort();
    std::array<uint8_t, PackedModuleMatrix::ByteCount(MaxiCodeGrid::kRows, MaxiCodeGrid::kColumns)> block;
    EncodeMaxiCode(message, modeSetting, series, block);
    return 0;
}
