#include "encoders/measure.h"
#include "symbology/datamatrix/datamatrix_encoder.h"

namespace glyphor::bench {
namespace {

Status Encode(std::string_view data, SymbolBlock out) {
    SymbolSizeWord size;
    return EncodeDataMatrix(data, {}, out, size);
}

Measurement::MakeInput MixedText(int length) {
    return [length](test::RandomData& random) { return random.MixedText(length); };
}

// Capitals lead into C40, where letters of alternating case keep it level with ASCII until the last bytes.
Measurement::MakeInput Undecided(size_t length) {
    return [length](test::RandomData& random) {
        std::string text = random.From(test::kUpperCase, 18);
        while (text.size() < length - 6) text += random.From(test::kLowerCase, 1) + random.From(test::kUpperCase, 1);
        return text + random.From(test::kUpperCase, 6);
    };
}

const Measurement kMeasurements[] = {
    {"Data Matrix, 30 bytes", 4, MixedText(30), Encode},
    {"Data Matrix, 1,000 bytes", 90, MixedText(1000), Encode},
    // The same time for each byte at either length.
    {"Data Matrix, 500 bytes that leave the mode undecided", 200, Undecided(500), Encode},
    {"Data Matrix, 1,500 bytes that leave the mode undecided", 600, Undecided(1500), Encode},
};

}  // namespace
}  // namespace glyphor::bench
