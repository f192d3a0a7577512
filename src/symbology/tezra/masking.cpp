#include "symbology/tezra/masking.h"

#include <algorithm>
#include <array>

#include "symbology/common/mask_penalty.h"
#include "symbology/tezra/function_patterns.h"

namespace glyphor::tezra {
namespace {

constexpr std::array kMasks = {MaskPattern::Checkerboard, MaskPattern::Rows, MaskPattern::Diagonals,
                               MaskPattern::Lattice};

// A light run longer than two costs the square of its excess.
template <class IsDark>
int LightRunPenalty(int length, IsDark isDark) {
    int points = 0;
    for (int i = 0, run = 0; i < length; ++i) {
        run = isDark(i) ? 0 : run + 1;
        if (run > 2) points += 2 * (run - 2) - 1;  // from one square to the next
    }
    return points;
}

// The bottom and the right edge have no timing pattern to show where the symbol ends.
int FarEdgePenalty(const ModulePlane& symbol) {
    const int rows = symbol.Rows(), columns = symbol.Columns();
    return std::max(LightRunPenalty(columns, [&](int column) { return symbol.Get(rows - 1, column); }),
                    LightRunPenalty(rows, [&](int row) { return symbol.Get(row, columns - 1); }));
}

int PenaltyRunsAndRatio(const ModulePlane& symbol) {
    return SumOverLines(symbol, RunPenalty) + FarEdgePenalty(symbol) + DarkRatioPenalty(symbol);
}

}  // namespace

void SelectMask(ModuleGrid& grid, const Version& version, EccLevel level, ModulePlane& out) {
    // Without format information a reader must be able to tell the mask from the level.
    if (!version.HasInformation()) return grid.Mask(kMasks[size_t(std::min(level, EccLevel::H))], out);

    const auto applyMask = [&](int mask) {
        PutFormatInfo(grid, version, level, mask);
        grid.Mask(kMasks[mask], out);
    };
    std::array<int, kMasks.size()> penalties;
    for (int mask = 0; mask < std::ssize(kMasks); ++mask) {
        applyMask(mask);
        penalties[mask] = 3 * PenaltyBlocks(out) + PenaltyRunsAndRatio(out);
    }
    applyMask(int(std::ranges::min_element(penalties) - penalties.begin()));
}

}  // namespace glyphor::tezra
