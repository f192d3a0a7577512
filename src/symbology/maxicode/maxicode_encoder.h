#pragma once

#include <string_view>

#include "symbology/common/status.h"
#include "symbology/common/symbol.h"

namespace glyphor {

// A symbol's modules without the bull's-eye, laid out as a PackedModuleMatrix. The odd rows are drawn half a module
// to the right, and their last position is always light.
struct MaxiCodeGrid {
    static constexpr int kRows = 33;
    static constexpr int kColumns = 30;

    static constexpr PackedModuleMatrix In(ConstSymbolBlock block) { return {block, kRows, kColumns}; }
};

struct MaxiCodeMessage {
    std::string_view primary;  // modes 2 and 3 only: postal code, country and class of service, with their commas
    std::string_view secondary;
};

// Cuts the primary message off the input if the mode has one. Every symbol of a series repeats it, so a series
// divides the secondary message only.
MaxiCodeMessage SplitMaxiCodeMessage(std::string_view input, int modeSetting);

// Writes a MaxiCodeGrid (ISO/IEC 16023). The settings 1 to 5 stand for the modes 2 to 6. A series has at most eight
// symbols; with a total below 2 there is none, and the index is not looked at.
Status EncodeMaxiCode(const MaxiCodeMessage& message, int modeSetting, SeriesPosition series, SymbolBlock out);

}  // namespace glyphor
