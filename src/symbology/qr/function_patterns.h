#pragma once

#include "symbology/common/module_grid.h"
#include "symbology/qr/version.h"

namespace glyphor::qr {

constexpr int kTimingLine = 6;  // its row and its column, in Models 1 and 2

// Starts a symbol: draws all that does not depend on the data, and keeps the format information's modules back.
void PutFunctionPatterns(ModuleGrid& grid, Version version);

// `mask` is the number that a reader is told: 0 to 7, or 0 to 3 in Micro QR.
void PutFormatInfo(ModuleGrid& grid, Version version, EccLevel level, int mask);

}  // namespace glyphor::qr
