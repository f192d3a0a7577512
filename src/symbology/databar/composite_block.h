#pragma once

#include "symbology/common/symbol.h"
#include "symbology/databar/databar_block.h"

namespace glyphor {

// A view of a composite symbol in a SymbolBlock: the linear component, the 2D component and the separator. Each is
// laid out like a DataBarBlock: a header of two numbers, bytes that are not zero, and a zero byte.
class CompositeSymbolBlock {
public:
    // That many zero bytes are a block without a symbol.
    static constexpr size_t kEmptySize = 3 * (DataBarBlock::kHeaderSize + 1);

    explicit CompositeSymbolBlock(ConstSymbolBlock block);

    // For EAN/UPC and EAN-128 its one row of runs is the LinearElementList.
    DataBarBlock Linear() const { return DataBarBlock(block_); }
    PackedModuleMatrix Component() const;
    RunLengthList Separator() const { return DataBarBlock(separator_).Runs(); }

    // All but the last zero byte.
    size_t ByteLength() const;

private:
    ConstSymbolBlock block_;
    ConstSymbolBlock component_;  // the block from that part's header on
    ConstSymbolBlock separator_;
};

// In modules. The 2D component stands on the separator, and that on the linear component.
struct CompositeLayout {
    int linearWidth = 0;
    int componentWidth = 0;
    int leftOffset = 0;   // from the 2D component's left edge rightwards to that of the linear component
    int rightOffset = 0;  // from the linear component's right edge rightwards to that of the 2D component
    int linearHeight = 0;
    int componentHeight = 0;
    int separatorHeight = 0;

    bool operator==(const CompositeLayout&) const = default;
};

// `height` is RssHeight, and `rowHeight` that of a row of the 2D component.
CompositeLayout GetCompositeLayout(int model, const CompositeSymbolBlock& block, int height, int rowHeight);

// Without quiet zone and text.
ModuleExtent MeasureComposite(int model, const CompositeSymbolBlock& block, int height, int rowHeight);

}  // namespace glyphor
