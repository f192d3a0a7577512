#pragma once

#include <string_view>

#include "support/image.h"
#include "symbology/databar/databar_block.h"

namespace glyphor::test {

// The reader's names for all DataBar models.
constexpr std::string_view kDataBarFormats = "DataBar,DataBarLtd,DataBarExp";

// Upright, with a quiet zone.
Image ImageOf(DataBarModel model, DataBarBlock block);

}  // namespace glyphor::test
