#pragma once

#include <cstddef>
#include <cstdint>

#include "symbology/common/symbol.h"
#include "symbology/databar/run_length_list.h"

namespace glyphor {

// The values of RssModel.
enum class DataBarModel : int16_t {
    Omnidirectional = 1,
    Truncated = 2,
    Stacked = 3,
    StackedOmnidirectional = 4,
    Limited = 5,
    Expanded = 6,
    ExpandedStacked = 7,
};

constexpr bool IsDataBarModel(DataBarModel model) {
    return DataBarModel::Omnidirectional <= model && model <= DataBarModel::ExpandedStacked;
}

// A view of a DataBar symbol in a SymbolBlock: the two halves of its size word, 16 bits each, then its runs.
class DataBarBlock {
public:
    static constexpr size_t kHeaderSize = 4;

    explicit DataBarBlock(ConstSymbolBlock block) : block_(block) {}

    static void WriteHeader(SymbolSizeWord size, SymbolBlock block);

    // Separator rows count. Omnidirectional, Truncated and Limited give 0 for their one row.
    int Rows() const { return block_[0] | block_[1] << 8; }
    // Those of a full symbol row.
    int Elements() const { return block_[2] | block_[3] << 8; }
    RunLengthList Runs() const { return RunLengthList(block_.subspan(kHeaderSize)); }

    // The header and the runs; the byte behind them is kEndOfElements.
    size_t ByteLength() const { return kHeaderSize + Runs().Bytes().size(); }

private:
    ConstSymbolBlock block_;
};

struct ModuleExtent {
    int width = 0;
    int height = 0;

    bool operator==(const ModuleExtent&) const = default;
};

// What RssHeight becomes when it is 0: the height of a symbol row in modules, or for Stacked that of both rows.
int GetDataBarDefaultHeight(DataBarModel model);

// The separator rows between two symbol rows, each one module high.
int GetDataBarSeparatorRows(DataBarModel model);

// Without quiet zone and text. `height` is RssHeight, and 0 stands for the default.
ModuleExtent MeasureDataBar(DataBarModel model, DataBarBlock block, int height);

}  // namespace glyphor
