#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "symbology/qr/qr_generator.h"

using namespace glyphor;

namespace {

// Mostly a value near the valid ones, sometimes any that a document can store.
int Option(FuzzedDataProvider& input, int low, int high) {
    if (input.ConsumeIntegral<uint8_t>() == 0xFF) return input.ConsumeIntegral<int16_t>();
    return input.ConsumeIntegralInRange(low, high);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const int index = Option(input, 1, 16), total = Option(input, 1, 16);
    if (theQRgen.SetStructuredAppend(index, total) != Status::Ok) theQRgen.SetStructuredAppend(1, 1);
    if (theQRgen.SetEccLevel(Option(input, 0, 3)) != Status::Ok) return 0;
    if (theQRgen.SetModel(Option(input, 1, 4)) != Status::Ok) return 0;
    theQRgen.CodePage = input.PickValueInArray({932, 874, 936, 949, 950, 0, -1});
    theQRgen.AtMark = input.ConsumeBool();
    const bool rawBytes = input.ConsumeBool();
    const int version = input.ConsumeBool() ? Option(input, 1, 40) : 0;
    const std::string data = input.ConsumeRemainingBytesAsString();

    // A symbol must come out at the size that was measured, and need no byte more.
    const Status measured = theQRgen.Encode(rawBytes, data, {}, version);
    const int side = theQRgen.SymbolSize;
    if ((measured == Status::Ok) != (side > 0)) std::abort();
    std::vector<uint8_t> block(PackedModuleMatrix::ByteCount(side, side));
    if (theQRgen.Encode(rawBytes, data, block, version) != measured || theQRgen.SymbolSize != side) std::abort();
    return 0;
}
