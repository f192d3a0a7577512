#include "symbology/qr/masking.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "symbology/common/mask_penalty.h"
#include "symbology/qr/function_patterns.h"

namespace glyphor::qr {
namespace {

constexpr std::array kMicroMasks = {MaskPattern::Rows, MaskPattern::Bricks, MaskPattern::Diamonds, MaskPattern::Meadow};
constexpr int kPointsPerBlock = 3;
constexpr int kPointsPerFalseFinder = 40;

// The costly penalties are counted only for the masks that leave the fewest blocks.
constexpr int kFinalists = 4;

// Asks about all the lines of a bundle at once; an answer has a bit for each. The quiet zone is light.
class LineProbe {
public:
    explicit LineProbe(LineBundle bundle) : modules_(bundle.modules) {}

    uint64_t Dark(int position) const { return size_t(position) < modules_.size() ? modules_[position] : 0; }

    uint64_t AllDark(int start, int count) const {
        uint64_t lines = ~uint64_t{0};
        for (int i = start; i < start + count; ++i) lines &= Dark(i);
        return lines;
    }

    uint64_t AllLight(int start, int count) const {
        uint64_t lines = ~uint64_t{0};
        for (int i = start; i < start + count; ++i) lines &= ~Dark(i);
        return lines;
    }

    // Where 3n dark modules from `core` on are the middle of runs of n, n, 3n, n and n, with 4n light on one side.
    uint64_t FinderAround(int core, int n, uint64_t lines) const {
        lines &=
            AllLight(core - n, n) & AllLight(core + 3 * n, n) & AllDark(core - 2 * n, n) & AllDark(core + 4 * n, n);
        lines &= ~Dark(core - 2 * n - 1) & ~Dark(core + 5 * n);
        return lines == 0 ? 0 : lines & (AllLight(core - 6 * n, 4 * n) | AllLight(core + 5 * n, 4 * n));
    }

private:
    std::span<const uint64_t> modules_;
};

int FalseFinderPenalty(LineBundle bundle) {
    const LineProbe probe(bundle);
    int count = 0;
    for (int core = 2; core < std::ssize(bundle.modules); ++core) {
        // The lines in which a dark run of at least 3n modules starts here, for one scale n after the other.
        uint64_t lines = ~probe.Dark(core - 1) & probe.AllDark(core, 3);
        for (int n = 1; lines != 0; lines &= probe.AllDark(core + 3 * n, 3), ++n) {
            if (const uint64_t found = probe.FinderAround(core, n, lines)) count += std::popcount(found);
        }
    }
    return kPointsPerFalseFinder * count;
}

int PenaltyRunsAndRatio(const ModulePlane& symbol) {
    const auto ofLines = [](LineBundle bundle) { return RunPenalty(bundle) + FalseFinderPenalty(bundle); };
    return SumOverLines(symbol, ofLines) + DarkRatioPenalty(symbol);
}

// Micro QR has no patterns along its right and bottom edges, so dark modules must show where they are.
int EvaluateMicroMask(const ModulePlane& symbol) {
    const int last = symbol.Rows() - 1;
    int right = 0, bottom = 0;
    for (int i = 1; i <= last; ++i) {
        right += symbol.Get(i, last);
        bottom += symbol.Get(last, i);
    }
    return 16 * std::min(right, bottom) + std::max(right, bottom);
}

class MaskSearch {
public:
    MaskSearch(ModuleGrid& grid, Version version, EccLevel level, ModulePlane& out)
        : grid_(grid), version_(version), level_(level), out_(out) {}

    const ModulePlane& ApplyMask(int mask) {
        PutFormatInfo(grid_, version_, level_, mask);
        grid_.Mask(version_.IsMicro() ? kMicroMasks[mask] : MaskPattern(mask), out_);
        return out_;
    }

    int BestMask() {
        std::array<Trial, kMaskPatternCount> trials;
        for (int mask = 0; mask < kMaskPatternCount; ++mask) {
            trials[mask] = {kPointsPerBlock * PenaltyBlocks(ApplyMask(mask)), mask};
        }
        std::ranges::sort(trials, {}, [](const Trial& trial) { return std::pair(trial.points, trial.mask); });
        const std::span finalists = std::span(trials).first(kFinalists);
        for (Trial& trial : finalists) trial.points += PenaltyRunsAndRatio(ApplyMask(trial.mask));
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
