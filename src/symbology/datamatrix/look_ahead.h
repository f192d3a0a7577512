#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "symbology/common/fixed_vector.h"
#include "symbology/datamatrix/mode_counts.h"
#include "symbology/datamatrix/sizes.h"

namespace glyphor::datamatrix {

// Chooses modes by counting the coming bytes until one mode has won.
//
// In data such as "aAaAaA" none ever wins, and counting to the end for every choice would take quadratic time. So a
// long count leaves a note at each milestone it passes, and a later one that arrives there with the same modes
// in contention jumps to where that count ended.
class LookAhead {
public:
    // At most kMaxDataBytes.
    explicit LookAhead(std::string_view data) : data_(data) {}

    // The mode for the data from `start` on, which must be inside them.
    Mode ChooseDataMatrixMode(Mode current, size_t start);

private:
    static constexpr size_t kMilestoneBytes = 32;
    static constexpr size_t kNotesPerMilestone = 4;

    // The bytes from a milestone on during which no mode wins.
    struct Stalemate {
        bool HoldsFor(const Counts& counts) const;
        void NoteGains(const Counts& counts, const Counts& laterGains);

        size_t end;
        int unpairedDigit;  // at the milestone
        Counts lags;        // behind the leading mode, at the milestone
        Counts gains;       // the most that each mode makes up of its lag on the way
        Counts costs;
    };

    Stalemate FindStalemate(size_t milestone, const Counts& counts);
    Stalemate CountStalemate(size_t milestone, const Counts& counts);

    std::string_view data_;
    std::array<FixedVector<Stalemate, kNotesPerMilestone>, kMaxDataBytes / kMilestoneBytes + 1> notes_;
};

}  // namespace glyphor::datamatrix
