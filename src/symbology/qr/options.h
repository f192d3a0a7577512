#pragma once

#include "symbology/common/double_byte.h"
#include "symbology/common/symbol.h"
#include "symbology/qr/version.h"

namespace glyphor::qr {

constexpr int kMaxSeriesTotal = 16;

// All that shapes a symbol, apart from its data and its version.
struct Options {
    Model model = Model::Two;
    bool gs1 = false;
    EccLevel level = EccLevel::M;
    SeriesPosition series;
    int codePage = 0;
    bool percentIsByte = false;  // keeps '%' out of alphanumeric segments

    // The symbols of a Micro QR series stand alone.
    constexpr bool HasSeriesHeader() const { return series.IsSeries() && model != Model::Micro; }
    constexpr bool HasFnc1() const { return gs1 && series.index == 1; }
    constexpr bool HasThaiMode() const { return codePage == kCodePageThai && model != Model::Micro; }
};

}  // namespace glyphor::qr
