#pragma once

#include <span>

#include "symbology/tezra/options.h"
#include "symbology/tezra/segment.h"

namespace glyphor::tezra {

// Cuts a text of 1 to kMaxPieceBytes bytes into segments. False if it gave up because there were too many.
bool AnalyzeModes(const Text& text, const Options& options, SegmentList& segments);

void MakeOneByteSegment(const Text& text, SegmentList& segments);

// The smallest version that holds the segments, or the one numbered `requested` if that is not 0.
// Null if there is no such version, or if it does not hold them.
const Version* SelectVersion(std::span<const TezraSegment> segments, const Options& options, int requested = 0);

}  // namespace glyphor::tezra
