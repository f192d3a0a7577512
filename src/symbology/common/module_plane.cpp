/*
 * Fills planes and areas a word at a time, and repacks a plane from strips into rows of bytes.
 */
#include "symbology/common/module_plane.h"

#include <algorithm>

namespace glyphor {

void ModulePlane::Reset(int rows, int columns, bool value) {
    // The size comes first, because StripCount and Strip depend on it.
    rows_ = rows;
    columns_ = columns;
    for (int strip = 0; strip < StripCount(); ++strip) {
        std::ranges::fill(Strip(strip), value ? BitsWithin(columns, strip) : 0);
    }
}

void ModulePlane::Fill(ModuleArea area, bool value) {
    const int end = area.left + area.columns;
    for (int strip = StripOf(area.left); strip * kStripWidth < end; ++strip) {
        // Columns 60 to 69 take bits 60 to 63 of strip 0 and bits 0 to 5 of strip 1.
        const uint64_t before = strip == StripOf(area.left) ? BitsWithin(area.left, strip) : 0;
        const uint64_t bits = BitsWithin(end, strip) & ~before;
        for (uint64_t& word : Strip(strip).subspan(area.top, area.rows)) word = value ? word | bits : word & ~bits;
    }
}

void ModulePlane::CopyMatrix(SymbolBlock out) const {
    const int rowBytes = PackedModuleMatrix::RowBytes(columns_);
    for (int byte = 0; byte < rowBytes; ++byte) {
        const std::span words = Strip(StripOf(byte * 8));
        for (size_t row = 0; row < words.size(); ++row) {
            // Eight columns never straddle two words, and both layouts put the leftmost module in
            // the lowest bit.
            out[row * rowBytes + byte] = uint8_t(words[row] >> BitOf(byte * 8));
        }
    }
}

}  // namespace glyphor
