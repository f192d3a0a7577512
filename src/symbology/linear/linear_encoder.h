#pragma once

#include <cstdint>
#include <string_view>

#include "symbology/common/hri_text.h"
#include "symbology/common/status.h"
#include "symbology/common/symbol.h"

namespace glyphor {

// The symbology times 256, plus the variant.
enum class LinearEncoderId : int32_t {
    None = -1,
    Ean13 = 0x101,
    Ean8 = 0x102,
    Ean13AddOn = 0x103,
    Ean8AddOn = 0x104,
    UpcA = 0x201,
    UpcE = 0x202,
    UpcAAddOn = 0x203,
    UpcEAddOn = 0x204,
    Nw7 = 0x301,  // Codabar
    Itf = 0x401,
    ItfBearerBars = 0x402,  // the same elements: the renderer adds the bearer bars
    StfNormal = 0x501,
    StfShort = 0x502,
    Code39 = 0x601,
    Code93 = 0x701,
    Code128A = 0x801,
    Code128B = 0x802,
    Code128C = 0x803,
    Code128Auto = 0x804,
    Ean128A = 0x901,
    Ean128B = 0x902,
    Ean128C = 0x903,
    Ean128Auto = 0x904,
    Msi = 0xA01,
    Code11 = 0xB01,
    PlesseyDual = 0xC01,
    PlesseySingle = 0xC02,
    Anker = 0xC03,
};

// The 2D component that the last character of an EAN-128 symbol announces (ISO/IEC 24723).
enum class Ean128Linkage { None, CcAOrCcB, CcC };

// A symbology ignores the options that do not name it.
struct LinearOptions {
    // Optional check characters: up to 1 for Codabar, ITF, STF and Code 39, and up to 2 for MSI. Code 11 always
    // has C, and 1 adds K.
    int checkDigits = 0;
    int characterGap = 1;  // modules between the characters of Codabar and Code 39, up to 10
    Ean128Linkage linkage = Ean128Linkage::None;
};

struct LinearResult {
    Status status = Status::Ok;
    int elementCount = 0;
};

// Writes the symbol's elements (see element.h) and a 0 byte to `out`, and replaces `text` with its human-readable
// text. A failure leaves no elements and an empty text. Zero bytes at the end of the data are ignored.
LinearResult EncodeLinear(std::string_view data, LinearEncoderId id, const LinearOptions& options, SymbolBlock out,
                          HriText& text);

}  // namespace glyphor
