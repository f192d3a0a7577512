#pragma once

#include "symbology/common/symbol.h"
#include "symbology/databar/run_length_list.h"

namespace glyphor::databar {

// Writes the RunLengthList that stands between the components, given the linear component's top row. It starts
// above that row's first module; over EAN/UPC one module further left. Returns its rows and its length in bytes.
SymbolSizeWord MakeCompositeSeparator(RunRow linear, SymbolBlock out, int model);

}  // namespace glyphor::databar
