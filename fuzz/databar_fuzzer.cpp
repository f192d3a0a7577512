#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "symbology/databar/databar_encoder.h"

namespace glyphor {
namespace {

// Mostly a value in range, so that the encoder gets past its checks.
int16_t ConsumeOption(FuzzedDataProvider& input, int16_t low, int16_t high) {
    const bool hostile = input.ConsumeIntegral<uint8_t>() < 16;
    return hostile ? input.ConsumeIntegral<int16_t>() : input.ConsumeIntegralInRange(low, high);
}

// Turned half way round, every row spans exactly the width that the symbol is measured to have.
bool RowsLineUp(DataBarModel model, DataBarBlock block) {
    const int width = MeasureDataBar(model, block, 0).width;
    for (const FlippedRow& row : FlipDataBarRuns(2, false, block.Runs(), width)) {
        int modules = 0;
        for (const FlippedRow::Run& run : row.runs) modules += run.width;
        if (modules != width) return false;
    }
    return true;
}

void Fuzz(FuzzedDataProvider& input) {
    const DataBarOptions options = {DataBarModel(ConsumeOption(input, 1, 7)), ConsumeOption(input, 2, 20),
                                    input.ConsumeBool()};
    const std::string start = input.PickValueInArray({"", "01", "019123456789012"});
    const std::string data = start + input.ConsumeRemainingBytesAsString();

    static std::vector<uint8_t> bytes(kSymbolBlockSize);
    SymbolSizeWord size;
    HriText text;
    const Status status = EncodeDataBar(data, options, bytes, size, text);
    if (status != Status::Ok && size) std::abort();
    if (!RowsLineUp(options.model, DataBarBlock(bytes))) std::abort();
}

}  // namespace
}  // namespace glyphor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    glyphor::Fuzz(input);
    return 0;
}
