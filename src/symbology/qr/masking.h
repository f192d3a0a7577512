#pragma once

#include "symbology/common/module_grid.h"
#include "symbology/qr/version.h"

namespace glyphor::qr {

// Makes `out` the finished symbol: the grid under the mask that reads best, with that mask's format information.
void SelectMask(ModuleGrid& grid, Version version, EccLevel level, ModulePlane& out);

}  // namespace glyphor::qr
