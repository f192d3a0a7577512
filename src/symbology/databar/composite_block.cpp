/*
 * Finds the three parts of a composite symbol in one block and works out how they sit on each
 * other. The constructor walks from part to part, since where one begins follows from the length
 * of the one before it. GetCompositeLayout compares the widths of the linear and the 2D component,
 * and MeasureComposite turns that layout into the extent of the whole symbol.
 */
#include "symbology/databar/composite_block.h"

#include <algorithm>

#include "symbology/databar/composite_model.h"

namespace glyphor {
namespace {

constexpr int kEanUpcSeparatorHeight = 6;  // three rows of two modules

ConstSymbolBlock BehindFirstPart(ConstSymbolBlock parts) {
    return parts.subspan(DataBarBlock(parts).ByteLength() + 1);
}

ModuleExtent MeasureLinear(int model, DataBarBlock linear, int height) {
    if (GetCompositeFamily(model) != LinearFamily::DataBar) return {RowWidth(linear.Runs().Bytes()), height};
    return MeasureDataBar(GetCompositeDataBarType(model), linear, height);
}

int LeftOffset(int model, int spareWidth) {
    // An odd spare module goes to the right: 5 become 2 and 3. The CC-C ends here too, as it
    // stands only over EAN-128.
    if (GetCompositeFamily(model) == LinearFamily::Ean128) return spareWidth / 2;
    const CompositeTraits& traits = GetCompositeTraits(model);
    return GetCompositeComponent(model) == Pdf417Model::CcA ? traits.offsetUnderCcA : traits.offsetUnderCcB;
}

}  // namespace

// separator_ is found from component_, so it must stay declared after it.
CompositeSymbolBlock::CompositeSymbolBlock(ConstSymbolBlock block)
    : block_(block), component_(BehindFirstPart(block)), separator_(BehindFirstPart(component_)) {}

PackedModuleMatrix CompositeSymbolBlock::Component() const {
    const DataBarBlock header(component_);
    return {component_.subspan(DataBarBlock::kHeaderSize), header.Rows(), header.Elements()};
}

size_t CompositeSymbolBlock::ByteLength() const {
    return block_.size() - separator_.size() + DataBarBlock(separator_).ByteLength();
}

CompositeLayout GetCompositeLayout(int model, const CompositeSymbolBlock& block, int height, int rowHeight) {
    const ModuleExtent linear = MeasureLinear(model, block.Linear(), height);
    const PackedModuleMatrix component = block.Component();
    // Negative if the linear component is the wider one.
    const int spareWidth = component.columns - linear.width;
    const int leftOffset = LeftOffset(model, spareWidth);
    return {
        .linearWidth = linear.width,
        .componentWidth = component.columns,
        .leftOffset = leftOffset,
        .rightOffset = spareWidth - leftOffset,
        .linearHeight = linear.height,
        .componentHeight = component.rows * rowHeight,
        .separatorHeight = GetCompositeFamily(model) == LinearFamily::EanUpc ? kEanUpcSeparatorHeight : 1,
    };
}

ModuleExtent MeasureComposite(int model, const CompositeSymbolBlock& block, int height, int rowHeight) {
    const CompositeLayout layout = GetCompositeLayout(model, block, height, rowHeight);
    // A negative offset is a side where the linear component sticks out, which its own width
    // already covers. With 56 columns over 50 modules and a left offset of -1, the right one is 7
    // and the width 0 + 50 + 7 = 57.
    return {std::max(layout.leftOffset, 0) + layout.linearWidth + std::max(layout.rightOffset, 0),
            layout.componentHeight + layout.separatorHeight + layout.linearHeight};
}

}  // namespace glyphor
