#pragma once

#include "symbology/common/module_grid.h"
#include "symbology/tezra/version.h"

namespace glyphor::tezra {

// Makes `out` the finished symbol: masked, and with the format information that names the mask.
void SelectMask(ModuleGrid& grid, const Version& version, EccLevel level, ModulePlane& out);

}  // namespace glyphor::tezra
