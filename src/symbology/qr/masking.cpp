/*
 * Tries the masks on the filled grid and leaves the best result in `out`. ApplyMask writes a
 * mask's format information into the grid and renders the masked symbol, and the two searches
 * score what it returns. Grid and output are shared by all trials, so each call replaces the
 * symbol of the last, and SelectMask has to apply the winner once more.
 */
#include "symbology/qr/masking.h"

#include <algorithm>
#include <utility>

#include "symbology/common/mask_penalty.h"
#include "symbology/qr/false_finders.h"
#include "symbology/qr/function_patterns.h"

namespace glyphor::qr {
namespace {

constexpr std::array kMicroMasks = {MaskPattern::Rows, MaskPattern::Bricks, MaskPattern::Diamonds, MaskPattern::Meadow};
constexpr int kPointsPerBlock = 3;

// The costly penalties are counted only for the masks that leave the fewest blocks.
constexpr int kFinalists = 4;

int PenaltyRunsAndRatio(const ModulePlane& symbol) {
    const auto ofLines = [](LineBundle bundle) { return RunPenalty(bundle) + FalseFinderPenalty(bundle); };
    return SumOverLines(symbol, ofLines) + DarkRatioPenalty(symbol);
}

// Micro QR has no patterns along its right and bottom edges, so dark modules must show where they are.
int EvaluateMicroMask(const ModulePlane& symbol) {
    const int last = symbol.Rows() - 1;
    int right = 0, bottom = 0;
    // Index 0 belongs to the timing patterns, which are the same under each mask.
    for (int i = 1; i <= last; ++i) {
        right += symbol.Get(i, last);
        bottom += symbol.Get(last, i);
    }
    // The weaker edge counts sixteenfold, and a higher score is better: sums of 5 and 7 give 87,
    // but 6 and 6 give 102.
    return 16 * std::min(right, bottom) + std::max(right, bottom);
}

class MaskSearch {
public:
    MaskSearch(ModuleGrid& grid, Version version, EccLevel level, ModulePlane& out)
        : grid_(grid), version_(version), level_(level), out_(out) {}

    const ModulePlane& ApplyMask(int mask) {
        PutFormatInfo(grid_, version_, level_, mask);
        // Micro QR numbers its masks by their place in kMicroMasks; elsewhere the number is the
        // pattern's own value.
        grid_.Mask(version_.IsMicro() ? kMicroMasks[mask] : MaskPattern(mask), out_);
        return out_;
    }

    int BestMask() {
        std::array<Trial, kMaskPatternCount> trials;
        for (int mask = 0; mask < kMaskPatternCount; ++mask) {
            trials[mask] = {kPointsPerBlock * PenaltyBlocks(ApplyMask(mask)), mask};
        }
        // This sort is not stable, so the mask number is part of the key and settles ties.
        std::ranges::sort(trials, {}, [](const Trial& trial) { return std::pair(trial.points, trial.mask); });
        const std::span finalists = std::span(trials).first(kFinalists);
        for (Trial& trial : finalists) trial.points += PenaltyRunsAndRatio(ApplyMask(trial.mask));
        // The first of equal totals wins, which is the one that ranked better by blocks.
        return std::ranges::min_element(finalists, {}, &Trial::points)->mask;
    }

    int BestMicroMask() {
        std::array<int, kMicroMasks.size()> scores;
        for (int mask = 0; mask < std::ssize(scores); ++mask) scores[mask] = EvaluateMicroMask(ApplyMask(mask));
        return int(std::ranges::max_element(scores) - scores.begin());
    }

private:
    struct Trial {
        int points;
        int mask;
    };

    ModuleGrid& grid_;
    Version version_;
    EccLevel level_;
    ModulePlane& out_;
};

}  // namespace

void SelectMask(ModuleGrid& grid, Version version, EccLevel level, ModulePlane& out) {
    MaskSearch search(grid, version, level, out);
    search.ApplyMask(version.IsMicro() ? search.BestMicroMask() : search.BestMask());
}

}  // namespace glyphor::qr
