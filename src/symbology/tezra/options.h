#pragma once

#include <cstdint>

#include "symbology/common/symbol.h"
#include "symbology/tezra/version.h"

namespace glyphor::tezra {

constexpr int kMaxSeriesTotal = 16;
constexpr int kSeriesHeaderBits = 28;

// All that shapes a symbol besides its data and its version.
struct Options {
    Shape shape = Shape::Square;
    EccLevel level = EccLevel::M;
    bool gs1 = false;
    bool compressed = false;
    SeriesPosition series;
    uint16_t parity = 0;

    constexpr bool HasGs1Header() const { return gs1 && series.index == 1; }
    constexpr int HeaderBits() const { return (series.IsSeries() ? kSeriesHeaderBits : 0) + (HasGs1Header() ? 4 : 0); }

    // The short mode indicators of the smallest versions cannot announce these.
    constexpr bool NeedsFullIndicator() const { return gs1 || compressed || series.IsSeries(); }
};

}  // namespace glyphor::tezra
