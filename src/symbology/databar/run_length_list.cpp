/*
 * Reads rows of run bytes and unpacks them into alternating runs for drawing. The list is a view
 * that shrinks from the front: FlipDataBarRuns takes the first row, unpacks it in the drawing
 * direction and goes on with the remainder until nothing is left.
 */
#include "symbology/databar/run_length_list.h"

#include <algorithm>

namespace glyphor {
namespace {

using Runs = std::vector<FlippedRow::Run>;

ConstSymbolBlock UpTo(ConstSymbolBlock bytes, uint8_t end) {
    return {bytes.begin(), std::find(bytes.begin(), bytes.end(), end)};
}

// A composite's separator can have two light runs in a row.
Runs Unpack(RunRow row) {
    Runs runs;
    runs.reserve(row.size() + 1);
    for (const uint8_t run : row) {
        // Neighbours of one colour are merged, so light 3 and light 5 become light 8.
        if (runs.empty() || runs.back().dark != IsBar(run)) runs.push_back({IsBar(run), 0});
        runs.back().width += RunWidth(run);
    }
    return runs;
}

Runs UnpackReversed(RunRow row, int width) {
    Runs runs = Unpack(row);
    if (const int missing = width - RowWidth(row); missing > 0) {
        // The fill has to join a light run at the end, or colours would stop alternating once the
        // runs are reversed.
        if (runs.empty() || runs.back().dark) runs.emplace_back();
        runs.back().width += missing;
    }
    std::reverse(runs.begin(), runs.end());
    return runs;
}

}  // namespace

int RowWidth(RunRow row) {
    int width = 0;
    for (const uint8_t run : row) width += RunWidth(run);
    return width;
}

RunLengthList::RunLengthList(ConstSymbolBlock bytes) : bytes_(UpTo(bytes, kEndOfElements)) {}

RunRow RunLengthList::FirstRow() const {
    return UpTo(bytes_, kEndOfRow);
}

RunLengthList RunLengthList::WithoutFirstRow() const {
    // The last row has no kEndOfRow behind it, so the skip of one more byte is cut to the bytes
    // there are.
    return RunLengthList(bytes_.subspan(std::min(FirstRow().size() + 1, bytes_.size())));
}

std::vector<FlippedRow> FlipDataBarRuns(int rotation, bool mirror, RunLengthList list, int width) {
    const bool bottomFirst = rotation == 1 || rotation == 2;
    // Mirroring cancels the reversal of a half turn: rotation 2 with mirror draws rows bottom
    // first, but each from its start.
    const bool fromEnd = (rotation == 2 || rotation == 3) != mirror;
    std::vector<FlippedRow> rows;
    for (; !list.IsEmpty(); list = list.WithoutFirstRow()) {
        const RunRow row = list.FirstRow();
        // The number is taken before the rows are reversed, so it still counts from the upright
        // top.
        rows.push_back({int(rows.size()), fromEnd ? UnpackReversed(row, width) : Unpack(row)});
    }
    if (bottomFirst) std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace glyphor
