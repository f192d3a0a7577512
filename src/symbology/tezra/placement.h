#pragma once

#include <cstdint>
#include <span>

#include "symbology/common/module_grid.h"
#include "symbology/tezra/versions.h"

namespace glyphor::tezra {

// Lays the interleaved codewords into the data modules, from the last codeword at the edge to the first in the middle.
void PlaceCodewords(std::span<const uint8_t> codewords, const Version& version, Level level, ModuleGrid& grid);

}  // namespace glyphor::tezra
