#pragma once

#include <string_view>

#include "symbology/common/hri_text.h"
#include "symbology/common/status.h"
#include "symbology/common/symbol.h"
#include "symbology/databar/databar_block.h"

namespace glyphor {

struct DataBarOptions {
    DataBarModel model = DataBarModel::Omnidirectional;
    int segmentsPerRow = 4;  // Expanded Stacked only: an even number from 2 to 20
    bool linkage = false;    // tells a reader that a composite component stands above
};

// Makes a GS1 DataBar symbol (ISO/IEC 24724) and writes it to `out` as a DataBarBlock.
//
// The Expanded models take any element strings, with "@1" for FNC1; the others take "01" and a GTIN. A GTIN comes
// without its check digit and may lack leading zeros.
//
// Without a symbol `size` is 0 and the block is empty. That is no failure when the GTIN has no digits at all.
// `text` is replaced when a symbol is made, and when data are too long for an Expanded one; otherwise it is kept.
Status EncodeDataBar(std::string_view data, const DataBarOptions& options, SymbolBlock out, SymbolSizeWord& size,
                     HriText& text);

}  // namespace glyphor
