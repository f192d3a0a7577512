/*
 * Times EncodePdf417 with default options on 500 bytes of random mixed text, and drops the
 * symbol's size.
 */
#include "encoders/measure.h"
#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor::bench {
namespace {

const Measurement kPdf417(
    "PDF417, 500 bytes", 35, [](test::RandomData& random) { return random.MixedText(500); },
    [](std::string_view data, SymbolBlock out) {
        SymbolSizeWord size;
        return EncodePdf417(data, {}, out, size);
    });

}  // namespace
}  // namespace glyphor::bench
