#pragma once

#include "symbology/common/module_grid.h"
#include "symbology/tezra/versions.h"

namespace glyphor::tezra {

// Starts a symbol: draws the finder, timing, corner and alignment patterns and the version information, and sets
// aside the modules of the format information.
void PutFunctionPatterns(const Version& version, ModuleGrid& grid);

// For the versions that have information.
void PutFormatInfo(const Version& version, Level level, int mask, ModuleGrid& grid);

}  // namespace glyphor::tezra
