// EAN-13, EAN-8, UPC-A, UPC-E and their add-ons (ISO/IEC 15420).

#include <algorithm>

#include "symbology/common/gs1_check_digit.h"
#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

using Id = LinearEncoderId;

// Number set C has the widths of set A, but begins with a bar.
constexpr Pattern<4> kSetA[] = {
    {"3211"}, {"2221"}, {"2122"}, {"1411"}, {"1132"}, {"1231"}, {"1114"}, {"1312"}, {"1213"}, {"3112"},
};
constexpr Pattern<4> kSetB[] = {
    {"1123"}, {"1222"}, {"2212"}, {"1141"}, {"2311"}, {"1321"}, {"4111"}, {"2131"}, {"3121"}, {"2113"},
};

// The number set of each digit drawn. The choice of row tells a reader a digit that is not drawn.
constexpr std::string_view kEan13Sets[] = {
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA",
};
constexpr std::string_view kUpcESets[] = {
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA", "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB",
};
constexpr std::string_view kAddOn5Sets[] = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};
constexpr std::string_view kAddOn2Sets[] = {"AA", "AB", "BA", "BB"};

constexpr Pattern kNormalGuard = "111";
constexpr Pattern kCentreGuard = "11111";
constexpr Pattern kUpcEEndGuard = "111111";
constexpr Pattern kAddOnGapAndGuard = "9112";
constexpr Pattern kAddOnDelineator = "11";

constexpr size_t kUpcEDigits = 6;
constexpr size_t kLongAddOnDigits = 5;

bool HasAddOn(Id id) {
    return id == Id::Ean13AddOn || id == Id::Ean8AddOn || id == Id::UpcAAddOn || id == Id::UpcEAddOn;
}

// Without the check digit.
size_t DataDigitsOf(Id id) {
    if (id == Id::Ean13 || id == Id::Ean13AddOn) return 12;
    return id == Id::UpcA || id == Id::UpcAAddOn ? 11 : 7;
}

Status CheckData(const Request& request, size_t mainDigits) {
    if (request.data.size() > mainDigits + (HasAddOn(request.id) ? kLongAddOnDigits : 0)) return Status::TooLong;
    return IsAllDigits(request.data) ? Status::Ok : Status::BadData;
}

// Appends `count` digits to the text and returns them. Short data are filled with zeros at the end.
std::string_view AppendDigits(std::string_view data, size_t count, HriText& text) {
    for (size_t i = 0; i < count; ++i) text.push_back(i < data.size() ? data[i] : '0');
    return text.view().substr(text.view().size() - count);
}

void PutDigit(char digit, char numberSet, ElementWriter& elements) {
    elements.Put((numberSet == 'B' ? kSetB : kSetA)[DigitValue(digit)]);
}

void PutDigits(std::string_view digits, std::string_view numberSets, ElementWriter& elements) {
    for (size_t i = 0; i < digits.size(); ++i) PutDigit(digits[i], numberSets[i], elements);
}

std::string_view AddOnSets(std::string_view digits) {
    if (digits.size() == 2) return kAddOn2Sets[NumberOf(digits) % 4];
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += DigitValue(digits[i]) * (i % 2 == 0 ? 3 : 9);
    return kAddOn5Sets[sum % 10];
}

void EncodeEanAddOn(std::string_view data, size_t mainDigits, ElementWriter& elements, HriText& text) {
    data.remove_prefix(std::min(mainDigits, data.size()));
    text.push_back(' ');
    const std::string_view digits = AppendDigits(data, data.size() <= 2 ? 2 : kLongAddOnDigits, text);
    const std::string_view numberSets = AddOnSets(digits);
    elements.Put(kAddOnGapAndGuard);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) elements.Put(kAddOnDelineator);
        PutDigit(digits[i], numberSets[i], elements);
    }
}

// The check digit of the UPC-A number that the six digits stand for. The last one tells where zeros were left out.
int UpcECheckDigit(std::string_view digits) {
    constexpr std::string_view kWeights[] = {
        "133131", "133131", "133131", "131130", "131330", "131313", "131313", "131313", "131313", "131313",
    };
    const std::string_view weights = kWeights[DigitValue(digits.back())];
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += DigitValue(digits[i]) * DigitValue(weights[i]);
    return Complement(sum, 10);
}

}  // namespace

Status EncodeEanUpc(const Request& request, ElementWriter& elements, HriText& text) {
    const size_t dataDigits = DataDigitsOf(request.id);
    if (const Status status = CheckData(request, dataDigits); status != Status::Ok) return status;
    text.push_back(Gs1CheckDigit(AppendDigits(request.data, dataDigits, text)));

    // Only EAN-13 has a digit before its two halves. The others are drawn as if that digit were 0.
    const std::string_view digits = text.view();
    const size_t half = digits.size() / 2;
    const size_t leading = digits.size() % 2;
    elements.Put(kNormalGuard);
    PutDigits(digits.substr(leading, half), kEan13Sets[NumberOf(digits.substr(0, leading))], elements);
    elements.Put(kCentreGuard);
    PutDigits(digits.substr(leading + half), "CCCCCC", elements);
    elements.Put(kNormalGuard);
    if (HasAddOn(request.id)) EncodeEanAddOn(request.data, dataDigits, elements, text);
    return Status::Ok;
}

Status EncodeUpcE(const Request& request, ElementWriter& elements, HriText& text) {
    if (const Status status = CheckData(request, kUpcEDigits); status != Status::Ok) return status;
    const std::string_view digits = AppendDigits(request.data, kUpcEDigits, text);
    const int checkDigit = UpcECheckDigit(digits);
    text.push_back('0' + checkDigit);

    elements.Put(kNormalGuard);
    PutDigits(digits, kUpcESets[checkDigit], elements);
    elements.Put(kUpcEEndGuard);
    if (HasAddOn(request.id)) EncodeEanAddOn(request.data, kUpcEDigits, elements, text);
    return Status::Ok;
}

}  // namespace glyphor::linear
