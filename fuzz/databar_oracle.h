#pragma once

// What a DataBar symbol must read as, from the documented rules alone, and how the readers here judge Expanded.

#include <zbar.h>  // before zxing-cpp, whose macros would break zbar's C++ classes

#include <ZXing/BarcodeFormat.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bars.h"
#include "linear_oracle.h"
#include "read_back.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor::fuzz::databar_oracle {

using enum DataBarModel;
using linear_oracle::AllDigits;
using linear_oracle::IsDigit;
using linear_oracle::Mod10CheckDigit;

inline bool IsExpanded(DataBarModel model) {
    return model == Expanded || model == ExpandedStacked;
}

// "01", the 13 digits, which fewer are filled up to from the front, and their check digit.
inline std::string Gtin(std::string_view digits) {
    const std::string gtin = std::string(13 - digits.size(), '0').append(digits);
    return "01" + gtin + Mod10CheckDigit(gtin);
}

// What a reader must find, or nothing where the symbol must be refused.
struct Expected {
    enum { Refused, Made, Empty, Unknown } verdict = Unknown;
    std::string scanned;
    size_t judged = std::string::npos;  // the bytes up to here are certain
};

inline Expected OfGtin(std::string_view data, DataBarModel model) {
    if (data.size() < 3) return {Expected::Empty};
    if (!data.starts_with("01") || data.size() > 15) return {Expected::Refused};
    const std::string_view digits = data.substr(2);
    if (!AllDigits(digits)) return {Expected::Refused};
    const std::string gtin = Gtin(digits);
    if (model == Limited && gtin[2] > '1') return {Expected::Refused};
    return {Expected::Made, gtin};
}

// The characters that the general-purpose field takes, besides digits and letters.
constexpr std::string_view kPunctuation = " !\"%&'()*+,-./:;<=>?_";

// `gtin` where a GTIN at the start gets its check digit, as in DataBar Expanded, and not in a composite's component.
inline Expected OfElementStrings(std::string_view data, bool gtin = true) {
    std::string scanned;
    size_t judged = std::string::npos;
    size_t start = 0;
    if (gtin && data.starts_with("01")) {
        const std::string_view digits = data.substr(2, 13);
        if (AllDigits(digits)) {
            scanned = Gtin(digits);
            start = 2 + digits.size();
        }
    }
    for (size_t i = start; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '@') {
            // The only escape is "@1", which means nothing at the end, and nor does an at sign alone.
            if (i + 1 == data.size()) break;
            if (data[i + 1] != '1') return {Expected::Refused};
            if (i + 2 == data.size()) break;
            scanned += '\x1D';
            ++i;
            // After an FNC1 the field is in numeric mode, also after one in alphanumeric or ISO/IEC 646 mode, so a
            // letter behind that needs the latch 0000 again. The readers here misread those right bits: zxing-cpp
            // skips three zero bits behind an FNC1, for writers that put a numeric latch there, and zbar stays in
            // the mode it was in. So both read "1012@1A" as 1012, GS, 2208, and zbar "10AB@11712345" as 10AB, GS,
            // 1CKV. Only what comes before an FNC1 that does not stand between digits is judged.
            if (judged == std::string::npos && !(IsDigit(data[i + 1]) && i > 0 && IsDigit(data[i - 1]))) {
                judged = scanned.size() - 1;
            }
        } else if (IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                   kPunctuation.find(c) != std::string_view::npos) {
            scanned += c;
        } else {
            return {Expected::Refused};
        }
    }
    return {Expected::Made, scanned, judged};
}

