#pragma once

// What a DataBar symbol must read as, from the documented rules alone, and how the readers here judge Expanded.

#include <zbar.h>  // before zxing-cpp, whose macros would break zbar's C++ classes

#include <ZXing/BarcodeFormat.h>

#include <string>
#include <string_view>

#include "bars.h"
#include "linear_oracle.h"
#include "read_back.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor::fuzz::databar_oracle {

using enum DataBarModel;
using linear_oracle::IsDigit;
using linear_oracle::Mod10CheckDigit;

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
    for (const char c : digits) {
        if (!IsDigit(c)) return {Expected::Refused};
    }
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
        bool allDigits = true;
        for (const char c : digits) allDigits = allDigits && IsDigit(c);
        if (allDigits) {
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
            // After an FNC1 that stands between digits the field stays in numeric mode. After any other the readers
            // here go on in the mode that they see fit: zxing-cpp and zbar read "1012@1A" as 1012, GS, 2208, and
            // zbar "10AB@11712345" as 10AB, GS, 1CKV. Only what comes before such an FNC1 is judged.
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

// zxing-cpp 1.4 gives the element strings of Expanded as they are printed, each identifier in parentheses, and
// finds no symbol whose identifiers it does not know; so parentheses and GS are left out of the comparison. zbar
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
    const Reading reading = ReadWithZXing(image, ZXing::BarcodeFormat::DataBarExpanded);
    if (reading.found) {  // else its identifiers are unknown to zxing-cpp, or they are not identifiers at all
        const std::string printed = without(reading.bytes, "()\x1D"), meant = without(certain, "()\x1D");
        if (certain.size() == expected.scanned.size() ? printed != meant : !printed.starts_with(meant)) {
            ReportMismatch(what, data, meant, reading.bytes);
        }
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
