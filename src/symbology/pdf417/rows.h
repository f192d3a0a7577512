#pragma once

#include <span>

#include "symbology/pdf417/codewords.h"
#include "symbology/pdf417/symbol_size.h"

namespace glyphor::pdf417 {

// Writes the PackedModuleMatrix of a symbol's codewords and a zero byte behind it. Returns the width in modules.
int MakePdf417Rows(std::span<const Codeword> codewords, Pdf417Model model, const SymbolSize& size, int eccLevel,
                   SymbolBlock out);

}  // namespace glyphor::pdf417
