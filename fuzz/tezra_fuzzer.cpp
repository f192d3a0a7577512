#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"
#include "symbology/tezra/tezra_generator.h"

using namespace glyphor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    static std::vector<uint8_t> block(kSymbolBlockSize);
    FuzzedDataProvider input(bytes, count);
    CTezragen& generator = theTezragen;
    if (generator.SetModel(Option(input, 1, 4)) != Status::Ok) return 0;
    if (generator.SetEccLevel(Option(input, 0, 4)) != Status::Ok) return 0;
    generator.CodePage = input.PickValueInArray({0, 932, 936, 949, 950});
    generator.AtMark = input.ConsumeBool();
    generator.DrawnWhole = input.ConsumeBool();
    const auto method = input.PickValueInArray({CTezragen::Method::Text, CTezragen::Method::Compress});
    const int version = input.ConsumeBool() ? Option(input, 1, 61) : 0;
    const int total = input.ConsumeBool() ? Option(input, 2, 16) : 1;
    const std::string data = input.ConsumeRemainingBytesAsString();

    // However the symbols of a series are made, their pieces must meet and cover the data.
    int end = 0;
    for (int index = 1; generator.SetStructuredAppend(index, total) == Status::Ok; ++index) {
        if (index == 1 || !generator.DrawnWhole) generator.SplitDone = false;
        const Status status = generator.Encode(method, data, block, version);
        if ((status == Status::Ok) != (generator.Rows > 0)) std::abort();
        if (status != Status::Ok) break;
        if (generator.RangeStart != end || generator.RangeEnd <= end) std::abort();
        end = generator.RangeEnd;
        if (index == total && end != std::ssize(data)) std::abort();
    }
    return 0;
}