// The bits of a general-purpose field behind `bits` bits of the data field, or -1 where they are not certain: an
// "@1" at the end outside numeric mode, which means nothing, may still cost an FNC1.
inline int GeneralPurposeBits(std::string_view field, int bits, bool* lastDigitAlone = nullptr) {
    constexpr std::string_view kAlphanumericPunctuation = "*,-./";
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isAlphanumeric = [&](char c) {
        return IsDigit(c) || isUpper(c) || kAlphanumericPunctuation.find(c) != std::string_view::npos;
    };
    const auto iso646Bits = [&](char c) { return IsDigit(c) ? 5 : isUpper(c) || (c >= 'a' && c <= 'z') ? 7 : 8; };
    const auto digitsAt = [&](size_t i) {
        size_t n = 0;
        while (i + n < field.size() && IsDigit(field[i + n])) ++n;
        return n;
    };
    enum { kNumeric, kAlphanumeric, kIso646 } mode = kNumeric;
    size_t i = 0;
    while (i < field.size()) {
        const char c = field[i];
        if (c == '@') {
            if (i + 2 == field.size() && mode != kNumeric) return -1;
            if (i + 2 >= field.size()) break;
            const bool withDigit = mode == kNumeric && IsDigit(field[i + 2]);
            bits += withDigit ? 7 : mode == kNumeric ? 9 : 5;
            i += withDigit ? 3 : 2;
            mode = kNumeric;
        } else if (mode == kNumeric) {
            if (IsDigit(c) && i + 1 == field.size()) {
                const int free = 12 - bits % 12;
                const bool fourBits = free >= 4 && free <= 6;
                if (lastDigitAlone) *lastDigitAlone = true;
                bits += fourBits ? 4 : 7;
                i += 1;
            } else if (IsDigit(c) && IsDigit(field[i + 1])) {
                bits += 7;
                i += 2;
            } else if (IsDigit(c) && field.substr(i + 1, 2) == "@1") {
                bits += 7;
                i += 3;
            } else if (isAlphanumeric(c)) {
                bits += 4 + (IsDigit(c) ? 5 : 6);
                mode = kAlphanumeric;
                i += 1;
            } else {
                bits += 4 + 5 + iso646Bits(c);
                mode = kIso646;
                i += 1;
            }
        } else if (mode == kAlphanumeric) {
            const size_t digits = digitsAt(i);
            if (digits >= 6 || (digits >= 4 && i + digits == field.size())) {
                bits += 3;
                mode = kNumeric;
            } else if (isAlphanumeric(c)) {
                bits += IsDigit(c) ? 5 : 6;
                i += 1;
            } else {
                bits += 5 + iso646Bits(c);
                mode = kIso646;
                i += 1;
            }
        } else {
            bool ahead = isAlphanumeric(c) && i + 10 <= field.size();
            for (size_t k = i; ahead && k < i + 10; ++k) ahead = isAlphanumeric(field[k]);
            if (ahead) {
                const bool numeric = IsDigit(c) && digitsAt(i) >= 4;
                bits += numeric ? 3 : 5;
                mode = numeric ? kNumeric : kAlphanumeric;
            } else {
                bits += iso646Bits(c);
                i += 1;
            }
        }
    }
    return bits;
}

// The fields by which DataBar Expanded chooses its method: the identifier, its characters, its data characters (0
// for all the rest) and whether another field may follow.
struct MethodField {
    std::string_view key;
    size_t characters, data;
    bool open;
};

constexpr MethodField kMethodFields[] = {
    {"019", 3, 12, true}, {"01", 2, 13, true},   {"11", 2, 6, false},   {"13", 2, 6, false},   {"15", 2, 6, false},
    {"17", 2, 6, false},  {"3103", 4, 6, false}, {"3202", 4, 6, false}, {"3203", 4, 6, false}, {"3920", 4, 0, true},
    {"3921", 4, 0, true}, {"3922", 4, 0, true},  {"3923", 4, 0, true},  {"3930", 4, 3, true},  {"3931", 4, 3, true},
    {"3932", 4, 3, true}, {"3933", 4, 3, true},  {"310", 4, 6, true},   {"320", 4, 6, true},
};

