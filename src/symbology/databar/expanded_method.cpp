#include "symbology/databar/expanded_method.h"

#include "symbology/common/bytes.h"
#include "symbology/common/gs1_compaction.h"

namespace glyphor::databar {
namespace {

// Only the GTIN of an item of variable measure is compressed together with its weight or price.
constexpr int kVariableMeasureIndicator = 9;

constexpr size_t kIdentifierLength = 4;  // of weights and prices; the last digit places the decimal point
constexpr size_t kWeightLength = 6;
constexpr size_t kCurrencyLength = 3;

bool HasDigits(std::string_view text, size_t position, size_t count) {
    return text.size() >= position && StartsWithDigits(text.substr(position), count);
}

// Each of these looks at the element string with which `text` begins.

bool IsWeight(std::string_view text) {
    return (text.starts_with("310") || text.starts_with("320")) && HasDigits(text, kIdentifierLength, kWeightLength);
}

bool IsLastDate(std::string_view text) {
    const bool identifiesDate =
        text.starts_with("11") || text.starts_with("13") || text.starts_with("15") || text.starts_with("17");
    return identifiesDate && text.size() == 2 + kGs1DateLength && IsValidGs1Date(text.substr(2));
}

bool IsLastPrice(std::string_view text) {
    return text.starts_with("392") && InRange(ByteAt(text, 3), '0', '3') && IsAllDigits(text);
}

bool IsPriceWithCurrency(std::string_view text) {
    return text.starts_with("393") && InRange(ByteAt(text, 3), '0', '3') &&
           HasDigits(text, kIdentifierLength, kCurrencyLength);
}

bool IsCompressibleField(std::string_view text) {
    const bool isGtin = text.starts_with(kGtinIdentifier) && HasDigits(text, kGtinIdentifier.size(), Gtin::kLength);
    return isGtin || IsWeight(text) || IsLastDate(text) || IsLastPrice(text) || IsPriceWithCurrency(text);
}

int ReserveLengthBits(BitWriter& bits) {
    const int position = bits.BitCount();
    bits.Put(0, 2);
    return position;
}

// The twelve digits behind the indicator.
void CompressGtin(const Gtin& gtin, BitWriter& bits) {
    for (size_t i = 1; i < Gtin::kLength; i += 3) bits.Put(NumberOf(gtin.Digits().substr(i, 3)), 10);
}

// Each method that compresses a weight or price gives nothing, and writes nothing, for data that it cannot hold.
using Attempt = std::optional<MethodRemainder>;

// Methods 0111000 to 0111111. `date` is an element string, or empty.
Attempt PutWeightAndDate(const Gtin& gtin, std::string_view field, std::string_view date, BitWriter& bits) {
    constexpr int kWeightLimit = 100'000;
    const char decimals = field[kIdentifierLength - 1];
    const int weight = NumberOf(field.substr(kIdentifierLength));
    if (!IsDigit(decimals) || weight >= kWeightLimit) return std::nullopt;

    bits.Put(0b0111, 4);
    bits.Put(date.empty() ? 0 : DigitValue(date[1]) / 2, 2);
    bits.Put(field.starts_with("320") ? 1 : 0, 1);
    CompressGtin(gtin, bits);
    bits.Put(DigitValue(decimals) * kWeightLimit + weight, 20);
    PutGs1Date(date.empty() ? date : date.substr(2), bits);
    return MethodRemainder{};
}

// Methods 0100 and 0101, unless the weight is too high for them.
Attempt PutLoneWeight(const Gtin& gtin, std::string_view field, BitWriter& bits) {
    constexpr struct {
        std::string_view identifier;
        int method;
        int maxWeight;
        int offset;
    } kForms[] = {{"3103", 0b0100, 32767, 0}, {"3202", 0b0101, 9999, 0}, {"3203", 0b0101, 22767, 10000}};

    const int weight = NumberOf(field.substr(kIdentifierLength));
    for (const auto& form : kForms) {
        if (!field.starts_with(form.identifier)) continue;
        if (weight > form.maxWeight) return PutWeightAndDate(gtin, field, {}, bits);
        bits.Put(form.method, 4);
        CompressGtin(gtin, bits);
        bits.Put(weight + form.offset, 15);
        return MethodRemainder{};
    }
    return std::nullopt;
}

Attempt PutWeight(const Gtin& gtin, std::string_view fields, BitWriter& bits) {
    const std::string_view field = fields.substr(0, kIdentifierLength + kWeightLength);
    const std::string_view following = fields.substr(field.size());
    if (following.empty()) return PutLoneWeight(gtin, field, bits);
    if (IsLastDate(following)) return PutWeightAndDate(gtin, field, following, bits);
    return std::nullopt;
}

// Methods 01100 and 01101. The amount goes into the general-purpose field.
Attempt PutPrice(const Gtin& gtin, std::string_view fields, BitWriter& bits) {
    const bool hasCurrency = IsPriceWithCurrency(fields);
    const std::string_view amount = fields.substr(kIdentifierLength + (hasCurrency ? kCurrencyLength : 0));
    // An amount that reads like a further field is left to method 1.
    if (hasCurrency && IsCompressibleField(amount)) return std::nullopt;

    bits.Put(hasCurrency ? 0b01101 : 0b01100, 5);
    const int lengthBitsAt = ReserveLengthBits(bits);
    CompressGtin(gtin, bits);
    bits.Put(DigitValue(fields[kIdentifierLength - 1]), 2);
    if (hasCurrency) bits.Put(NumberOf(fields.substr(kIdentifierLength, kCurrencyLength)), 10);
    return MethodRemainder{lengthBitsAt, amount};
}

Attempt PutVariableMeasure(const Gtin& gtin, std::string_view fields, BitWriter& bits) {
    if (gtin.Indicator() != kVariableMeasureIndicator) return std::nullopt;
    if (IsWeight(fields)) return PutWeight(gtin, fields, bits);
    if (IsLastPrice(fields) || IsPriceWithCurrency(fields)) return PutPrice(gtin, fields, bits);
    return std::nullopt;
}

// Method 1.
MethodRemainder PutAnyGtin(const Gtin& gtin, std::string_view fields, BitWriter& bits) {
    bits.Put(0b1, 1);
    const int lengthBitsAt = ReserveLengthBits(bits);
    bits.Put(gtin.Indicator(), 4);
    CompressGtin(gtin, bits);
    return {lengthBitsAt, fields};
}

// Method 00.
MethodRemainder PutUncompressed(std::string_view fields, BitWriter& bits) {
    bits.Put(0b00, 2);
    return {ReserveLengthBits(bits), fields};
}

}  // namespace

ExpandedInput::ExpandedInput(std::string_view data) : rest(data) {
    if (!data.starts_with(kGtinIdentifier)) return;
    const std::string_view digits = data.substr(kGtinIdentifier.size(), Gtin::kLength);
    if (!IsAllDigits(digits)) return;
    gtin.emplace(digits);
    rest.remove_prefix(kGtinIdentifier.size() + digits.size());
}

MethodRemainder PutEncodationMethod(const ExpandedInput& input, BitWriter& bits) {
    if (!input.gtin) return PutUncompressed(input.rest, bits);
    if (const Attempt compressed = PutVariableMeasure(*input.gtin, input.rest, bits)) return *compressed;
    return PutAnyGtin(*input.gtin, input.rest, bits);
}

}  // namespace glyphor::databar
