#include <array>
#include <cstdlib>
#include <string>

#include "options.h"
#include "symbology/datamatrix/datamatrix_encoder.h"

using namespace glyphor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const DataMatrixOptions options = {
        .model = DataMatrixModel(Option(input, 1, 4)),
        .sizeIndex = input.ConsumeBool() ? Option(input, 1, 24) : 0,
        .series = {Option(input, 1, 16), Option(input, 1, 16)},
        .parity = input.ConsumeIntegral<uint16_t>(),
    };
    const std::string data = input.ConsumeRemainingBytesAsString();

    std::array<uint8_t, PackedModuleMatrix::ByteCount(144, 144)> block;
    SymbolSizeWord size;
    const Status status = EncodeDataMatrix(data, options, block, size);
    if ((status == Status::Ok) != bool(size)) std::abort();

    // No mode spends four codewords on a byte, so only an encoder that goes round in circles can run out of room.
    const bool largestAllowed = options.model == DataMatrixModel::Square && options.sizeIndex == 0;
    if (largestAllowed && data.size() < 380 && status == Status::TooLong) std::abort();
    return 0;
}