inline bool IsDate(std::string_view d) {
    const int year = (d[0] - '0') * 10 + d[1] - '0', month = (d[2] - '0') * 10 + d[3] - '0';
    const int day = (d[4] - '0') * 10 + d[5] - '0';
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return false;
    return day >= 1 && day <= kLengths[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
}

// The data characters of a DataBar Expanded symbol of element strings that are encoded as they may be, without
// its check character; -1 where that is not certain.
inline int ExpandedDataWords(std::string_view data, DataBarModel model, int segmentsPerRow,
                             bool* lastDigitAlone = nullptr) {
    // The fields at the start that a compressed method may take.
    struct Found {
        std::string_view identifier, data;
    };
    std::vector<Found> fields;
    for (size_t at = 0; at < data.size();) {
        const MethodField* match = nullptr;
        for (const MethodField& row : kMethodFields) {
            const std::string_view rest = data.substr(at);
            const size_t length =
                row.characters + (row.data ? row.data : rest.size() - std::min(rest.size(), row.characters));
            if (!rest.starts_with(row.key) || rest.size() < length) continue;
            const std::string_view value = rest.substr(row.characters, length - row.characters);
            const bool price = row.key.starts_with("392");  // whose data are the rest as it comes
            if (!price && !AllDigits(value)) continue;
            if (!row.open && length != rest.size()) continue;
            if (row.data == 6 && row.characters == 2 && !IsDate(value)) continue;
            match = &row;
            fields.push_back({rest.substr(0, row.characters), value});
            at += length;
            break;
        }
        if (!match) break;
    }
    const bool gtin = data.starts_with("01") && AllDigits(data.substr(2, 13));
    size_t covered = 0;
    for (const Found& field : fields) covered += field.identifier.size() + field.data.size();

    int bits = -1;
    bool padded = true;
    const bool compressible = gtin && fields.size() >= 2 && fields[0].identifier == "019" &&
                              (covered == data.size() || fields[1].identifier.starts_with("39"));
    if (compressible && fields.size() == 2) {
        const std::string_view id = fields[1].identifier, value = fields[1].data;
        const bool weighed = id == "3103" || id == "3202" || id == "3203";  // six digits
        const int weight = weighed ? std::stoi(std::string(value)) : 0;
        if ((id == "3103" && weight < 32768) || (id == "3202" && weight < 10000) || (id == "3203" && weight <= 22767)) {
            bits = 60;
            padded = false;
        } else if (id.starts_with("392")) {
            bits = GeneralPurposeBits(data.substr(19), 50, lastDigitAlone);
        } else if (id.starts_with("393")) {
            bits = GeneralPurposeBits(data.substr(22), 60, lastDigitAlone);
        }
    }
    if (bits < 0 && compressible) {
        // A weight, and a date or none. Two fields are so only for the identifiers that the step before tried; the
        // project takes no third field that is no date, and no fourth field.
        const std::string_view id = fields[1].identifier;
        const bool weight =
            (id.starts_with("310") || id.starts_with("320")) && IsDigit(id[3]) && fields[1].data[0] == '0';
        const bool fits = fields.size() == 2
                              ? id == "3103" || id == "3202" || id == "3203"
                              : fields.size() == 3 && fields[2].identifier.size() == 2 && fields[2].identifier != "01";
        if (weight && fits) {
            bits = 84;
            padded = false;
        }
    }
    if (bits < 0 && gtin) bits = GeneralPurposeBits(data.size() >= 15 ? data.substr(15) : "", 48, lastDigitAlone);
    if (bits < 0 && !gtin) bits = GeneralPurposeBits(data, 5, lastDigitAlone);
    if (bits < 0) return -1;
    int words = (bits + 11) / 12;
    if (!padded) return words;
    words = std::max(words, 3);
    if (model == DataBarModel::ExpandedStacked && words % segmentsPerRow == 0) ++words;
    return words;
}

// Identifiers that zxing-cpp 1.4 knows, with the lengths of data that it takes, as tried on every identifier of two
// to four digits. `key` stands for every identifier of `characters` digits that begins with it. It finds no DataBar
// Expanded symbol that holds another identifier, or data of another length.
struct KnownField {
    std::string_view key;
    size_t characters, least, most;
    bool digits;  // else any character that the general-purpose field takes
};

constexpr KnownField kKnownFields[] = {
    {"01", 2, 14, 14, true},  {"00", 2, 18, 18, true},  {"02", 2, 14, 14, true},  {"10", 2, 1, 20, false},
    {"11", 2, 6, 6, true},    {"13", 2, 6, 6, true},    {"15", 2, 6, 6, true},    {"17", 2, 6, 6, true},
    {"20", 2, 2, 2, true},    {"21", 2, 1, 20, false},  {"22", 2, 1, 20, false},  {"240", 3, 1, 30, false},
    {"30", 2, 1, 8, true},    {"37", 2, 1, 8, true},    {"310", 4, 6, 6, true},   {"320", 4, 6, 6, true},
    {"392", 4, 1, 15, true},  {"393", 4, 4, 18, true},  {"402", 3, 17, 17, true}, {"410", 3, 13, 13, true},
    {"414", 3, 13, 13, true}, {"420", 3, 1, 20, false}, {"422", 3, 3, 3, true},   {"8005", 4, 6, 6, true},
    {"9", 2, 1, 30, false},
};

inline const KnownField* FindKnownField(std::string_view text) {
    for (const KnownField& field : kKnownFields) {
        if (text.starts_with(field.key) && text.size() >= field.characters &&
            AllDigits(text.substr(0, field.characters))) {
            return &field;
        }
    }
    return nullptr;
}

// Whether zxing-cpp 1.4 knows every element string of `scanned`, which has GS for FNC1, and so must find the symbol.
// It finds none of data that hold no element string, nor of a GTIN alone, which zxing-wasm reads.
inline bool KnownToZXing(std::string_view scanned) {
    if (scanned.empty() || (scanned.starts_with("01") && scanned.size() == 16)) return false;
    while (!scanned.empty()) {
        const KnownField* field = FindKnownField(scanned);
        if (!field) return false;
        scanned.remove_prefix(field->characters);
        // A field of varying length ends at FNC1 or with the data; one of fixed length may have an FNC1 behind it.
        const size_t length = field->least == field->most ? field->most : scanned.find('\x1D');
        const std::string_view value = scanned.substr(0, length);
        if (value.size() < field->least || value.size() > field->most || value.find('\x1D') != std::string_view::npos ||
            (field->digits && !AllDigits(value))) {
            return false;
        }
        scanned.remove_prefix(value.size());
        // Behind a last FNC1 come the padding's latches, which the readers misread as they do a latch behind any.
        if (scanned.starts_with('\x1D') && scanned.size() == 1) return false;
        if (scanned.starts_with('\x1D')) scanned.remove_prefix(1);
    }
    return true;
}

// Element strings that zxing-cpp 1.4 knows, from the fuzzer's input: a GTIN or none, often one that a compressed
// method takes, then up to three fields. FNC1 follows each but the last that is of varying length, and now and then
// one of fixed length.
inline std::string KnownElementStrings(FuzzedDataProvider& input) {
    constexpr std::string_view kDigits = "0123456789";
    static const std::string kCharacters =
        std::string(kDigits) + "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" + std::string(kPunctuation);
    const auto characters = [&](std::string_view choices, size_t count) {
        std::string text;
        while (text.size() < count) text += choices[input.ConsumeIntegralInRange<size_t>(0, choices.size() - 1)];
        return text;
    };
    std::string data;
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: break;
        case 1: data = "01" + characters(kDigits, 13); break;
        default: data = "019" + characters(kDigits, 12);
    }
    // The GTIN, first in the table, comes only first, where the symbol adds its check digit.
    const auto fields = std::span(kKnownFields).subspan(1);
    for (int count = input.ConsumeIntegralInRange(1, 3); count > 0; --count) {
        const KnownField& field = fields[input.ConsumeIntegralInRange<size_t>(0, fields.size() - 1)];
        data += field.key;
        data += characters(kDigits, field.characters - field.key.size());
        data += characters(field.digits ? kDigits : kCharacters, input.ConsumeIntegralInRange(field.least, field.most));
        if (count > 1 && (field.least != field.most || input.ConsumeBool())) data += "@1";
    }
    return data;
}

