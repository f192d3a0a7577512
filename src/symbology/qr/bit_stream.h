#pragma once

#include <cstdint>
#include <span>

#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"

namespace glyphor::qr {

// The exact length of the headers and the segments. The terminator is not counted: a full symbol does without.
int StreamBits(const SegmentList& segments, const Options& options, Version version);

// Fills `codewords`, the data codewords of a version that holds the segments, with the stream and its padding.
void BuildDataStream(const SegmentList& segments, const Options& options, Version version, uint8_t parity,
                     std::span<uint8_t> codewords);

}  // namespace glyphor::qr
