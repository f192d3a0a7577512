#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "symbology/common/element.h"
#include "symbology/common/symbol.h"

namespace glyphor {

constexpr uint8_t kEndOfRow = 0xFF;

// One byte for each run: kBarFlag when it is dark, and its width in modules.
using RunRow = std::span<const uint8_t>;

constexpr int RunWidth(uint8_t run) {
    return run & ~kBarFlag;
}

int RowWidth(RunRow row);

// A view of rows of runs, from the top. kEndOfRow stands between the rows and kEndOfElements behind the last.
// A row may be shorter than its symbol; the rest of it is light.
class RunLengthList {
public:
    // `bytes` may go on behind the list.
    explicit RunLengthList(ConstSymbolBlock bytes);

    // Without the final kEndOfElements.
    ConstSymbolBlock Bytes() const { return bytes_; }
    bool IsEmpty() const { return bytes_.empty(); }

    RunRow FirstRow() const;
    RunLengthList WithoutFirstRow() const;

private:
    ConstSymbolBlock bytes_;
};

// A row in the direction in which it is drawn. Its colours alternate, which keeps a cell adjustment from adding up.
struct FlippedRow {
    struct Run {
        bool dark = false;
        int width = 0;  // modules; no limit, unlike that of a run's byte

        bool operator==(const Run&) const = default;
    };

    int number = 0;  // its place in the upright symbol, from 0 at the top
    std::vector<Run> runs;
};

// The rows in the order and direction in which they are drawn after `rotation` quarter turns. A row that is drawn
// from its end is first filled with light to `width`, the modules across the symbol.
std::vector<FlippedRow> FlipDataBarRuns(int rotation, bool mirror, RunLengthList list, int width);

}  // namespace glyphor
