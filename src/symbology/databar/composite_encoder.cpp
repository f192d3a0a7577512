/*
 * Builds a composite symbol in one block: the linear component, behind it the 2D component, then
 * the separator. Encode splits the data at the first carriage return and runs the steps in that
 * order, because each needs the one before it: the linear component's length tells where the 2D
 * component goes, and its top row is what the separator is made from. EncodeComposite resets the
 * results first and empties the block if no size came out.
 */
#include "symbology/databar/composite_encoder.h"

#include <algorithm>

#include "symbology/common/gs1_text.h"
#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_model.h"
#include "symbology/databar/composite_separator.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor {
namespace {

constexpr size_t kMaxDataLength = 7089;
constexpr size_t kMaxLinearLength = 149;

constexpr size_t kHeaderSize = DataBarBlock::kHeaderSize;

// Models 23 and 24 give CcAOrCcB, and 25 gives CcC.
Ean128Linkage LinkageOf(int model) {
    if (GetCompositeFamily(model) != LinearFamily::Ean128) return Ean128Linkage::None;
    return GetCompositeComponent(model) == Pdf417Model::CcC ? Ean128Linkage::CcC : Ean128Linkage::CcAOrCcB;
}

// Writes the block's first part, which stays without runs when there is no symbol.
Status EncodeLinearComponent(std::string_view data, const CompositeOptions& options, SymbolBlock out, HriText& text) {
    if (GetCompositeFamily(options.model) == LinearFamily::DataBar) {
        // Dropped, because the caller's `size` is that of the 2D component.
        SymbolSizeWord size;
        const DataBarOptions dataBar = {GetCompositeDataBarType(options.model), options.segmentsPerRow, true};
        return EncodeDataBar(data, dataBar, out, size, text);
    }
    const LinearResult result = EncodeLinear(data, GetCompositeTraits(options.model).encoder,
                                             {.linkage = LinkageOf(options.model)}, out.subspan(kHeaderSize), text);
    // The count is known only after encoding, so the runs were written behind the room left for
    // this header.
    DataBarBlock::WriteHeader({1, result.elementCount}, out);
    return result.status;
}

Pdf417OptionWord GetCompositeOptionWord(const CompositeOptions& options) {
    if (GetCompositeComponent(options.model) == Pdf417Model::CcC) return options.layout;
    // Model 9, Limited with a CC-A, gets 3 columns from the table, whatever options.layout.columns
    // says.
    return {.columns = GetCompositeTraits(options.model).columns, .rowHeight = options.layout.rowHeight};
}

// Writes the 2D component and the separator behind the linear component, which `out` begins with.
Status EncodeAboveLinear(std::string_view data, const CompositeOptions& options, SymbolBlock out,
                         SymbolSizeWord& size) {
    const DataBarBlock linear(out);
    const SymbolBlock component = out.subspan(linear.ByteLength() + 1);
    const Pdf417Options pdf417 = {GetCompositeComponent(options.model), options.eccSetting,
                                  GetCompositeOptionWord(options)};
    const Status status = EncodePdf417(data, pdf417, component.subspan(kHeaderSize), size);
    if (status != Status::Ok) return status;
    DataBarBlock::WriteHeader(size, component);

    // This must be where CompositeSymbolBlock looks for the separator: right behind the zero byte
    // that ends the 2D component.
    const SymbolBlock separator =
        component.subspan(kHeaderSize + PackedModuleMatrix::ByteCount(size.high, size.low) + 1);
    const SymbolSizeWord separatorSize =
        databar::MakeCompositeSeparator(linear.Runs().FirstRow(), separator.subspan(kHeaderSize), options.model);
    DataBarBlock::WriteHeader(separatorSize, separator);
    return Status::Ok;
}

Status Encode(std::string_view data, const CompositeOptions& options, SymbolBlock out, SymbolSizeWord& size,
              HriText& text) {
    if (!IsCompositeModel(options.model)) return Status::BadModel;
    if (data.size() > kMaxDataLength) return Status::TooLong;
    const size_t lineEnd = data.find('\r');
    if (lineEnd == std::string_view::npos) return Status::Ok;
    if (lineEnd > kMaxLinearLength) return Status::TooLong;
    // With the carriage return at 14, they begin at 16 if a line feed follows it and at 15 if not.
    const std::string_view elementStrings = data.substr(lineEnd + (ByteAt(data, lineEnd + 1) == '\n' ? 2 : 1));

    Status status = EncodeLinearComponent(data.substr(0, lineEnd), options, out, text);
    // Without runs or element strings the status is still Ok. `text` then keeps what the linear
    // component put there, and `size` stays 0.
    if (status != Status::Ok || DataBarBlock(out).Runs().IsEmpty() || elementStrings.empty()) return status;
    status = EncodeAboveLinear(elementStrings, options, out, size);
    if (status != Status::Ok) return status;

    text.append("\r\n");
    text.append(MakeCompositeHriText(elementStrings).view());
    return Status::Ok;
}

}  // namespace

Status EncodeComposite(std::string_view data, const CompositeOptions& options, SymbolBlock out, SymbolSizeWord& size,
                       HriText& text) {
    size = {};
    text.clear();
    const Status status = Encode(data, options, out, size, text);
    // Tests the size and not the status, because incomplete data return Ok too. The linear
    // component may already be in `out` by then; 15 zero bytes are enough to make all three parts
    // read as empty.
    if (!size) std::ranges::fill(out.first(CompositeSymbolBlock::kEmptySize), 0);
    return status;
}

}  // namespace glyphor
