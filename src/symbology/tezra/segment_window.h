#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "symbology/tezra/run_cost.h"
#include "symbology/tezra/segment.h"

namespace glyphor::tezra {

// A stretch of characters of one class.
struct Run {
    TezraSegment segment;
    bool holdsFnc1;
};

// Turns runs into segments. It weighs three runs at a time, with a glance at the fourth, and either merges two of
// them or lets the first go. A byte run that is cheaper in alphanumeric mode is taken apart as it leaves.
class SegmentWindow {
public:
    // The costs are those of the `assumed` version.
    SegmentWindow(const Text& text, const Version& assumed, SegmentList& out)
        : text_(text), headers_(assumed), out_(out) {}

    void Add(const Run& run);
    void Flush();
    bool SawEscape() const { return sawEscape_; }

private:
    static constexpr int kEntries = 4;

    struct Entry : Run {
        // How far the estimates have got that began 0, 1, 2 and 3 entries before this one.
        std::array<std::optional<RunCost>, kEntries> estimates;
    };

    // What neighbouring entries would take as one.
    struct Cost {
        Mode mode;
        int64_t plainBits;  // in that mode
        int64_t bits;       // or in alphanumeric parts, if that is less

        bool IsAlphanumeric() const { return bits < plainBits; }
    };

    enum class Action { EmitFirst, MergeFirstTwo, MergeNextTwo };

    // The costs of the entry `first` alone, with the next one, and so on, up to `Count` entries or the window's end.
    template <int Count>
    std::array<Cost, Count> CostsFrom(int first);

    Action Choose();
    void MergeWindow();
    void MergeWindow2();
    void Merge(int left);
    void EmitSegment();
    void Remove(int index);

    const Text& text_;
    HeaderCosts headers_;
    SegmentList& out_;
    std::array<Entry, kEntries> entries_{};
    int size_ = 0;
    bool sawEscape_ = false;
};

}  // namespace glyphor::tezra
