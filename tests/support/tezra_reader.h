#pragma once

#include <string>
#include <vector>

#include "symbology/common/symbol.h"

// No outside reader knows Tezra. This one shares no logic with the encoder, and is strict: it corrects nothing, and
// refuses a symbol in which any pattern, check codeword, filler, terminator or pad is not as it should be.

namespace glyphor::test {

struct TezraReading {
    std::string error;  // empty if the symbol is sound
    std::string data;   // inflated if it was compressed; FNC1 is 0x1D

    int version = 0;  // within its model: R3 is 3
    bool rectangular = false;
    int level = 0;  // 0 to 4 for L, M, Q, H and S
    int mask = 0;
    bool gs1 = false;
    bool compressed = false;

    int seriesIndex = 1;  // a symbol on its own is 1 of 1
    int seriesTotal = 1;
    int parity = 0;

    // Modes and count fields, as in "N5 A4": Numeric, Alphanumeric, Byte, Kanji, Double-byte, Zlib.
    std::string segments;
};

// The matrix must be upright and unmirrored.
TezraReading ReadTezra(const PackedModuleMatrix& matrix);

// The data of a symbol or of a whole series in its order, with positions and parity checked; or "(what is wrong)".
std::string JoinTezra(const std::vector<TezraReading>& series);

}  // namespace glyphor::test
