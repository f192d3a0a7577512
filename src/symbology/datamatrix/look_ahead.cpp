#include "symbology/datamatrix/look_ahead.h"

#include <algorithm>

namespace glyphor::datamatrix {
namespace {

constexpr size_t kShortestCount = 4;
constexpr size_t kLongCount = 8;  // most counts end before this, and are not worth a note

// A mode that lags by more can neither win nor keep another from winning. One codeword would not do, because C40
// can win from behind X12.
constexpr int kContention = 2 * kCodeword;

Counts Lags(Counts counts) {
    const int lead = std::ranges::min(counts);
    for (int& count : counts) count -= lead;
    return counts;
}

}  // namespace

Mode LookAhead::ChooseDataMatrixMode(Mode current, size_t start) {
    Counts counts = StartCounts(current, data_[start]);
    for (const char byte : data_.substr(start, kShortestCount)) Count(counts, byte);
    for (size_t position = start + kShortestCount; position < data_.size();) {
        if (const auto winner = ClearWinner(counts)) return *winner;
        if (position - start >= kLongCount && position % kMilestoneBytes == 0) {
            const Stalemate stalemate = FindStalemate(position, counts);
            Add(counts, stalemate.costs);
            position = stalemate.end;
        } else {
            Count(counts, data_[position++]);
        }
    }
    return FinalWinner(counts);
}

LookAhead::Stalemate LookAhead::FindStalemate(size_t milestone, const Counts& counts) {
    auto& notes = notes_[milestone / kMilestoneBytes];
    for (const Stalemate& note : notes) {
        if (note.HoldsFor(counts)) return note;
    }
    if (notes.size() == kNotesPerMilestone) notes.clear();
    notes.push_back(CountStalemate(milestone, counts));
    return notes.back();
}

LookAhead::Stalemate LookAhead::CountStalemate(size_t milestone, const Counts& counts) {
    Stalemate stalemate{.end = milestone, .unpairedDigit = UnpairedDigit(counts), .lags = Lags(counts)};
    Counts now = counts;
    do {
        if (stalemate.end == milestone + kMilestoneBytes) {
            const Stalemate rest = FindStalemate(stalemate.end, now);
            stalemate.NoteGains(now, rest.gains);
            Add(now, rest.costs);
            stalemate.end = rest.end;
            break;
        }
        stalemate.NoteGains(now, {});
        Count(now, data_[stalemate.end++]);
    } while (stalemate.end < data_.size() && !ClearWinner(now));
    for (int mode = 0; mode < kModeCount; ++mode) stalemate.costs[mode] = now[mode] - counts[mode];
    return stalemate;
}

// The counts may differ from those noted only in modes that stay out of contention either way.
bool LookAhead::Stalemate::HoldsFor(const Counts& counts) const {
    const Counts other = Lags(counts);
    for (int mode = 0; mode < kModeCount; ++mode) {
        const bool contends = std::min(lags[mode], other[mode]) - gains[mode] <= kContention;
        if (contends && lags[mode] != other[mode]) return false;
    }
    return unpairedDigit == UnpairedDigit(counts);
}

void LookAhead::Stalemate::NoteGains(const Counts& counts, const Counts& laterGains) {
    const Counts now = Lags(counts);
    for (int mode = 0; mode < kModeCount; ++mode) {
        gains[mode] = std::max(gains[mode], lags[mode] - now[mode] + laterGains[mode]);
    }
}

}  // namespace glyphor::datamatrix
