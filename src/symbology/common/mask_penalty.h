#pragma once

#include <cstdint>
#include <span>

#include "symbology/common/module_plane.h"

// The features that make a masked symbol hard to read.

namespace glyphor {

// Up to 64 rows, or up to 64 columns, side by side: bit k of `modules[i]` is module i of line k.
struct LineBundle {
    std::span<const uint64_t> modules;
    uint64_t lines;  // the bits in use
};

// The sum of `penalty` over all rows and all columns.
int SumOverLines(const ModulePlane& plane, int (*penalty)(LineBundle));

// Every run of five or more modules of one colour costs its length less 2.
int RunPenalty(LineBundle bundle);

// The number of 2 x 2 squares of one colour.
int PenaltyBlocks(const ModulePlane& plane);

// 10 points for every 5 per cent by which the dark modules miss one half. One per cent is a whole number of
// modules, so the plane must have at least 100.
int DarkRatioPenalty(const ModulePlane& plane);

}  // namespace glyphor
