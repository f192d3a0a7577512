#include "symbology/tezra/segment_window.h"

#include <algorithm>

namespace glyphor::tezra {
namespace {

// Dear enough that FNC1 goes into an alphanumeric segment wherever one can be had.
constexpr int kFnc1Bits = 999'999;

constexpr Mode CommonMode(Mode a, Mode b) {
    if (a == b) return a;
    const auto [low, high] = std::minmax(a, b);
    return IsDoubleByte(low) && high == Mode::KanjiOrDoubleByte ? low : Mode::Byte;
}

TezraSegment AlphanumericPart(const Text& text, int start, int end) {
    TezraSegment part{Mode::Alphanumeric, start};
    AlphanumericCoder coder(text, start, end);
    for (; coder.HasNext(); ++part.count) part.extra += coder.Next().setSwitch != AlphanumericCoder::Values::kNoSwitch;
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
    entries_[size_++] = {run};
    if (size_ < kEntries) return;

    // Only the first byte of the newest run has a say.
    TezraSegment& newest = entries_.back().segment;
    newest.end = newest.start + 1;
    newest.count = 1;
    MergeWindow();
    entries_[size_ - 1].segment = run.segment;
}

void SegmentWindow::Flush() {
    if (size_ == 3) MergeWindow();
    if (size_ == 2) MergeWindow2();
    EmitSegment();
}

SegmentWindow::Cost SegmentWindow::CostOf(int first, int count) {
    Mode mode = entries_[first].segment.mode;
    int characters = 0;
    bool holdsFnc1 = false;
    bool holdsPairs = false;
    for (const Entry& entry : std::span(entries_).subspan(first, count)) {
        mode = CommonMode(mode, entry.segment.mode);
        characters += entry.segment.count;
        holdsFnc1 |= entry.holdsFnc1;
        holdsPairs |= IsDoubleByte(entry.segment.mode);
    }
    const int64_t bits = holdsFnc1 ? kFnc1Bits : HeaderCost(assumed_, mode) + PayloadBits(mode, characters);
    if (mode != Mode::Byte || holdsPairs) return {mode, bits, bits};
    return {mode, bits, std::min(bits, AlphanumericRunBits(first, count))};
}

int64_t SegmentWindow::AlphanumericRunBits(int first, int count) {
    RunCost cost(entries_[first].segment.start);
    for (int depth = 0; depth < count; ++depth) {
        Entry& entry = entries_[first + depth];
        std::optional<RunCost>& kept = entry.costs[depth];
        if (!kept) kept = cost;
        cost = kept->Through(text_, entry.segment.end);
    }
    sawEscape_ |= cost.SawEscape();
    return cost.Bits(assumed_);
}

// Each cost is named after the entries that it covers.
SegmentWindow::Action SegmentWindow::Choose() {
    const Cost c0 = CostOf(0, 1), c1 = CostOf(1, 1), c2 = CostOf(2, 1);
    const Cost c01 = CostOf(0, 2), c12 = CostOf(1, 2), c012 = CostOf(0, 3);
    const bool hasFourth = size_ == kEntries;
    const int64_t bestFrom2 = hasFourth ? std::min(CostOf(2, 2).bits, c2.bits + CostOf(3, 1).bits) : c2.bits;
    const int64_t allAsOne = hasFourth ? CostOf(0, 4).bits : c012.bits;

    const bool pays01 = c01.bits <= c0.bits + c1.bits;
    const bool pays12 = c12.bits <= c1.bits + c2.bits;
    const int64_t withFirstAlone = c0.bits + std::min(c12.bits, c1.bits + c2.bits);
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
    const bool fourthParts = c012.IsAlphanumeric() && allAsOne >= c0.bits + c1.bits + bestFrom2;
    return fourthParts ? Action::EmitFirst : Action::MergeFirstTwo;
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
    const Cost c0 = CostOf(0, 1), c1 = CostOf(1, 1);
    const bool holdsPairs = IsDoubleByte(c0.mode) || IsDoubleByte(c1.mode);
    const int64_t apart =
        holdsPairs ? c0.plainBits + c1.plainBits : std::min(c0.bits + c1.plainBits, c0.plainBits + c1.bits);
    if (CostOf(0, 2).bits <= apart) {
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
        auto& costs = entries_[index].costs;
        std::fill(costs.begin() + (index - left), costs.end(), std::nullopt);
    }
}

void SegmentWindow::EmitSegment() {
    if (CostOf(0, 1).IsAlphanumeric()) {
        AppendParts(text_, entries_[0].segment, out_);
    } else {
        out_.push_back(entries_[0].segment);
    }
    Remove(0);
}

void SegmentWindow::Remove(int index) {
    std::copy(entries_.begin() + index + 1, entries_.begin() + size_, entries_.begin() + index);
    --size_;
}

}  // namespace glyphor::tezra
