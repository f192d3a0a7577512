#include "symbology/databar/expanded_method.h"

#include "symbology/common/bytes.h"
#include "symbology/common/fixed_vector.h"
#include "symbology/common/gs1_compaction.h"

namespace glyphor::databar {
namespace {

// The element strings that a compressed method can hold, tried in this order at each place.
struct FieldRow {
    std::string_view key;  // "310" and "320" take any fourth character, which places the decimal point
    size_t identifierLength;
    size_t dataLength;   // digits; 0 for a price, which takes all the rest as it comes
    bool mayBeFollowed;  // else the field must end the data
    bool isDate = false;
};

// Only the GTIN of an item of variable measure, its indicator 9, is compressed with a weight or price.
constexpr std::string_view kVariableMeasureGtin = "019";

constexpr FieldRow kFieldRows[] = {
    {kVariableMeasureGtin, 3, 12, true},
    {kGtinIdentifier, 2, Gtin::kLength, true},
    {"11", 2, kGs1DateLength, false, true},
    {"13", 2, kGs1DateLength, false, true},
    {"15", 2, kGs1DateLength, false, true},
    {"17", 2, kGs1DateLength, false, true},
    {"3103", 4, 6, false},
    {"3202", 4, 6, false},
    {"3203", 4, 6, false},
    {"3920", 4, 0, true},
    {"3921", 4, 0, true},
    {"3922", 4, 0, true},
    {"3923", 4, 0, true},
    {"3930", 4, 3, true},
    {"3931", 4, 3, true},
    {"3932", 4, 3, true},
    {"3933", 4, 3, true},
    {"310", 4, 6, true},
    {"320", 4, 6, true},
};

struct Field {
    const FieldRow* row;
    std::string_view identifier;
    std::string_view data;
};

// The fields with which the data begin, as far as the table knows them.
struct Fields {
    FixedVector<Field, 3> known;  // no method holds more; it overflows for a fourth
    std::string_view rest;
};

std::optional<Field> RecogniseField(std::string_view text) {
    for (const FieldRow& row : kFieldRows) {
        const size_t length = row.identifierLength + row.dataLength;
        if (!text.starts_with(row.key) || text.size() < length) continue;
        if (!row.mayBeFollowed && text.size() != length) continue;
        const std::string_view data =
            text.substr(row.identifierLength, row.dataLength == 0 ? text.npos : row.dataLength);
        if (row.dataLength != 0 && !IsAllDigits(data)) continue;
        if (row.isDate && !IsValidGs1Date(data)) continue;
        return Field{&row, text.substr(0, row.identifierLength), data};
    }
    return std::nullopt;
}

Fields RecogniseFields(std::string_view data) {
    Fields fields{{}, data};
    while (!fields.rest.empty()) {
        const std::optional<Field> field = RecogniseField(fields.rest);
        if (!field) break;
        fields.known.push_back(*field);
        fields.rest.remove_prefix(field->identifier.size() + field->data.size());
    }
    return fields;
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

// Methods 0111000 to 0111111, for a weight in kilograms (310x) or pounds (320x) and a date or none.
Attempt PutWeightAndDate(const Gtin& gtin, const Field& weight, const Field* date, BitWriter& bits) {
    constexpr int kWeightLimit = 100'000;
    const bool inPounds = weight.identifier.starts_with("320");
    const char decimals = weight.identifier.back();
    if (!(inPounds || weight.identifier.starts_with("310")) || !IsDigit(decimals)) return std::nullopt;
    const int value = NumberOf(weight.data);
    if (value >= kWeightLimit) return std::nullopt;

    bits.Put(0b0111, 4);
    bits.Put(date != nullptr ? DigitValue(date->identifier[1]) / 2 : 0, 2);
    bits.Put(inPounds ? 1 : 0, 1);
    CompressGtin(gtin, bits);
    bits.Put(DigitValue(decimals) * kWeightLimit + value, 20);
    PutGs1Date(date != nullptr ? date->data : std::string_view(), bits);
    return MethodRemainder{};
}

// Methods 0100 and 0101, unless the weight is too high for them.
Attempt PutLoneWeight(const Gtin& gtin, const Field& weight, BitWriter& bits) {
    constexpr struct {
        std::string_view identifier;
        int method;
        int maxWeight;
        int offset;
    } kForms[] = {{"3103", 0b0100, 32767, 0}, {"3202", 0b0101, 9999, 0}, {"3203", 0b0101, 22767, 10000}};

    for (const auto& form : kForms) {
        if (weight.identifier != form.identifier) continue;
        const int value = NumberOf(weight.data);
        if (value > form.maxWeight) return PutWeightAndDate(gtin, weight, nullptr, bits);
        bits.Put(form.method, 4);
        CompressGtin(gtin, bits);
        bits.Put(value + form.offset, 15);
        return MethodRemainder{};
    }
    return std::nullopt;
}

// Methods 01100 and 01101. The amount, and whatever follows it, go into the general-purpose field.
MethodRemainder PutPrice(const Gtin& gtin, const Field& price, std::string_view afterCurrency, BitWriter& bits) {
    const bool hasCurrency = price.identifier.starts_with("393");
    bits.Put(hasCurrency ? 0b01101 : 0b01100, 5);
    const int lengthBitsAt = ReserveLengthBits(bits);
    CompressGtin(gtin, bits);
    bits.Put(DigitValue(price.identifier.back()), 2);
    if (hasCurrency) bits.Put(NumberOf(price.data), 10);
    return {lengthBitsAt, hasCurrency ? afterCurrency : price.data};
}

// The GTIN with a weight or a price, or with a weight and a date. Only behind a price may come data that the table
// does not know.
Attempt PutVariableMeasure(const Gtin& gtin, std::string_view data, BitWriter& bits) {
    if (!data.starts_with(kVariableMeasureGtin)) return std::nullopt;
    const Fields fields = RecogniseFields(data);
    const auto& known = fields.known;
    if (known.size() < 2 || known.overflowed() || known[0].row->key != kVariableMeasureGtin) return std::nullopt;
    const Field& second = known[1];
    const bool isPrice = second.identifier.starts_with("39");
    if (!fields.rest.empty() && !isPrice) return std::nullopt;
    if (known.size() == 3) return known[2].row->isDate ? PutWeightAndDate(gtin, second, &known[2], bits) : std::nullopt;
    return isPrice ? PutPrice(gtin, second, fields.rest, bits) : PutLoneWeight(gtin, second, bits);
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

ExpandedInput::ExpandedInput(std::string_view data) : whole(data), rest(data) {
    if (!data.starts_with(kGtinIdentifier)) return;
    const std::string_view digits = data.substr(kGtinIdentifier.size(), Gtin::kLength);
    if (!IsAllDigits(digits)) return;
    gtin.emplace(digits);
    rest.remove_prefix(kGtinIdentifier.size() + digits.size());
}

MethodRemainder PutEncodationMethod(const ExpandedInput& input, BitWriter& bits) {
    if (!input.gtin) return PutUncompressed(input.rest, bits);
    const Attempt compressed = PutVariableMeasure(*input.gtin, input.whole, bits);
    return compressed ? *compressed : PutAnyGtin(*input.gtin, input.rest, bits);
}

}  // namespace glyphor::databar
