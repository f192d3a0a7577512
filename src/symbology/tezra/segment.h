#pragma once

#include <cstddef>

#include "symbology/common/fixed_vector.h"
#include "symbology/tezra/text.h"
#include "symbology/tezra/version.h"

namespace glyphor::tezra {

// A stretch of the text in one mode.
struct TezraSegment {
    Mode mode;
    int start;
    int end;
    int count;  // alphanumeric: tokens; otherwise bytes, less the '@' of each escape
    int extra;  // alphanumeric: shifts and latches

    void Append(const TezraSegment& next) {
        end = next.end;
        count += next.count;
    }
};

constexpr int kMaxPieceBytes = 40'637;  // the digits that the largest symbol holds
constexpr size_t kMaxSymbolSegments = 2'000;
constexpr size_t kMaxSeriesSegments = 30'000;

using SegmentList = FixedVector<TezraSegment, kMaxSeriesSegments + kMaxSymbolSegments>;

constexpr int CountWidth(const Version& version, Mode mode) {
    return version.countWidths[CountFieldOf(mode)];
}

constexpr int HeaderBits(const Version& version, Mode mode) {
    return version.IndicatorWidth() + CountWidth(version, mode);
}

}  // namespace glyphor::tezra
