#pragma once

#include <cstdint>
#include <span>

#include "symbology/common/module_grid.h"
#include "symbology/qr/version.h"

namespace glyphor::qr {

// Lays all the codewords of a symbol into the modules that its function patterns have left free.
void PlaceCodewords(ModuleGrid& grid, Model model, std::span<const uint8_t> codewords);

}  // namespace glyphor::qr
