#pragma once

#include <cstdint>

#include "symbology/common/fixed_vector.h"
#include "symbology/common/status.h"
#include "symbology/tezra/deflate.h"
#include "symbology/tezra/options.h"
#include "symbology/tezra/segment.h"

// Dividing a text over the symbols of a series.

namespace glyphor::tezra {

// Piece i (from 1) runs from point i - 1 to point i. After a split that succeeds, no piece is empty.
using SplitPoints = FixedVector<int, kMaxSeriesTotal + 1>;

// The CRC-16/XMODEM of the bytes that the text stands for.
uint16_t CalcParity(const Text& text);

// Analyses a text of any length into `whole`, a stretch at a time. False if there are too many segments.
bool AnalyzeForSplit(const Text& text, const Options& options, SegmentList& stretch, SegmentList& whole);

// Gives the pieces about equal numbers of bits, weighed at `version`, or at an estimate if that is null.
Status SplitByCapacity(const Text& text, const SegmentList& segments, const Options& options, const Version* version,
                       SplitPoints& points);

// Gives the pieces about equal sizes when compressed.
Status SplitByCompressedSize(const Text& text, int total, DeflateBuffer& buffer, SplitPoints& points);

}  // namespace glyphor::tezra
