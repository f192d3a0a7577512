/*
 * Encodes bytes as a Data Matrix symbol. The options first narrow the list of sizes, and the
 * message codewords, prefixes included, are written with that list in view. Their count then picks
 * the size, after which padding, check codewords and placement follow in that order, all working
 * on the same codeword list.
 */
#include "symbology/datamatrix/datamatrix_encoder.h"

#include <algorithm>

#include "symbology/common/reed_solomon.h"
#include "symbology/datamatrix/encodation.h"
#include "symbology/datamatrix/placement.h"
#include "symbology/datamatrix/sizes.h"

namespace glyphor {
namespace {

using namespace datamatrix;
using Model = DataMatrixModel;
using Options = DataMatrixOptions;

constexpr int kMaxSeries = 16;

constexpr uint8_t kPad = 129;
constexpr uint8_t kFnc1 = 232;
constexpr uint8_t kStructuredAppend = 233;
constexpr uint8_t kMacro05 = 236;
constexpr uint8_t kMacro06 = 237;

// Empty when the size index names no size.
Sizes AllowedSizes(const Options& options) {
    const bool square = options.model == Model::Square || options.model == Model::SquareGs1;
    const Sizes sizes = square ? Sizes(kSquareSizes) : Sizes(kRectangularSizes);
    if (options.sizeIndex == 0) return sizes;
    // The index counts from 1, so 3 yields a list with just the third size.
    return InRange(options.sizeIndex, 1, int(sizes.size())) ? sizes.subspan(options.sizeIndex - 1, 1) : Sizes();
}

void PutSeriesHeader(const Options& options, Codewords& out) {
    out.push_back(kStructuredAppend);
    // The position goes in the high four bits and 17 minus the total in the low four: symbol 2 of
    // 3 gives 1 << 4 | 14, which is 30.
    out.push_back((options.series.index - 1) << 4 | (kMaxSeries + 1 - options.series.total));
    // A file identification codeword may be neither 0 nor 255.
    for (const int byte : {options.parity / 256, options.parity % 256}) out.push_back(std::clamp(byte, 1, 254));
}

// Returns the data behind the escape.
std::string_view PutLeadingEscape(std::string_view data, Codewords& out) {
    // A lone at sign has nothing to escape and stays in the data.
    if (data.size() < 2 || data[0] != '@') return data;
    switch (data[1]) {
        case '1': out.push_back(kFnc1); break;
        case '5': out.push_back(kMacro05); break;
        case '6': out.push_back(kMacro06); break;
        default: return data.substr(1);
    }
    return data.substr(2);
}

void PutMessage(std::string_view data, const Options& options, Sizes sizes, Codewords& out) {
    if (options.series.IsSeries()) PutSeriesHeader(options, out);
    // Relies on both GS1 models coming last in the enum.
    if (options.model >= Model::SquareGs1) out.push_back(kFnc1);
    // In later pieces of a series an at sign is ordinary data, so a piece that happens to start
    // with "@1" keeps both bytes.
    if (!options.series.IsSeries() || options.series.index == 1) data = PutLeadingEscape(data, out);
    EncodeDataMatrixData(data, sizes, out);
}

// Every pad but the first is scrambled by the 253-state algorithm.
void Pad(Codewords& codewords, size_t count) {
    if (codewords.size() < count) codewords.push_back(kPad);
    while (codewords.size() < count) {
        // The position counts from 1. With 4 codewords present it is 5: 149 * 5 % 253 is 239, the
        // sum is 369, and taking off 254 leaves 115. Sums reach 382, too much for a byte before
        // the subtraction.
        const size_t pad = kPad + 149 * (codewords.size() + 1) % 253 + 1;
        codewords.push_back(pad > 254 ? pad - 254 : pad);
    }
}

// The check codewords begin with those of the first block in every size, although the data of 144 x 144 end
// within a round of the blocks.
void AddDataMatrixEcc(std::span<const uint8_t> data, const Size& size, std::span<uint8_t> check) {
    const ReedSolomon code(kDataMatrixField, size.checkCodewords / size.blocks);
    for (int block = 0; block < size.blocks; ++block) {
        // Blocks are interleaved: each starts one codeword after the one before and steps by the
        // number of blocks.
        code.Compute(data.subspan(block), check.subspan(block), size.blocks);
    }
}

void BuildDataMatrixSymbol(Codewords& codewords, const Size& size, SymbolBlock out) {
    // Padding comes first because the check codewords cover the pads too.
    Pad(codewords, size.dataCodewords);
    std::array<uint8_t, kLargestSize.checkCodewords> check;
    AddDataMatrixEcc(codewords, size, check);
    // The buffer is sized for the largest symbol and not initialised, so just the part that this
    // size fills is appended.
    codewords.append(std::span(check).first(size.checkCodewords));
    MapDataMatrixCodewords(codewords, size, out);
}

}  // namespace

Status EncodeDataMatrix(std::string_view data, const Options& options, SymbolBlock out, SymbolSizeWord& sizeWord) {
    // Cleared first, so that every failure below leaves a size of zero.
    sizeWord = {};
    if (options.model < Model::Square || options.model > Model::RectangularGs1) return Status::BadModel;
    if (options.series.IsSeries() && !options.series.IsValid(kMaxSeries)) return Status::BadSeries;
    if (data.size() > kMaxDataBytes) return Status::TooLong;

    const Sizes sizes = AllowedSizes(options);
    Codewords codewords;
    PutMessage(data, options, sizes, codewords);
    // Tested before the empty size list, so data that overflow report TooLong even when the size
    // index is bad as well.
    if (codewords.overflowed()) return Status::TooLong;
    if (sizes.empty()) return Status::BadSize;
    // This must be the list given to PutMessage, since the way a mode ended there depends on the
    // size chosen here.
    const Size* size = SelectDataMatrixSize(sizes, codewords.size());
    if (size == nullptr) return Status::TooLong;

    BuildDataMatrixSymbol(codewords, *size, out);
    sizeWord = {size->rows, size->columns};
    return Status::Ok;
}

}  // namespace glyphor
