#pragma once

#include "symbology/common/module_grid.h"
#include "symbology/tezra/versions.h"

namespace glyphor::tezra {

// Makes `out` the finished symbol: masked, and with the format information that names the mask.
void SelectMask(const Version& version, Level level, ModuleGrid& grid, ModulePlane& out);

}  // namespace glyphor::tezra
