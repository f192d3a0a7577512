// Plessey and its descendants Anker and MSI, which all draw a character as four bits.

#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

// Indexed by the bit. Each bit is a bar and a space, so the next one starts with a bar again.
constexpr Pattern<2> kBitPatterns[] = {{"nw"}, {"wn"}};

// An even number of elements, as in the Plessey start, so the first bit begins with a bar. The
// stops have an odd number and so end the symbol with a bar.
constexpr Pattern kMsiStart = "wn";
constexpr Pattern kMsiStop = "nwn";

constexpr Pattern kPlesseyStart = "wnwnnwwn";
constexpr Pattern kDualStop = "5wnwnnwnw";
constexpr Pattern kSingleStop = "wnw";
constexpr Pattern kAnkerStop = "nwnwwnwnw";

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr size_t kMaxPlesseyLength = 25;

// The Luhn formula.
char MsiCheckDigit(std::string_view digits) {
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Doubling starts at the last digit, next to where the check digit will go. For 1234567
        // the digit sums of the products are 5, 6, 1, 4, 6, 2 and 2, which make 26 and give the
        // check digit 4.
        const int product = DigitValue(digits[digits.size() - 1 - i]) * (i % 2 == 0 ? 2 : 1);
        sum += product / 10 + product % 10;
    }
    return '0' + Complement(sum, 10);
}

// The remainder of the division by x^8 + x^7 + x^6 + x^5 + x^3 + 1. Plessey sends the least significant bit first,
// so here, as in the characters, bit 0 holds the highest power.
uint8_t PlesseyCheck(const Values& values) {
    // The x^8 term is implied by the bit shifted out; bit 0 stands for x^7 and bit 7 for 1.
    constexpr uint8_t kReversedGenerator = 0b1001'0111;
    uint8_t remainder = 0;
    for (const uint8_t value : values) {
        remainder ^= value;
        // Four shifts use up one value. A single 1 takes the remainder through 0x97, 0xDC and 0x6E
        // to 0x37.
        for (int bit = 0; bit < 4; ++bit) remainder = remainder >> 1 ^ (remainder & 1 ? kReversedGenerator : 0);
    }
    return remainder;
}

void PutPlesseyStop(LinearEncoderId id, ElementWriter& elements) {
    switch (id) {
        case LinearEncoderId::PlesseyDual: return elements.Put(kDualStop);
        case LinearEncoderId::PlesseySingle: return elements.Put(kSingleStop);
        default: return elements.Put(kAnkerStop);
    }
}

}  // namespace

Status EncodeMsi(const Request& request, ElementWriter& elements, HriText& text) {
    if (const Status status = CheckDigitData(request, 2); status != Status::Ok) return status;
    text.append(request.data);
    // A second check digit also covers the first: 1234567 becomes 12345674 and then 123456741.
    for (int i = 0; i < request.options.checkDigits; ++i) text.push_back(MsiCheckDigit(text.view()));

    elements.Put(kMsiStart);
    for (const char digit : text.view()) {
        // MSI sends the highest bit first, so 6 is drawn as 0, 1, 1, 0. Plessey below goes the
        // other way.
        for (int bit = 3; bit >= 0; --bit) elements.Put(kBitPatterns[DigitValue(digit) >> bit & 1]);
    }
    elements.Put(kMsiStop);
    return Status::Ok;
}

Status EncodePlessey(const Request& request, ElementWriter& elements, HriText& text) {
    if (request.data.size() > kMaxPlesseyLength) return Status::TooLong;
    Values values;
    if (!AppendValues(request.data, kHexDigits, values)) return Status::BadData;
    text.append(request.data);
    // Anker sends the check inverted: 0x37 becomes 0xC8.
    const int check = request.id == LinearEncoderId::Anker ? 255 - PlesseyCheck(values) : PlesseyCheck(values);
    // The low half goes first, in keeping with the bit order, so 0x37 adds the characters 7 and 3.
    for (const int value : {check % 16, check / 16}) {
        values.push_back(value);
        text.push_back(kHexDigits[value]);
    }

    elements.Put(kPlesseyStart);
    for (const uint8_t value : values) {
        for (int bit = 0; bit < 4; ++bit) elements.Put(kBitPatterns[value >> bit & 1]);
    }
    PutPlesseyStop(request.id, elements);
    return Status::Ok;
}

}  // namespace glyphor::linear
