/*
 * Turns the start of a message into ten codewords. ReadPrimaryFields cuts three fields off the
 * input one after another; MakeMaxiCodePrimary checks them, packs them with the mode into one
 * 60-bit number and splits that into pieces of six bits. The fields are views into the caller's
 * input, so that text must outlive them.
 */
#include "symbology/maxicode/primary_message.h"

#include <algorithm>

#include "symbology/common/bytes.h"
#include "symbology/maxicode/code_sets.h"

namespace glyphor::maxicode {
namespace {

constexpr size_t kPostalCodeWidth = 9;
constexpr size_t kAlphanumericPostalWidth = 6;  // mode 3 has no room for the rest of the field
constexpr size_t kNumberWidth = 3;

struct Field {
    std::string_view text;
    bool isFull = false;
    bool endsAtComma = false;
};

// Cuts the field off the front of `input`, with a comma right behind it, so the next call starts
// at the next field. With width 3, "12,001" gives "12" and leaves "001"; input that ends early
// gives a short or empty field.
Field TakeField(std::string_view& input, size_t width) {
    std::string_view text = input.substr(0, width);
    text = text.substr(0, text.find(','));
    input.remove_prefix(text.size());
    const bool endsAtComma = input.starts_with(',');
    if (endsAtComma) input.remove_prefix(1);
    return {text, text.size() == width, endsAtComma};
}

bool RunInto(const Field& field, const Field& next) {
    return field.isFull && !field.endsAtComma && next.endsAtComma && !next.isFull;
}

bool IsPostalCharacter(char c) {
    return c != '\r' && kCharacters[c].IsIn(CodeSet::A);
}

bool CanEncode(const PrimaryFields& fields, int mode) {
    if (!IsAllDigits(fields.country) || !IsAllDigits(fields.serviceClass)) return false;
    if (mode == kNumericPostalMode) return IsAllDigits(fields.postalCode);
    // AlphanumericPostalCode packs no more than these six characters, so the ones behind them are
    // dropped unchecked.
    return std::ranges::all_of(fields.postalCode.substr(0, kAlphanumericPostalWidth), IsPostalCharacter);
}

uint64_t NumericPostalCode(std::string_view digits) {
    // Nine digits stay below 2^30, so the length sits clear above them and tells "01234" from
    // "1234".
    return uint64_t{digits.size()} << 30 | NumberOf(digits);
}

uint64_t AlphanumericPostalCode(std::string_view text) {
    uint64_t bits = 0;
    for (size_t i = 0; i < kAlphanumericPostalWidth; ++i) {
        bits = bits << 6 | kCharacters[i < text.size() ? text[i] : ' '].ValueIn(CodeSet::A);
    }
    return bits;
}

// A short field is filled with zeros at its end: "12" is 120.
uint64_t ThreeDigitNumber(std::string_view digits) {
    uint64_t number = NumberOf(digits);
    for (size_t i = digits.size(); i < kNumberWidth; ++i) number *= 10;
    return number;
}

}  // namespace

PrimaryFields ReadPrimaryFields(std::string_view input) {
    std::string_view rest = input;
    const Field postalCode = TakeField(rest, kPostalCodeWidth);
    const Field country = TakeField(rest, kNumberWidth);
    const Field serviceClass = TakeField(rest, kNumberWidth);
    return {
        .postalCode = postalCode.text,
        .country = country.text,
        .serviceClass = serviceClass.text,
        .length = input.size() - rest.size(),
        .runTogether = RunInto(postalCode, country) || RunInto(country, serviceClass),
    };
}

std::optional<PrimaryCodewords> MakeMaxiCodePrimary(const PrimaryFields& fields, int mode) {
    if (fields.runTogether || !CanEncode(fields, mode)) return std::nullopt;
    const uint64_t postalCode =
        mode == kNumericPostalMode ? NumericPostalCode(fields.postalCode) : AlphanumericPostalCode(fields.postalCode);
    // From the bottom up: the mode in 4 bits, the postal code in 36, country and service class in
    // 10 each, enough for 999. Codeword 0 therefore holds the mode and the two lowest bits of the
    // postal code.
    const uint64_t bits =
        ThreeDigitNumber(fields.serviceClass) << 50 | ThreeDigitNumber(fields.country) << 40 | postalCode << 4 | mode;
    PrimaryCodewords codewords;
    for (int i = 0; i < kPrimaryCodewords; ++i) codewords[i] = bits >> 6 * i & 63;
    return codewords;
}

}  // namespace glyphor::maxicode
