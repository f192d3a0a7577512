#pragma once

// What a linear symbol must read as, worked out from the documented rules of each symbology alone: the check
// characters that are added, the escapes of the code sets, and for EAN-128 the identifiers that the text shows.

#include <zbar.h>  // before zxing-cpp, whose macros would break zbar's C++ classes

#include <ZXing/BarcodeFormat.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "bars.h"
#include "read_back.h"
#include "symbology/linear/linear_encoder.h"

namespace glyphor::fuzz::linear_oracle {

using Id = LinearEncoderId;
using ZXing::BarcodeFormat;
using namespace zbar;

// What a symbol of the data must be, from the documented rules alone.
struct Expected {
    enum { Refused, Made, Unknown } verdict = Unknown;
    std::string scanned;                         // as zxing-cpp gives it
    std::string text;                            // the human-readable text
    BarcodeFormat format = BarcodeFormat::None;  // None where no outside reader reads the symbol
    int zbarType = 0;                            // 0 where zbar is no judge
    std::string zbarScanned;
    std::string identifier;  // "]C1" and the like, where it matters
    int wideModules = 2;
    bool readable = true;  // false where the reader's own limits keep it from this symbol
};

inline Expected Refused() {
    return {.verdict = Expected::Refused};
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool AllDigits(std::string_view text) {
    for (const char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// Weights 3 and 1 from the right, as EAN, UPC and ITF have them.
inline char Mod10CheckDigit(std::string_view digits) {
    int sum = 0, weight = 3;
    for (auto c = digits.rbegin(); c != digits.rend(); ++c, weight = 4 - weight) sum += (*c - '0') * weight;
    return char('0' + (10 - sum % 10) % 10);
}

inline std::string Filled(std::string_view digits, size_t count) {
    std::string filled(digits.substr(0, count));
    filled.resize(count, '0');
    return filled;
}

// The 12 digits of the UPC-A number that a UPC-E symbol stands for (number system 0), without check digit.
inline std::string UpcAOfUpcE(std::string_view d) {
    const std::string m(d.substr(0, 5));
    switch (d[5]) {
        case '0':
        case '1':
        case '2': return std::string("0") + d[0] + d[1] + d[5] + "0000" + d[2] + d[3] + d[4];
        case '3': return std::string("0") + d[0] + d[1] + d[2] + "00000" + d[3] + d[4];
        case '4': return std::string("0") + d[0] + d[1] + d[2] + d[3] + "00000" + d[4];
        default: return std::string("0") + m + "0000" + d[5];
    }
}

inline Expected EanUpc(std::string_view data, Id id) {
    const bool upcE = id == Id::UpcE || id == Id::UpcEAddOn;
    const bool upcA = id == Id::UpcA || id == Id::UpcAAddOn;
    const bool ean8 = id == Id::Ean8 || id == Id::Ean8AddOn;
    const bool addOn = id == Id::Ean13AddOn || id == Id::Ean8AddOn || id == Id::UpcAAddOn || id == Id::UpcEAddOn;
    const size_t digits = upcE ? 6 : upcA ? 11 : ean8 ? 7 : 12;
    if (data.size() > digits + (addOn ? 5 : 0)) return Refused();
    const std::string main = Filled(data, digits);
    const std::string extra = data.size() > digits ? std::string(data.substr(digits)) : "";
    const std::string added = Filled(extra, extra.size() <= 2 ? 2 : 5);
    if (!AllDigits(main) || (addOn && !AllDigits(added))) return Refused();

    Expected expected{.verdict = Expected::Made};
    std::string number;
    if (upcE) {
        const std::string upcA = UpcAOfUpcE(main);
        const char check = Mod10CheckDigit(upcA);
        expected.text = main + check;
        number = "0" + main + check;
        expected.format = BarcodeFormat::UPCE;
        expected.zbarType = ZBAR_UPCE;
    } else {
        number = (upcA ? "0" : "") + main;
        number += Mod10CheckDigit(number);
        expected.text = upcA ? number.substr(1) : number;
        expected.zbarScanned = number;
        if (upcA) number.erase(0, 1);  // zxing-cpp gives UPC-A its own 12 digits
        expected.format = ean8 ? BarcodeFormat::EAN8 : upcA ? BarcodeFormat::UPCA : BarcodeFormat::EAN13;
        expected.zbarType = ean8 ? ZBAR_EAN8 : ZBAR_EAN13;
    }
    expected.scanned = number;
    if (expected.zbarScanned.empty()) expected.zbarScanned = number;
    if (addOn) {
        expected.text += " " + added;
        expected.scanned += " " + added;  // zxing-cpp's way
        expected.zbarScanned += added;
        expected.zbarType = ZBAR_COMPOSITE;
    }
    return expected;
}

inline Expected Codabar(std::string_view data, const LinearOptions& options) {
    if (options.checkDigits < 0 || options.checkDigits > 1 || options.characterGap > 10) return Refused();
    if (data.size() > 120) return Refused();
    std::string symbol(data);
    for (char& c : symbol) {
        if (uint8_t(c) > 96) c = char(c - 32);
    }
    const auto isStart = [](char c) { return c >= 'A' && c <= 'D'; };
    if (symbol.empty() || !isStart(symbol.front())) symbol.insert(0, 1, 'A');
    if (symbol.size() < 2 || !isStart(symbol.back())) symbol += symbol.front();
    int sum = 0;
    static constexpr std::string_view kValues = "0123456789-$:/.+ABCD";
    for (size_t i = 0; i < symbol.size(); ++i) {
        const size_t value = kValues.find(symbol[i]);
        const bool atEnd = i == 0 || i + 1 == symbol.size();
        if (value == std::string_view::npos || (value >= 16) != atEnd) return Refused();
        sum += int(value);
    }
    if (options.checkDigits == 1) symbol.insert(symbol.size() - 1, 1, kValues[(16 - sum % 16) % 16]);

    // zxing-cpp leaves out the start and the stop, zbar does not; neither reads a single data character. zbar
    // reads past its own buffer at a symbol of 32 characters or more.
    const std::string inner = symbol.substr(1, symbol.size() - 2);
    return {.verdict = Expected::Made,
            .scanned = inner,
            .text = symbol,
            .format = BarcodeFormat::Codabar,
            .zbarType = symbol.size() < 32 ? ZBAR_CODABAR : 0,
            .zbarScanned = symbol,
            .wideModules = 3,
            .readable = inner.size() >= 2 && options.characterGap <= 6};
}

inline Expected Itf(std::string_view data, const LinearOptions& options) {
    if (options.checkDigits < 0 || options.checkDigits > 1) return Refused();
    if (data.size() > 120 || !AllDigits(data)) return Refused();
    std::string digits(data);
    if ((digits.size() + options.checkDigits) % 2 == 1) digits += '0';
    if (options.checkDigits == 1) digits += Mod10CheckDigit(digits);
    // Neither reader takes fewer than six digits.
    return {.verdict = Expected::Made,
            .scanned = digits,
            .text = digits,
            .format = BarcodeFormat::ITF,
            .zbarType = ZBAR_I25,
            .zbarScanned = digits,
            .wideModules = 3,
            .readable = digits.size() >= 6};
}

constexpr std::string_view kCode39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

inline Expected Code39(std::string_view data, const LinearOptions& options) {
    if (options.checkDigits < 0 || options.checkDigits > 1 || options.characterGap > 10) return Refused();
    std::string symbol(data);
    if (symbol.empty() || symbol.front() != '*') symbol.insert(0, 1, '*');
    if (symbol.size() > 121) return Refused();
    for (char& c : symbol) {
        if (uint8_t(c) >= 97) c = char(c - 32);
    }
    if (symbol.size() < 2 || symbol.back() != '*') symbol += '*';
    std::string inner = symbol.substr(1, symbol.size() - 2);
    int sum = 0;
    for (const char c : inner) {
        const size_t value = kCode39Characters.find(c);
        if (value == std::string_view::npos) return Refused();
        sum += int(value);
    }
    if (options.checkDigits == 1) inner += kCode39Characters[sum % 43];
    return {.verdict = Expected::Made,
            .scanned = inner,
            .text = "*" + inner + "*",
            .format = BarcodeFormat::Code39,
            .zbarType = ZBAR_CODE39,
            .zbarScanned = inner,
            .wideModules = 3,
            .readable = !inner.empty() && options.characterGap <= 6};
}

// Code 93's full ASCII: a shift character and the next one stand for one byte; 0 where the pair means nothing.
inline int FullAscii(char shift, char c) {
    if (c < 'A' || c > 'Z') return shift == '/' && c == 'Z' ? ':' : 0;
    const int n = c - 'A';
    switch (shift) {
        case '$': return 1 + n;
        case '+': return 'a' + n;
        case '/': return n <= 14 ? '!' + n : c == 'Z' ? ':' : 0;
        case '%':
            if (n <= 4) return 0x1B + n;
            if (n <= 9) return ';' + n - 5;
            if (n <= 14) return '[' + n - 10;
            if (n <= 19) return '{' + n - 15;
            return c == 'V' ? '@' : c == 'W' ? '`' : 0;  // NUL and the three DELs are left to the tests
    }
    return 0;
}

inline Expected Code93(std::string_view data) {
    if (data.size() > 250) return Refused();
    Expected expected{
        .verdict = Expected::Made, .text = std::string(data), .format = BarcodeFormat::Code93, .zbarType = ZBAR_CODE93};
    std::string values;  // the data characters, with the escapes as the shift characters
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '@') {
            if (i + 1 == data.size()) break;
            const char shift = data[++i];
            if (shift != '$' && shift != '%' && shift != '/' && shift != '+') return Refused();
            values += char(shift | 0x80);
        } else if (kCode39Characters.find(data[i]) == std::string_view::npos) {
            return Refused();
        } else {
            values += data[i];
        }
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (!(values[i] & 0x80)) {
            expected.scanned += values[i];
            continue;
        }
        const int byte = i + 1 < values.size() ? FullAscii(char(values[i] & 0x7F), values[i + 1]) : 0;
        if (byte == 0) return {.verdict = Expected::Unknown};
        expected.scanned += char(byte);
        ++i;
    }
    expected.zbarScanned = expected.scanned;
    expected.readable = !expected.scanned.empty();
    return expected;
}

// The application identifiers that the text shows: the key as printed, the characters that the identifier takes,
// and its fields, negative for one of variable length.
struct Identifier {
    const char* key;
    int characters;
    int fields[3];
};

constexpr Identifier kIdentifiers[] = {
    {"00", 2, {18}},        {"01", 2, {14}},        {"02", 2, {14}},     {"03", 2, {14}},
    {"04", 2, {16}},        {"10", 2, {-20}},       {"11", 2, {6}},      {"12", 2, {6}},
    {"13", 2, {6}},         {"15", 2, {6}},         {"17", 2, {6}},      {"20", 2, {2}},
    {"21", 2, {-20}},       {"22", 2, {-29}},       {"23", 3, {-19}},    {"240", 3, {-30}},
    {"241", 3, {-30}},      {"250", 3, {-30}},      {"251", 3, {-30}},   {"252", 3, {27}},
    {"253", 3, {13, -17}},  {"30", 2, {-8}},        {"310", 4, {6}},     {"311", 4, {6}},
    {"312", 4, {6}},        {"313", 4, {6}},        {"314", 4, {6}},     {"315", 4, {6}},
    {"316", 4, {6}},        {"320", 4, {6}},        {"321", 4, {6}},     {"322", 4, {6}},
    {"323", 4, {6}},        {"324", 4, {6}},        {"325", 4, {6}},     {"326", 4, {6}},
    {"327", 4, {6}},        {"328", 4, {6}},        {"329", 4, {6}},     {"330", 4, {6}},
    {"331", 4, {6}},        {"332", 4, {6}},        {"333", 4, {6}},     {"334", 4, {6}},
    {"335", 4, {6}},        {"336", 4, {6}},        {"337", 4, {6}},     {"340", 4, {6}},
    {"341", 4, {6}},        {"342", 4, {6}},        {"343", 4, {6}},     {"344", 4, {6}},
    {"345", 4, {6}},        {"346", 4, {6}},        {"347", 4, {6}},     {"348", 4, {6}},
    {"349", 4, {6}},        {"350", 4, {6}},        {"351", 4, {6}},     {"352", 4, {6}},
    {"353", 4, {6}},        {"354", 4, {6}},        {"355", 4, {6}},     {"356", 4, {6}},
    {"360", 4, {6}},        {"361", 4, {6}},        {"362", 4, {6}},     {"363", 4, {6}},
    {"364", 4, {6}},        {"365", 4, {6}},        {"366", 4, {6}},     {"367", 4, {6}},
    {"368", 4, {6}},        {"369", 4, {6}},        {"37", 2, {-8}},     {"390", 4, {15}},
    {"391", 4, {3, 15}},    {"392", 4, {15}},       {"393", 4, {3, 15}}, {"400", 3, {-30}},
    {"401", 3, {-30}},      {"402", 3, {18}},       {"403", 3, {-30}},   {"410", 3, {13}},
    {"411", 3, {13}},       {"412", 3, {13}},       {"413", 3, {13}},    {"414", 3, {13}},
    {"415", 3, {13}},       {"420", 3, {9}},        {"421", 3, {2, -9}}, {"422", 3, {3}},
    {"423", 3, {3, -12}},   {"424", 3, {3}},        {"425", 3, {3}},     {"426", 3, {3}},
    {"7001", 4, {13}},      {"7002", 4, {-30}},     {"7003", 4, {10}},   {"7030", 4, {3, -27}},
    {"7031", 4, {3, -27}},  {"703", 4, {3, -27}},   {"8001", 4, {14}},   {"8002", 4, {-20}},
    {"8003", 4, {14, -16}}, {"8004", 4, {-30}},     {"8005", 4, {6}},    {"8006", 4, {14, 2, 2}},
    {"8007", 4, {-30}},     {"8008", 4, {8, -4}},   {"8018", 4, {18}},   {"8020", 4, {-25}},
    {"8100", 4, {1, 5}},    {"8101", 4, {1, 5, 4}}, {"8102", 4, {1, 1}}, {"90", 2, {-30}},
    {"91", 2, {-30}},       {"92", 2, {-30}},       {"93", 2, {-30}},    {"94", 2, {-30}},
    {"95", 2, {-30}},       {"96", 2, {-30}},       {"97", 2, {-30}},    {"98", 2, {-30}},
    {"99", 2, {-30}},
};
static_assert(std::size(kIdentifiers) == 125);

// The identifier that the text begins with, in the order of the table: a key that sorts after the text ends the
// search.
inline const Identifier* FindIdentifier(std::string_view text) {
    for (const Identifier& identifier : kIdentifiers) {
        if (size_t(identifier.characters) > text.size()) continue;
        const std::string_view key = identifier.key;
        const int order = text.substr(0, key.size()).compare(key);
        if (order == 0) return &identifier;
        if (order < 0) return nullptr;
    }
    return nullptr;
}

// The human-readable text of GS1 data: each identifier that is known in parentheses before its fields, and the
// rest plain from the first unknown one on.
class Gs1Text {
public:
    // At a character that is no escape, with the data from it on.
    void Start(std::string_view rest) {
        if (state_ != kAtIdentifier) return;
        identifier_ = FindIdentifier(rest);
        if (!identifier_) {
            state_ = kPlain;
            return;
        }
        text_ += '(';
        state_ = kInside;
        column_ = 0;
        count_ = 0;
    }

    void Put(char c) {
        text_ += c;
        if (state_ != kInside) return;
        if (++count_ == Length()) EndColumn();
    }

    // FNC1 ends the field that it stands in, even the identifier's own characters, but closes no parenthesis.
    void Fnc1() {
        if (state_ == kInside) EndColumn(false);
    }

    const std::string& Text() const { return text_; }

private:
    // The identifier's own characters are column 0, its fields the next ones.
    int Length() const { return column_ == 0 ? identifier_->characters : std::abs(identifier_->fields[column_ - 1]); }

    void EndColumn(bool counted = true) {
        if (column_ == 0 && counted) text_ += ')';
        ++column_;
        count_ = 0;
        if (column_ > 3 || identifier_->fields[column_ - 1] == 0) state_ = kAtIdentifier;
    }

    enum { kPlain, kAtIdentifier, kInside } state_ = kAtIdentifier;
    const Identifier* identifier_ = nullptr;
    int column_ = 0, count_ = 0;
    std::string text_;
};

// Code 128 and EAN-128, as ISO/IEC 15417 reads them: FNC1 as GS but in first place, where it makes the data GS1;
// FNC2 and FNC3 as nothing; FNC4 adding 128 to the next character, and two of them doing so until two more.
inline Expected Code128(std::string_view data, Id id) {
    if (data.size() > 250) return Refused();
    const bool gs1 = int(id) >> 8 == 9;
    char set = "ABC*"[(int(id) & 15) - 1];
    const auto digitsAt = [&](size_t i) {
        size_t n = 0;
        while (i + n < data.size() && IsDigit(data[i + n])) ++n;
        return n;
    };
    if (set == '*') set = digitsAt(0) >= 4 ? 'C' : 'B';

    Expected expected{.verdict = Expected::Made, .format = BarcodeFormat::Code128, .zbarType = ZBAR_CODE128};
    Gs1Text text;
    bool shifted = false, extended = false, latched = false, functions = false;
    int symbols = gs1 ? 1 : 0;  // after the start character
    const auto putByte = [&](int byte, bool shown) {
        if (shown) text.Put(char(byte));  // without FNC4's 128
        if (extended != latched) byte += 128;
        extended = false;
        expected.scanned += char(byte);
    };
    size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        const bool escape = c == '@';
        if (escape && i + 1 == data.size()) break;  // an at sign at the very end is dropped
        const char e = escape ? data[i + 1] : 0;
        if (e == 'S' && (i + 2 == data.size() || data.substr(i + 2) == "@")) {
            if (shifted) return Refused();
            break;  // and so is a Shift that nothing follows
        }
        if (gs1 && !escape) text.Start(data.substr(i));
        if (set == 'C') {
            if (escape && (e == '1' || e == 'A' || e == 'B' || e == 'C')) {
                // handled as in the other sets
            } else if (!escape && IsDigit(c) && i + 1 < data.size() && IsDigit(data[i + 1])) {
                expected.scanned += c;
                expected.scanned += data[i + 1];
                text.Put(c);
                if (gs1) text.Start(data.substr(i + 1));  // an identifier may begin within a pair
                text.Put(data[i + 1]);
                ++symbols;
                i += 2;
                continue;
            } else {
                set = 'B';
                ++symbols;
                continue;
            }
        }
        const char current = shifted ? char('A' + 'B' - set) : set;
        if (!escape) {
            if (!shifted && !extended && set != 'C' && (int(id) & 15) == 4 && digitsAt(i) >= 6) {
                set = 'C';
                ++symbols;
                continue;
            }
            if (uint8_t(c) < 32 || uint8_t(c) > 127) return Refused();
            const bool control = current == 'A' && uint8_t(c) >= 0x60;
            putByte(control ? c - 0x60 : c, !control);
            shifted = false;
            ++symbols;
            ++i;
            continue;
        }
        i += 2;
        ++symbols;
        switch (e) {
            case '1':
                if (shifted || extended) return {};
                if (symbols == 1) {
                    expected.identifier = "]C1";
                } else if (expected.scanned.size() <= 2) {
                    return {};  // behind an application indicator a flag, which readers tell in their own ways
                } else {
                    expected.scanned += '\x1D';
                }
                text.Fnc1();
                break;
            case '2':
            case '3':
                if (shifted) return {};
                functions = true;
                break;
            case '4':
                if (shifted) return {};
                if (extended) latched = !latched;
                extended = !extended;
                functions = true;
                break;
            case '@': putByte('@', true), shifted = false; break;
            case '\\': putByte('\\', false), shifted = false; break;
            case 'D': putByte(current == 'A' ? 0x1F : 0x7F, false), shifted = false; break;
            case 'A':
            case 'B':
            case 'C':
                if (shifted) return Refused();
                if (e == set) --symbols;
                set = e;
                break;
            case 'S':
                if (shifted) return Refused();
                shifted = true;
                break;
            default: return Refused();
        }
    }
    if (shifted || extended) return {};  // a Shift or FNC4 with nothing to act on
    if (expected.identifier.empty()) expected.identifier = gs1 ? "]C1" : "]C0";
    expected.text = text.Text();
    expected.readable = !expected.scanned.empty();  // zxing-cpp finds no symbol without data
    // zbar reads FNC1 and the code sets as zxing-cpp does, but not the function characters, nor an FNC1 at the end,
    // and it loses characters of long symbols.
    if (functions || expected.scanned.ends_with('\x1D') || expected.scanned.size() > 64) expected.zbarType = 0;
    expected.zbarScanned = expected.scanned;
    return expected;
}

inline Expected Oracle(std::string_view data, Id id, const LinearOptions& options) {
    while (data.ends_with('\0')) data.remove_suffix(1);
    if (data.find('\0') != std::string_view::npos || id == Id(0x100)) return Refused();
    switch (int(id) >> 8) {
        case 1:
        case 2: return EanUpc(data, id);
        case 3: return Codabar(data, options);
        case 4: return Itf(data, options);
        case 6: return Code39(data, options);
        case 7: return Code93(data);
        case 8:
        case 9: return Code128(data, id);
        default: return {};
    }
}

// Reads the elements with zxing-cpp, and where zbar reads them with zbar too.
inline void ReadBack(const std::string& what, std::string_view input, Id id, ConstSymbolBlock elements,
                     const Expected& expected) {
    const GreyImage image = DrawElements(elements, expected.wideModules);
    const Reading reading = ReadWithZXing(image, expected.format);
    ExpectBytes(what, input, reading, expected.scanned);
    // zxing-cpp takes a check character of value 102 behind one letter or two digits for FNC1 behind an
    // application indicator.
    const bool indicator = reading.symbologyIdentifier == "]C2" && expected.scanned.size() <= 2;
    if (int(id) >> 8 >= 8 && reading.symbologyIdentifier != expected.identifier && !indicator) {
        ReportMismatch(what + "'s identifier", input, expected.identifier, reading.symbologyIdentifier);
    }
    if (expected.zbarType == 0) return;
    const Reading second =
        expected.zbarType == ZBAR_COMPOSITE
            ? ReadWithZbar(image, ZBAR_COMPOSITE, {ZBAR_EAN13, ZBAR_EAN8, ZBAR_UPCE, ZBAR_EAN2, ZBAR_EAN5})
            : ReadWithZbar(image, expected.zbarType);
    // zbar is the second opinion: its limits of length are its own, but what it reads must agree.
    if (second.found) ExpectBytes(what + ", read by zbar,", input, second, expected.zbarScanned);
}

}  // namespace glyphor::fuzz::linear_oracle
