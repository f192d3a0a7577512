/*
 * Chooses the segments of a text by merging neighbouring runs as they arrive. Add fills a window
 * of four entries; once it is full, MergeWindow has Choose compare the costs from CostsFrom, then
 * merges two entries or emits the first, which frees a place for the next run. Flush, called after
 * the last Add, empties the window. The entries keep their alphanumeric estimates, so that a
 * growing run is not walked afresh.
 */
#include "symbology/tezra/segment_window.h"

#include <algorithm>

namespace glyphor::tezra {
namespace {

// Dear enough that FNC1 goes into an alphanumeric segment wherever one can be had.
constexpr int kFnc1Bits = 999'999;

// If the coder has nothing to take at `start`, the count stays 0, which tells AppendParts to use
// PartWithoutSet instead.
TezraSegment AlphanumericPart(const Text& text, int start, int end) {
    TezraSegment part{Mode::Alphanumeric, start};
    AlphanumericCoder coder(text, start, end);
    for (; coder.HasNext(); ++part.count) part.extra += coder.Next().HasSwitch();
    part.end = coder.position();
    return part;
}

// The characters of one class from `start` on that are in no set. An escape has no place in a double-byte mode,
// and counts as Byte.
TezraSegment PartWithoutSet(const Text& text, int start, int end) {
    TezraSegment part{text.ClassifyChar(start), start, start};
    do {
        const int length = text.UnitLength(part.end);
        part.count += length - text.IsEscape(part.end);
        part.end += length;
    } while (part.end < end && text.ClassifyChar(part.end) == part.mode &&
             !AlphanumericCoder(text, part.end, end).HasNext());
    return part;
}

void AppendParts(const Text& text, const TezraSegment& whole, SegmentList& out) {
    for (int position = whole.start; position < whole.end;) {
        TezraSegment part = AlphanumericPart(text, position, whole.end);
        if (part.count == 0) part = PartWithoutSet(text, position, whole.end);
        out.push_back(part);
        position = part.end;
    }
}

}  // namespace

void SegmentWindow::Add(const Run& run) {
    // Assigning a whole Entry also clears the estimates left in this slot.
    entries_[size_++] = {run};
    if (size_ < kEntries) return;

    // Only the first byte of the newest run has a say.
    TezraSegment& newest = entries_.back().segment;
    newest.end = newest.start + 1;
    newest.count = 1;
    MergeWindow();
    // Merges join only the first three entries, so the newest run is still the last one, now one
    // place down. Its estimates reach no further than its first byte and can go on from there.
    entries_[size_ - 1].segment = run.segment;
}

// Needs at least one run in the window, as EmitSegment reads the first entry in any case.
void SegmentWindow::Flush() {
    if (size_ == 3) MergeWindow();
    if (size_ == 2) MergeWindow2();
    EmitSegment();
}

template <int Count>
std::array<SegmentWindow::Cost, Count> SegmentWindow::CostsFrom(int first) {
    std::array<Cost, Count> costs{};
    Mode mode = entries_[first].segment.mode;
    int characters = 0;
    bool holdsFnc1 = false;
    bool holdsPairs = false;
    RunCost spare(entries_[first].segment.start);
    const RunCost* estimate = &spare;
    // Costs past the window's end stay zero, and a caller must not weigh them as real ones.
    for (int depth = 0; depth < Count && first + depth < size_; ++depth) {
        Entry& entry = entries_[first + depth];
        mode = CommonMode(mode, entry.segment.mode);
        characters += entry.segment.count;
        holdsFnc1 |= entry.holdsFnc1;
        holdsPairs |= IsTwoByteMode(entry.segment.mode);
        const int64_t bits = holdsFnc1 ? kFnc1Bits : headers_.Of(mode) + PayloadBits(mode, characters);
        costs[depth] = {mode, bits, bits};
        if (holdsPairs) continue;

        std::optional<RunCost>& kept = entry.estimates[depth];
        // A copy, because `estimate` may point to `spare`, which Through can overwrite.
        if (!kept) kept = *estimate;
        estimate = &kept->Through(text_, entry.segment.end, spare);
        sawEscape_ |= estimate->SawEscape();
        if (mode == Mode::Byte) costs[depth].bits = std::min(bits, estimate->AlphanumericRunBits(headers_));
    }
    return costs;
}

// Each cost is named after the entries that it covers.
SegmentWindow::Action SegmentWindow::Choose() {
    const auto [c0, c01, c012, c0123] = CostsFrom<4>(0);
    const auto [c1, c12] = CostsFrom<2>(1);
    const auto [c2, c23] = CostsFrom<2>(2);
    const auto [c3] = CostsFrom<1>(3);

    const bool pays01 = c01.bits <= c0.bits + c1.bits;
    const bool pays12 = c12.bits <= c1.bits + c2.bits;
    const int64_t withFirstAlone = c0.bits + std::min(c12.bits, c1.bits + c2.bits);
    // Say c0 is 20, c1 and c2 are 25 each, c12 is 40, c01 is 42 and c012 is 62. Joined to the
    // first they take min(62, 42 + 25) = 62, but with the first alone 20 + 40 = 60, so it stays
    // apart.
    if (std::min(c012.bits, c01.bits + c2.bits) > withFirstAlone) {
        return pays12 && c12.mode != Mode::Byte ? Action::MergeNextTwo : Action::EmitFirst;
    }
    if (c012.bits > c01.bits + c2.bits) return Action::MergeFirstTwo;

    // The three are best as one; what remains is the order in which they come together.
    if (pays01 && c01.mode == Mode::Byte && !c01.IsAlphanumeric()) return Action::MergeFirstTwo;
    if (pays12 && c12.mode == Mode::Byte && !c12.IsAlphanumeric()) return Action::MergeNextTwo;
    if (c01.IsAlphanumeric() && c12.IsAlphanumeric()) {
        if (pays01 && c1.IsAlphanumeric()) return Action::MergeFirstTwo;
        if (pays12 && !c1.IsAlphanumeric()) return Action::MergeNextTwo;
    }
    const bool hasFourth = size_ == kEntries;
    // Without a fourth entry c23, c3 and c0123 are zero, so only the first three are compared.
    const int64_t apart = c0.bits + c1.bits + (hasFourth ? std::min(c23.bits, c2.bits + c3.bits) : c2.bits);
    const int64_t asOne = hasFourth ? c0123.bits : c012.bits;
    return c012.IsAlphanumeric() && asOne >= apart ? Action::EmitFirst : Action::MergeFirstTwo;
}

void SegmentWindow::MergeWindow() {
    switch (Choose()) {
        case Action::EmitFirst: return EmitSegment();
        case Action::MergeFirstTwo: return Merge(0);
        case Action::MergeNextTwo: return Merge(1);
    }
}

// The last two entries. Apart, only one of them is granted its alphanumeric cost, and neither beside a pair.
void SegmentWindow::MergeWindow2() {
    const auto [c0, c01] = CostsFrom<2>(0);
    const auto [c1] = CostsFrom<1>(1);
    const bool holdsPairs = IsTwoByteMode(c0.mode) || IsTwoByteMode(c1.mode);
    // With 100 plain and 80 alphanumeric bits for c0, and 60 and 50 for c1, this is min(80 + 60,
    // 100 + 50) = 140, not 130.
    const int64_t apart =
        holdsPairs ? c0.plainBits + c1.plainBits : std::min(c0.bits + c1.plainBits, c0.plainBits + c1.bits);
    if (c01.bits <= apart) {
        Merge(0);
    } else {
        EmitSegment();
    }
}

void SegmentWindow::Merge(int left) {
    Entry& merged = entries_[left];
    const Entry& right = entries_[left + 1];
    merged.segment.mode = CommonMode(merged.segment.mode, right.segment.mode);
    merged.segment.Append(right.segment);
    merged.holdsFnc1 |= right.holdsFnc1;
    Remove(left + 1);

    // The estimates that came through the vanished boundary no longer hold.
    for (int index = left + 1; index < size_; ++index) {
        auto& estimates = entries_[index].estimates;
        // With `left` 0, the entry now at 1 keeps only estimate 0, and the one at 2 keeps 0 and 1:
        // those that began after the merged entry.
        std::fill(estimates.begin() + (index - left), estimates.end(), std::nullopt);
    }
}

void SegmentWindow::EmitSegment() {
    if (CostsFrom<1>(0)[0].IsAlphanumeric()) {
        AppendParts(text_, entries_[0].segment, out_);
    } else {
        out_.push_back(entries_[0].segment);
    }
    Remove(0);
}

void SegmentWindow::Remove(int index) {
    // Estimates are numbered by the distance to the entry where they began, so those still in use
    // stay right when the first entry leaves.
    std::copy(entries_.begin() + index + 1, entries_.begin() + size_, entries_.begin() + index);
    --size_;
}

}  // namespace glyphor::tezra
