#pragma once

#include "symbology/common/module_grid.h"
#include "symbology/tezra/version.h"

namespace glyphor::tezra {

// Starts a symbol: draws the finder, timing, corner and alignment patterns and the version information, and sets
// aside the modules of the format information.
void PutFunctionPatterns(ModuleGrid& grid, const Version& version);

// For the versions that have information.
void PutFormatInfo(ModuleGrid& grid, const Version& version, EccLevel level, int mask);

}  // namespace glyphor::tezra
