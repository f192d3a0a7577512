/*
 * Times EncodeMaxiCode on 60 bytes of random mixed text, passed as the secondary message with no
 * other message field set.
 */
#include "encoders/measure.h"
#include "symbology/maxicode/maxicode_encoder.h"

namespace glyphor::bench {
namespace {

constexpr int kMode4 = 3;

const Measurement kMeasurement(
    "MaxiCode, 60 bytes", 5, [](test::RandomData& random) { return random.MixedText(60); },
    [](std::string_view data, SymbolBlock out) { return EncodeMaxiCode({.secondary = data}, kMode4, {}, out); });

}  // namespace
}  // namespace glyphor::bench
