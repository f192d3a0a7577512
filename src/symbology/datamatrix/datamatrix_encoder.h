#pragma once

#include <cstdint>
#include <string_view>

#include "symbology/common/status.h"
#include "symbology/common/symbol.h"

namespace glyphor {

// The values of DmxModel.
enum class DataMatrixModel { Square = 1, Rectangular, SquareGs1, RectangularGs1 };

struct DataMatrixOptions {
    DataMatrixModel model = DataMatrixModel::Square;
    int sizeIndex = 0;      // from 1 among the sizes of the model's shape; 0 takes the smallest that holds the data
    SeriesPosition series;  // at most 16 symbols; with a total below 2 there is none, and the index is not looked at
    uint16_t parity = 0;    // identifies the series: the sum of the bytes of all its pieces
};

// Writes an ECC 200 symbol (ISO/IEC 16022) as a PackedModuleMatrix. `sizeWord` gets its rows and columns, or zero.
// At the start of the data, and of no later piece of a series, "@1" is FNC1, "@5" and "@6" are the macros 05 and 06,
// and an at sign before any other byte is dropped.
Status EncodeDataMatrix(std::string_view data, const DataMatrixOptions& options, SymbolBlock out,
                        SymbolSizeWord& sizeWord);

}  // namespace glyphor
