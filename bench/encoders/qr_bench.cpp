/*
 * Times the shared QR generator on a short URL and on two lengths of mixed text. The three rows
 * use the same EncodeQr, so they differ only in their data.
 */
#include "encoders/measure.h"
#include "symbology/qr/qr_generator.h"

namespace glyphor::bench {
namespace {

using test::RandomData;

// A new encoder makes Model 2 symbols at level M.
Status EncodeQr(std::string_view data, SymbolBlock out) {
    return theQRgen.Encode(false, data, out, 0);
}

std::string Url(RandomData& random) {
    // 8 + 9 + 7 + 6 characters make the 30 bytes in the row's name.
    return "https://" + random.From(test::kLowerCase, 9) + ".com/p/" + random.Digits(6);
}

const Measurement kUrl("QR Code, a 30-byte URL", 15, Url, EncodeQr);
const Measurement kMedium(
    "QR Code, 500 bytes of mixed text", 180, [](RandomData& r) { return r.MixedText(500); }, EncodeQr);
const Measurement kLarge(
    "QR Code, 2,000 bytes of mixed text", 700, [](RandomData& r) { return r.MixedText(2000); }, EncodeQr);

}  // namespace
}  // namespace glyphor::bench
