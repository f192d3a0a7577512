/*
 * Takes data and options to a finished symbol in three steps: Check turns down what is out of
 * range, Compact makes the data codewords, and BuildPdf417Symbol picks a size, fills it, adds
 * error correction and makes the rows. The last two share one codeword list that grows at its end,
 * so the order of the calls is the order in the symbol. The caller's `size` is set only on
 * success.
 */
#include "symbology/pdf417/pdf417_encoder.h"

#include "symbology/pdf417/compaction.h"
#include "symbology/pdf417/composite_data.h"
#include "symbology/pdf417/error_correction.h"
#include "symbology/pdf417/rows.h"
#include "symbology/pdf417/symbol_size.h"

namespace glyphor {
namespace {

using namespace pdf417;

// Longer data are refused before anything else about them is looked at.
constexpr size_t kMaxDataLength = 2716;
constexpr size_t kMaxDataLengthInSeries = 2701;

// Keeps the segment index, counted from 0, within the five digits that MakeMacroBlock allows for
// it.
constexpr int kMaxSegments = 99'999;

using MacroBlock = FixedVector<Codeword, 5>;

bool IsValid(const Pdf417OptionWord& layout) {
    // Zero passes for columns, rows and aspect, but an aspect of 1 does not.
    return InRange(layout.columns, 0, kMaxColumns) && (layout.rows == 0 || InRange(layout.rows, kMinRows, kMaxRows)) &&
           (layout.aspect == 0 || InRange(layout.aspect, 2, 128)) && InRange(layout.rowHeight, 1, 10);
}

Status Check(std::string_view data, const Pdf417Options& options) {
    const bool inSeries = options.series.IsSeries();
    if (options.model < Pdf417Model::Standard || options.model > Pdf417Model::CcC) return Status::BadModel;
    if (data.size() > (inSeries ? kMaxDataLengthInSeries : kMaxDataLength)) return Status::TooLong;
    // The file ID takes a single data codeword, so it must stay below 900.
    if (inSeries && !(options.series.IsValid(kMaxSegments) && InRange(options.fileId, 0, kDataValues - 1))) {
        return Status::BadSeries;
    }
    if (!IsMicro(options.model) && !InRange(options.eccSetting, 0, 9)) return Status::BadSwitch;
    return IsValid(options.layout) ? Status::Ok : Status::BadSize;
}

Status Compact(std::string_view data, const Pdf417Options& options, Codewords& codewords, int& eccLevel) {
    // This must come first: finding the list not empty, CompactPdf417Data leaves out the text
    // latch at the start.
    if (!IsMicro(options.model)) codewords.push_back(0);  // room for the length descriptor
    // The order of the models matters here: each one from CcA up is taken for a composite.
    if (options.model >= Pdf417Model::CcA) return EncodeCompositeData(data, options, codewords, eccLevel);

    CompactPdf417Data(data, codewords);
    if (!IsMicro(options.model)) eccLevel = ChooseEccLevel(options.eccSetting, int(codewords.size()));
    return codewords.overflowed() ? Status::TooLong : Status::Ok;
}

// Empty outside a series.
MacroBlock MakeMacroBlock(SeriesPosition series, int fileId) {
    MacroBlock block;
    if (!series.IsSeries()) return block;
    const int segment = 100'000 + series.index - 1;  // five digits in numeric compaction, counted from 0
    // The first segment is 100,000, written as 111 and 100; the highest, 199,998, still fits in
    // two codewords.
    block.append(std::array<int, 4>{kMacroBlock, segment / kDataValues, segment % kDataValues, fileId});
    if (series.index == series.total) block.push_back(kMacroTerminator);
    return block;
}

// Zero when no size fits.
SymbolSizeWord BuildPdf417Symbol(Codewords& codewords, const Pdf417Options& options, int eccLevel, SymbolBlock out) {
    const MacroBlock macroBlock = MakeMacroBlock(options.series, options.fileId);
    const auto size = ChooseSize(options.model, options.layout, int(codewords.size() + macroBlock.size()), eccLevel);
    if (!size) return {};

    while (int(codewords.size() + macroBlock.size()) < size->dataCodewords) codewords.push_back(kPad);
    // The macro block was counted when the size was chosen, and it goes behind the padding to end
    // the data.
    codewords.append(macroBlock);
    // The descriptor counts itself, the padding and the macro block. It must be set before the
    // next line, since the error correction covers it too.
    if (!IsMicro(options.model)) codewords[0] = size->dataCodewords;
    AddPdf417Ecc(codewords, size->EccCodewords());
    return {size->rows, MakePdf417Rows(codewords, options.model, *size, eccLevel, out)};
}

}  // namespace

Status EncodePdf417(std::string_view data, const Pdf417Options& options, SymbolBlock out, SymbolSizeWord& size) {
    if (const Status status = Check(data, options); status != Status::Ok) return status;

    Codewords codewords;
    // Stays 0 for a Micro model that is no composite, as Compact chooses no level there.
    int eccLevel = 0;
    if (const Status status = Compact(data, options, codewords, eccLevel); status != Status::Ok) return status;

    const SymbolSizeWord built = BuildPdf417Symbol(codewords, options, eccLevel, out);
    if (!built) return Status::TooLong;
    size = built;
    return Status::Ok;
}

}  // namespace glyphor
