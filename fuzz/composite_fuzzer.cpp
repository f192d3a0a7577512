#include <cstdlib>
#include <string>
#include <vector>

#include "pdf417_options.h"
#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_encoder.h"

using namespace glyphor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const CompositeOptions options = {
        .model = Option(input, 1, 25),
        .segmentsPerRow = Option(input, 2, 20),
        .eccSetting = Option(input, 0, 9),
        .layout = LayoutOption(input),
    };
    const std::string data = input.ConsumeRemainingBytesAsString();

    std::vector<uint8_t> block(16'000, 0xAA);
    SymbolSizeWord size;
    HriText text;
    if (EncodeComposite(data, options, block, size, text) != Status::Ok && size) std::abort();

    const CompositeSymbolBlock symbol(block);
    const CompositeLayout layout = GetCompositeLayout(options.model, symbol, 1, 1);
    if (size != SymbolSizeWord{layout.componentHeight, layout.componentWidth}) std::abort();
    if (RowWidth(symbol.Separator().FirstRow()) > layout.linearWidth + 2) std::abort();
    return 0;
}