// zxing-cpp 1.4 gives the element strings of Expanded as they are printed, each identifier in parentheses, so
// parentheses and GS are left out of the comparison. It must find every symbol whose element strings it knows. zbar
// garbles Expanded symbols that zxing-wasm reads, even without FNC1, and is no judge here.
inline void JudgeExpanded(const std::string& what, std::string_view data, const GreyImage& image,
                          const Expected& expected) {
    const auto without = [](std::string_view text, std::string_view characters) {
        std::string kept;
        for (const char c : text) {
            if (characters.find(c) == std::string_view::npos) kept += c;
        }
        return kept;
    };
    const std::string_view certain = std::string_view(expected.scanned).substr(0, expected.judged);
    const std::string meant = without(certain, "()\x1D");
    const Reading reading = ReadWithZXing(image, ZXing::BarcodeFormat::DataBarExpanded);
    if (!reading.found) {
        if (KnownToZXing(expected.scanned)) ReportMismatch(what, data, meant, "(nothing found)");
        return;
    }
    const std::string printed = without(reading.bytes, "()\x1D");
    if (certain.size() == expected.scanned.size() ? printed != meant : !printed.starts_with(meant)) {
        ReportMismatch(what, data, meant, reading.bytes);
    }
}

// Reads a symbol whose rows begin at `runs`, where a reader here reads it.
inline void ReadBack(const std::string& what, std::string_view data, const DataBarOptions& options,
                     ConstSymbolBlock runs, const Expected& expected) {
    const DataBarModel model = options.model;
    // The symbol rows 8 modules high, the separators 1.
    const int separators = model == Stacked ? 1 : model == StackedOmnidirectional || model == ExpandedStacked ? 3 : 0;
    const RunRows rows(runs);
    const auto heightOf = [&](int row) { return row % (separators + 1) == 0 ? 8 : 1; };
    GreyImage image((rows.Width() + 2 * kBarQuietZone) * kBarScale,
                    (rows.Height(heightOf) + 2 * kBarQuietZone) * kBarScale);
    rows.Draw(image, kBarQuietZone, kBarQuietZone, heightOf);
    switch (model) {
        case Omnidirectional:
        case Truncated:
            // zxing-cpp 1.4 gives the GTIN without its identifier, and does not know the linkage flag.
            if (!options.linkage) {
                ExpectBytes(what, data, ReadWithZXing(image, ZXing::BarcodeFormat::DataBar),
                            expected.scanned.substr(2));
            }
            break;
        case Expanded: JudgeExpanded(what, data, image, expected); break;
        case Stacked:
        case StackedOmnidirectional:
            ExpectBytes(what + ", read by zbar,", data, ReadWithZbar(image, zbar::ZBAR_DATABAR), expected.scanned);
            break;
        default: break;
    }
}

}  // namespace glyphor::fuzz::databar_oracle
