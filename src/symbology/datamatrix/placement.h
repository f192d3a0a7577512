#pragma once

#include <cstdint>
#include <span>

#include "symbology/common/symbol.h"
#include "symbology/datamatrix/sizes.h"

namespace glyphor::datamatrix {

// Writes the PackedModuleMatrix of a symbol from all its data and check codewords.
void MapDataMatrixCodewords(std::span<const uint8_t> codewords, const Size& size, SymbolBlock out);

}  // namespace glyphor::datamatrix
