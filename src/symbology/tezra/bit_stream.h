#pragma once

#include <cstdint>
#include <span>

#include "symbology/tezra/options.h"
#include "symbology/tezra/segment.h"

namespace glyphor::tezra {

// Fills the data codewords of a version that holds the segments: headers, segments, terminator and padding.
void BuildDataStream(const Text& text, std::span<const TezraSegment> segments, const Options& options,
                     const Version& version, std::span<uint8_t> codewords);

}  // namespace glyphor::tezra
