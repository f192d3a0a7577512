#include "symbology/databar/databar_block.h"

#include <array>

namespace glyphor {
namespace {

struct DataBarType {
    int width;
    int defaultHeight;
    int separatorRows;
};

constexpr int kFromRuns = 0;

// By model. The heights are the least that ISO/IEC 24724 allows.
constexpr std::array<DataBarType, 7> kDataBarTypeTable = {{
    {96, 33, 0},         // Omnidirectional
    {96, 13, 0},         // Truncated
    {50, 12, 1},         // Stacked
    {kFromRuns, 33, 3},  // Stacked Omnidirectional
    {74, 10, 0},         // Limited
    {kFromRuns, 34, 0},  // Expanded
    {kFromRuns, 34, 3},  // Expanded Stacked
}};

// A stored document may name a model that does not exist.
const DataBarType& TypeOf(DataBarModel model) {
    return kDataBarTypeTable[IsDataBarModel(model) ? int(model) - 1 : 0];
}

}  // namespace

void DataBarBlock::WriteHeader(SymbolSizeWord size, SymbolBlock block) {
    block[0] = uint8_t(size.high);
    block[1] = uint8_t(size.high >> 8);
    block[2] = uint8_t(size.low);
    block[3] = uint8_t(size.low >> 8);
}

int GetDataBarDefaultHeight(DataBarModel model) {
    return TypeOf(model).defaultHeight;
}

int GetDataBarSeparatorRows(DataBarModel model) {
    return TypeOf(model).separatorRows;
}

ModuleExtent MeasureDataBar(DataBarModel model, DataBarBlock block, int height) {
    const DataBarType& type = TypeOf(model);
    const int rowHeight = height > 0 ? height : type.defaultHeight;
    if (type.width != kFromRuns) return {type.width, rowHeight + type.separatorRows};

    const int furtherRows = (block.Rows() - 1) / (type.separatorRows + 1);
    return {RowWidth(block.Runs().FirstRow()), rowHeight + furtherRows * (type.separatorRows + rowHeight)};
}

}  // namespace glyphor
