#include "symbology/qr/false_finders.h"

#include <algorithm>
#include <bit>

#include "symbology/qr/version.h"

namespace glyphor::qr {
namespace {

constexpr int kPointsPerFinder = 40;

// Asks about all the lines of a bundle at once; an answer has a bit for each.
class LineProbe {
public:
    explicit LineProbe(LineBundle bundle) {
        std::fill_n(modules_.begin(), kQuietZone, 0);
        const auto end = std::copy(bundle.modules.begin(), bundle.modules.end(), modules_.begin() + kQuietZone);
        std::fill_n(end, kQuietZone, 0);
    }

    uint64_t Dark(int position) const { return modules_[kQuietZone + position]; }

    uint64_t AllDark(int start, int count) const {
        uint64_t lines = ~uint64_t{0};
#pragma GCC unroll 4
        for (int i = start; i < start + count; ++i) lines &= Dark(i);
        return lines;
    }

    uint64_t AllLight(int start, int count) const {
        uint64_t lines = ~uint64_t{0};
#pragma GCC unroll 4
        for (int i = start; i < start + count; ++i) lines &= ~Dark(i);
        return lines;
    }

private:
    static constexpr int kQuietZone = 4 * (kMaxSize / 7);  // as far as the largest finder looks

    std::array<uint64_t, kQuietZone + kMaxSize + kQuietZone> modules_;
};

// The number of lines in which a finder of scale n begins at `start`.
inline int FindersAt(const LineProbe& probe, int start, int n) {
    const uint64_t found = ~probe.Dark(start - 1) & probe.AllDark(start, n) & probe.AllLight(start + n, n) &
                           probe.AllDark(start + 2 * n, 3 * n) & probe.AllLight(start + 5 * n, n) &
                           probe.AllDark(start + 6 * n, n) & ~probe.Dark(start + 7 * n);
    if (found == 0) return 0;
    return std::popcount(found & (probe.AllLight(start - 4 * n, 4 * n) | probe.AllLight(start + 7 * n, 4 * n)));
}

// Finders of scale 2 and more are rare, so a line is dropped as soon as the dark run that begins at `core`, or the
// light run before it, is too short for the next scale.
int LargeFindersAround(const LineProbe& probe, int core, int length) {
    int count = 0;
    uint64_t lines = probe.AllLight(core - 2, 2) & probe.AllDark(core, 6);
    for (int n = 2; lines != 0 && 2 * n <= core && core + 5 * n <= length; ++n) {
        const uint64_t lightRunEnds = probe.Dark(core - n - 1);
        if (lines & lightRunEnds & ~probe.Dark(core + 3 * n)) count += FindersAt(probe, core - 2 * n, n);
        lines &= ~lightRunEnds & probe.AllDark(core + 3 * n, 3);
    }
    return count;
}

}  // namespace

int FalseFinderPenalty(LineBundle bundle) {
    const LineProbe probe(bundle);
    const int length = int(bundle.modules.size());
    int count = 0;
    for (int start = 0; start + 7 <= length; ++start) count += FindersAt(probe, start, 1);
    for (int core = 4; core + 10 <= length; ++core) count += LargeFindersAround(probe, core, length);
    return kPointsPerFinder * count;
}

}  // namespace glyphor::qr
