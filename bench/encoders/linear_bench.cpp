/*
 * Times two linear symbologies, Code 128 and EAN-13, through one adapter. Encoder binds an
 * identifier to EncodeLinear and reduces its result to the status that a Measurement expects, so
 * another symbology needs only an input maker and its identifier.
 */
#include "encoders/measure.h"
#include "symbology/linear/linear_encoder.h"

namespace glyphor::bench {
namespace {

Measurement::Encode Encoder(LinearEncoderId id) {
    return [id](std::string_view data, SymbolBlock out) {
        HriText text;
        return EncodeLinear(data, id, {}, out, text).status;
    };
}

const Measurement kCode128(
    "Code 128, 20 characters", 0.35, [](test::RandomData& random) { return random.MixedText(20); },
    Encoder(LinearEncoderId::Code128Auto));

const Measurement kEan13(
    "EAN-13", 0.15, [](test::RandomData& random) { return random.Digits(12); }, Encoder(LinearEncoderId::Ean13));

}  // namespace
}  // namespace glyphor::bench
