#pragma once

#include <cstdint>
#include <span>

#include "symbology/common/module_grid.h"
#include "symbology/tezra/version.h"

namespace glyphor::tezra {

// Lays the interleaved codewords into the data modules, from the last codeword at the edge to the first in the middle.
void PlaceCodewords(ModuleGrid& grid, const Version& version, EccLevel level, std::span<const uint8_t> codewords);

}  // namespace glyphor::tezra
