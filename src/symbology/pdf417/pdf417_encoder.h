#pragma once

#include <string_view>

#include "symbology/common/status.h"
#include "symbology/common/symbol.h"

namespace glyphor {

enum class Pdf417Model {
    Standard = 1,  // ISO/IEC 15438
    Truncated,
    Micro,  // ISO/IEC 24728
    CcA,    // the 2D components of a composite symbol (ISO/IEC 24723); their data are a GS1 element string
    CcB,
    CcC,
};

// The wishes for a symbol's shape. A field outside its range gives Status::BadSize.
struct Pdf417OptionWord {
    int columns = 0;    // of data: 1 to 30, or 0 for free
    int rows = 0;       // 3 to 90, or 0 for free
    int aspect = 16;    // width to height in sixteenths, when both are free: 2 to 128, or 0 for no such size
    int rowHeight = 4;  // in modules: 1 to 10
};

struct Pdf417Options {
    Pdf417Model model = Pdf417Model::Standard;
    int eccSetting = 0;  // 1 to 9 for the levels 0 to 8, or 0 to go by the data; Micro, CC-A and CC-B have no levels
    Pdf417OptionWord layout;
    SeriesPosition series;  // a total above 1 makes a Macro PDF417 symbol
    int fileId = 0;         // of the series: 0 to 899
};

// Writes a PackedModuleMatrix with one row for each row of the symbol, and a zero byte behind it. No byte of the
// matrix itself is zero. A failure leaves `out` and `size` as they were.
Status EncodePdf417(std::string_view data, const Pdf417Options& options, SymbolBlock out, SymbolSizeWord& size);

}  // namespace glyphor
