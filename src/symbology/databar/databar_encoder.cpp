/*
 * Checks the data and options for a DataBar symbol and hands them to the writer for its model.
 * Encode sends the two Expanded models down one path, which first turns the data into words, and
 * the others down a second, which takes a GTIN behind its identifier. Both write through the one
 * BlockWriter that EncodeDataBar finishes to get the size.
 */
#include "symbology/databar/databar_encoder.h"

#include "symbology/databar/expanded_data.h"
#include "symbology/databar/expanded_symbol.h"
#include "symbology/databar/gtin.h"
#include "symbology/databar/limited.h"
#include "symbology/databar/omnidirectional.h"
#include "symbology/databar/rows.h"

namespace glyphor {
namespace databar {
namespace {

Status EncodeGtin(std::string_view data, const DataBarOptions& options, BlockWriter& out, HriText& text) {
    // Data no longer than the identifier return Ok with nothing written, even before the prefix is
    // compared.
    if (data.size() <= kGtinIdentifier.size()) return Status::Ok;
    if (!data.starts_with(kGtinIdentifier)) return Status::BadSize;
    const std::string_view digits = data.substr(kGtinIdentifier.size());
    if (digits.size() > Gtin::kLength) return Status::TooLong;
    if (!IsAllDigits(digits)) return Status::BadData;

    const Gtin gtin(digits);
    if (options.model != DataBarModel::Limited) {
        WriteDataBar14(gtin.Value(), options, out);
    } else if (gtin.Indicator() <= kMaxLimitedIndicator) {
        WriteDataBarLimited(gtin.Value(), options.linkage, out);
    } else {
        return Status::TooLong;
    }
    // Cleared only now, so that a failure above leaves `text` as it was.
    text.clear();
    gtin.AppendText(text);
    return Status::Ok;
}

Status EncodeExpanded(std::string_view data, const DataBarOptions& options, BlockWriter& out, HriText& text) {
    const bool stacked = options.model == DataBarModel::ExpandedStacked;
    const int segmentsPerRow = stacked ? options.segmentsPerRow : kMaxSymbolCharacters;
    // Only the stacked model looks at the caller's value: 4 passes, while 5 and 22 are BadSize.
    if (stacked && (!InRange(segmentsPerRow, 2, 20) || segmentsPerRow % 2 != 0)) return Status::BadSize;

    DataWords words;
    const Status status = EncodeDataBarExpandedData(data, segmentsPerRow, options.linkage, words, text);
    if (status == Status::Ok) WriteDataBarExpanded(words, segmentsPerRow, out);
    return status;
}

Status Encode(std::string_view data, const DataBarOptions& options, BlockWriter& out, HriText& text) {
    if (!IsDataBarModel(options.model)) return Status::BadModel;
    // Relies on the enum's order: Expanded and ExpandedStacked are its last two values.
    const bool expanded = options.model >= DataBarModel::Expanded;
    return expanded ? EncodeExpanded(data, options, out, text) : EncodeGtin(data, options, out, text);
}

}  // namespace
}  // namespace databar

Status EncodeDataBar(std::string_view data, const DataBarOptions& options, SymbolBlock out, SymbolSizeWord& size,
                     HriText& text) {
    databar::BlockWriter writer(out);
    const Status status = databar::Encode(data, options, writer, text);
    // Runs after a failure too, so `size` is set on every path.
    size = writer.Finish(options.model);
    return status;
}

}  // namespace glyphor
