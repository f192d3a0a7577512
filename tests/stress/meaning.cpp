/*
 * Predicts the text that a reader should return for the control's symbol, from the control's data
 * and settings. MeaningOf takes the bytes from DataOf, resolves backslash escapes for the matrix
 * and stacked codes if the control has them switched on, and picks a function by code type. Those
 * codes then resolve escapes of their own, if they have any, and use Shown to cut out one piece of
 * a divided series. The codes with bars pad their data and add check digits, and a composite
 * reuses their functions for its linear part. An empty result means that there is nothing to
 * compare.
 */
#include "stress/meaning.h"

#include <algorithm>
#include <regex>

#include "control/properties.h"
#include "stress/read_back.h"
#include "support/tezra_data.h"
#include "symbology/common/double_byte.h"

namespace glyphor::test {
namespace {

using Meaning = std::optional<std::string>;

constexpr char kSeparator[] = "\x1D";

bool Holds(std::string_view data, std::string_view part) {
    return data.find(part) != std::string_view::npos;
}

// The search resumes behind each insertion, so text that was put in is not replaced again. old
// must not be empty: an empty string is found everywhere and the loop would not end.
std::string Replaced(std::string data, std::string_view old, std::string_view by) {
    for (size_t at = 0; (at = data.find(old, at)) != std::string::npos; at += by.size()) {
        data.replace(at, old.size(), by);
    }
    return data;
}

// Works at the right-hand end and both ways: with a length of 3, "1" becomes "100" and "1234"
// becomes "123".
std::string Filled(std::string data, size_t length, char filler = '0') {
    data.resize(length, filler);
    return data;
}

// Weights 7 and 9 from the right are -3 and -1 modulo 10, so the remainder is the check digit
// itself, with no subtraction from 10. For "1234567" the sum is 220 and the digit 0.
std::string WithCheckDigit(const std::string& digits) {
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += DigitValue(digits[digits.size() - 1 - i]) * (i % 2 == 0 ? 7 : 9);
    return digits + char('0' + sum % 10);
}

// The matrix and stacked codes

std::string WithoutBackslashes(const std::string& data, int codePage) {
    std::string meant;
    for (size_t at = 0; at < data.size();) {
        const bool escaped = data[at] == '\\' && at + 1 < data.size();
        at += escaped;
        const bool hexadecimal = escaped && std::isxdigit(data[at]) && std::isxdigit(data[at + 1]);
        // Both bytes of a double-byte character are taken in one step, because its second byte can
        // equal a backslash and must not start an escape.
        const size_t length = hexadecimal || IsDoubleByteAt(codePage, data, at) ? 2 : 1;
        meant += hexadecimal ? std::string{char(std::stoi(data.substr(at, 2), nullptr, 16))} : data.substr(at, length);
        at += length;
    }
    return meant;
}

// Only one symbol of a series is taken at the control's word, for which piece it holds.
std::string Shown(const Control& control, const std::string& data) {
    if (control.Number("Divide2") <= 1 || SymbolCount(control) > 1) return data;
    return data.substr(control.Number("Bstart"), control.Number("Bend") - control.Number("Bstart"));
}

// In text "@1" counts only where a character starts. QR Code takes every character of the Thai code page, and no
// other byte of it, for a single byte.
std::string WithQrSeparators(const std::string& data, int codePage, bool text) {
    std::string meant;
    for (size_t at = 0; at < data.size();) {
        const bool separator = data.compare(at, 2, "@1") == 0;
        const uint8_t first = data[at];
        const bool thai = codePage == kCodePageThai &&
                          (first >= 0xA0 || first == 0x80 || first == 0x85 || InRange(first, 0x91, 0x97));
        const size_t length = separator || (text && !thai && IsDoubleByteAt(codePage, data, at)) ? 2 : 1;
        meant += separator ? kSeparator : data.substr(at, length);
        at += length;
    }
    return meant;
}

Meaning QrMeaning(const Control& control, const std::string& data) {
    if (control.Number("ModelNo") == kQrModel1 && MayHavePrivateModes(control)) return {};
    const bool text = control.Number("TextOrBinary") == 0;
    const bool rawSeries = !text && control.Number("Divide2") > 1;
    const bool escapes = control.Number("AtMark") != 0 || control.Number("ModelNo") == kGs1Qr;
    // Separators are put in before the cut, so Bstart and Bend count the shorter, resolved data:
    // "A@1B" has three bytes here. TezraMeaning cuts first and resolves afterwards.
    return Shown(control, escapes && !rawSeries ? WithQrSeparators(data, control.Number("MbcsID"), text) : data);
}

Meaning TezraMeaning(const Control& control, const std::string& data) {
    const bool compressed = control.Number("TezraCompress") != 0 && control.Number("TezraModel") <= 2;
    if (control.Number("AtMark") == 0 || compressed) return Shown(control, data);
    return WithoutTezraEscapes(Shown(control, data), 0);
}

Meaning DataMatrixMeaning(const Control& control, const std::string& data) {
    const std::string piece = Shown(control, data);
    if (piece.size() < 2 || piece[0] != '@' || control.Number("Bstart") > 0) return piece;
    // "@5AB" becomes "[)>", RS, "05", GS, "AB", RS, EOT. An octal escape ends after three digits,
    // so the 0 behind \036 is a character of its own.
    if (piece[1] == '5' || piece[1] == '6')
        return "[)>\0360" + piece.substr(1, 1) + kSeparator + piece.substr(2) + "\036\004";
    if (piece[1] != '1') return piece.substr(1);
    return (control.Number("DmxModel") > 2 ? kSeparator : "") + piece.substr(2);
}

Meaning MaxiCodeMeaning(const Control& control, const std::string& data) {
    const int mode = control.Number("MaxiCodeMode") + 1;
    if (mode > 3) return Shown(control, data);
    // Each part may be empty and each comma missing, so the pattern always matches at the start.
    // In mode 2 "12345,840,1,HI" gives 12345, 840, 100 and HI, with GS between them.
    static const std::regex kFields("([^,]{0,9}),?([^,]{0,3}),?([^,]{0,3}),?");
    std::smatch fields;
    std::regex_search(data, fields, kFields);
    const std::string postalCode = mode == 3 ? Filled(fields[1], 6, ' ') : fields.str(1);
    return postalCode + kSeparator + Filled(fields[2], 3) + kSeparator + Filled(fields[3], 3) + kSeparator +
           Shown(control, fields.suffix());
}

// The codes with bars

std::string UpcAOf(const std::string& six) {
    // The last digit tells where the zeros were taken out: "123451" gives "01210000345", "123453"
    // gives "01230000045" and "123456" gives "01234500006". The result has 11 digits, still
    // without the check digit.
    if (six[5] <= '2') return '0' + six.substr(0, 2) + six[5] + "0000" + six.substr(2, 3);
    const size_t maker = std::min(DigitValue(six[5]), 5);
    return '0' + six.substr(0, maker) + (maker == 5 ? "0000" : "00000") + six.substr(maker, maker == 3 ? 2 : 1);
}

// The reader gives UPC as EAN-13.
std::string RetailMeaning(int codeType, const std::string& data, bool hasAddOn) {
    constexpr size_t kLengths[] = {12, 7, 11, 6};
    const size_t length = kLengths[codeType - kEan13];
    const std::string digits = Filled(data, length), addOn = data.substr(std::min(length, data.size()));
    // The extra zero widens the 12 digits of UPC to 13. An add-on has two or five digits, so "123"
    // becomes "12300" and a missing one "00".
    return (codeType >= kUpcA ? "0" : "") + WithCheckDigit(codeType == kUpcE ? UpcAOf(digits) : digits) +
           Filled(addOn, !hasAddOn           ? 0
                         : addOn.size() <= 2 ? 2
                                             : 5);
}

std::string Capitals(std::string data) {
    for (char& c : data) c = char(std::toupper(c));
    return data;
}

size_t SumOfValues(std::string_view data, std::string_view alphabet) {
    size_t sum = 0;
    for (const char c : data) sum += alphabet.find(c);
    return sum;
}

Meaning CodabarMeaning(std::string data, bool checked) {
    constexpr std::string_view kAlphabet = "0123456789-$:/.+ABCD";
    // The data must not be empty here; LinearMeaning sees to that. "12" becomes "A12A", and "B12"
    // becomes "B12B".
    if (data.front() < 'A') data.insert(0, "A");
    if (data.back() < 'A') data += data.front();
    // The sum takes in both letters, and the check character brings it to a multiple of 16: "A12A"
    // has 16 + 1 + 2 + 16 = 35, so value 13, '/', goes in before the last letter.
    if (checked) data.insert(data.size() - 1, 1, kAlphabet[(16 - SumOfValues(data, kAlphabet) % 16) % 16]);
    return data.size() < 4 ? Meaning() : data;  // too short for the reader
}

Meaning Code39Meaning(std::string data, bool checked) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    std::erase(data, '*');
    if (data.empty()) return {};
    return checked ? data + kAlphabet[SumOfValues(data, kAlphabet) % 43] : data;
}

Meaning ItfMeaning(const std::string& data, bool checked) {
    // Digits are encoded in pairs, and the check digit counts as one of them: "123" stays as it is
    // when checked and becomes "1230" when not.
    const std::string digits = Filled(data, data.size() + (data.size() + checked) % 2);
    if (digits.size() < 4) return {};  // too short for the reader
    return checked ? WithCheckDigit(digits) : digits;
}

// FNC1 behind the first character or pair is a flag to the reader, and no separator.
Meaning Code128Meaning(std::string data, bool inSetA) {
    if (data.find("@1") < 3 || Holds(Replaced(data, "@1", ""), "@")) return {};
    // Set A has the control characters where set B has 96 to 127, so 'a' (97) is read as byte 1.
    for (char& c : data) c = inSetA && c >= 96 ? char(c - 96) : c;
    return Replaced(data, "@1", kSeparator);
}

// As far as they are encoded: a separator at the end is not.
std::string ElementStringsIn(std::string data) {
    // The lone sign goes first, as it may stand behind separators: "AB@1@" is cut to "AB".
    if (data.ends_with('@')) data.pop_back();
    while (data.ends_with("@1")) data.resize(data.size() - 2);
    return data;
}

Meaning DataBarMeaning(int model, const std::string& data) {
    constexpr size_t kGtinEnd = 15;
    // Two characters are skipped, and zeros in front bring the digits after them to 13 before the
    // check digit is added. The data must not be longer than kGtinEnd, or the count of zeros would
    // wrap.
    if (model <= 5) return "01" + WithCheckDigit(std::string(kGtinEnd - data.size(), '0') + data.substr(2));
    const bool hasGtin = data.starts_with("01") && CountDigits(data) >= kGtinEnd;
    const std::string gtin = hasGtin ? "01" + WithCheckDigit(data.substr(2, 13)) : "";
    return gtin + Replaced(ElementStringsIn(data.substr(hasGtin ? kGtinEnd : 0)), "@1", kSeparator);
}

// Zero bytes at the end of a linear code's data are ignored.
std::string Trimmed(const std::string& data) {
    // With nothing but zeros, or no data, npos + 1 wraps to 0 and the result is empty.
    return data.substr(0, data.find_last_not_of('\0') + 1);
}

Meaning CompositeMeaning(int model, const std::string& data) {
    const size_t lineEnd = data.find('\r');
    const std::string first = data.substr(0, lineEnd);
    // Neighbouring models share a linear part: 15 and 16 give kEan13, 21 and 22 the type three
    // places on. ReadComposite and CompositeData use the same mapping and must stay in step.
    const Meaning linear = model <= 14   ? DataBarMeaning((model + 1) / 2, first)
                           : model <= 22 ? RetailMeaning(kEan13 + (model - 15) / 2, Trimmed(first), false)
                                         : Code128Meaning(Trimmed(first), false);
    if (!linear || linear->empty()) return {};
    return *linear + '\r' + ElementStringsIn(data.substr(lineEnd + (data[lineEnd + 1] == '\n' ? 2 : 1)));
}

Meaning LinearMeaning(const Control& control, const std::string& data) {
    constexpr int kWidestReadableGap = 3;
    const bool checked = control.Number("ChkDigit") != 0;
    const bool gapsRead = control.Number("BarChrGap") <= kWidestReadableGap;
    if (data.empty()) return {};
    switch (const int codeType = control.Number("CodeType")) {
        case kEan13:
        case kEan8:
        case kUpcA:
        case kUpcE: return RetailMeaning(codeType, data, control.Number("OptEANUPC") != 0);
        case kCodabar: return gapsRead ? CodabarMeaning(Capitals(data), checked) : Meaning();
        case kCode39: return gapsRead ? Code39Meaning(Capitals(data), checked) : Meaning();
        case kItf: return ItfMeaning(data, checked);
        case kCode93: return Holds(data, "@") ? Meaning() : data;
        case kCode128:
        case kEan128: return Code128Meaning(data, control.Number("OptCODE128") == 0);
        // ReadLinear has no format for these types and would throw.
        default: return {};
    }
}

}  // namespace

std::string DataOf(const Control& control) {
    const Variant text = control.Get("Value");
    std::string bytes(text.Text().size(), 0);
    WideCharToMultiByte(CP_ACP, 0, text.bstrVal, int(bytes.size()), bytes.data(), int(bytes.size()), nullptr, nullptr);
    return bytes;
}

Meaning MeaningOf(const Control& control) {
    const std::string data = DataOf(control);
    const std::string text = control.Number("EscapeStr") ? WithoutBackslashes(data, control.Number("MbcsID")) : data;
    switch (control.Number("CodeType")) {
        case kQrCode: return QrMeaning(control, text);
        case kTezra: return TezraMeaning(control, text);
        case kMaxiCode: return MaxiCodeMeaning(control, text);
        case kPdf417: return Shown(control, text);
        case kDataMatrix: return DataMatrixMeaning(control, text);
        case kDataBar: return DataBarMeaning(control.Number("RssModel"), data);
        case kComposite: return CompositeMeaning(control.Number("CompositeModel"), data);
        default: return LinearMeaning(control, Trimmed(data));
    }
}

}  // namespace glyphor::test
