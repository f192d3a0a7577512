/*
 * Turns input bytes into one packed symbol: pick the range of input that this symbol holds, divide
 * it into segments or compress it, select a version, then build, place and mask the codewords. The
 * stages hand their results on through members such as segments_, options_ and grid_, so one
 * object serves one Encode at a time. The setters come before Encode and their values persist. A
 * split also persists from call to call while SplitDone is set, which lets a caller make the
 * symbols of a series one by one from the same points.
 */
#include "symbology/tezra/tezra_generator.h"

#include <array>

#include "symbology/common/codeword_blocks.h"
#include "symbology/tezra/analysis.h"
#include "symbology/tezra/bit_stream.h"
#include "symbology/tezra/function_patterns.h"
#include "symbology/tezra/masking.h"
#include "symbology/tezra/placement.h"

namespace glyphor {

using namespace tezra;

CTezragen theTezragen;

Status CTezragen::SetModel(int model) {
    if (!InRange(model, 1, 4)) return Status::BadModel;
    // Odd models are square, and 3 and 4 add GS1: model 4 gives a rectangular shape with gs1 set.
    options_.shape = model % 2 == 1 ? Shape::Square : Shape::Rectangular;
    options_.gs1 = model >= 3;
    return Status::Ok;
}

Status CTezragen::SetEccLevel(int level) {
    if (!InRange(level, int(EccLevel::L), int(EccLevel::S))) return Status::BadEccLevel;
    options_.level = EccLevel(level);
    return Status::Ok;
}

Status CTezragen::SetStructuredAppend(int index, int total) {
    const SeriesPosition series{index, total};
    // Checked before it is stored, so a refused position leaves the former one in force.
    if (!series.IsValid(kMaxSeriesTotal)) return Status::BadSeries;
    options_.series = series;
    return Status::Ok;
}

Status CTezragen::Encode(Method method, std::string_view data, SymbolBlock out, int version) {
    constexpr size_t kMaxInputBytes = 1 << 30;  // positions are ints; not even a compressed series holds so much
    // Cleared before the first test, so that any failing return leaves both at 0. VersionNumber
    // keeps its last value.
    Rows = Cols = 0;
    options_.compressed = false;
    if (data.size() > kMaxInputBytes) return Status::TooLong;

    const Text whole{data, CodePage, AtMark && method == Method::Text};
    if (const Status status = ChoosePiece(method, whole, version); status != Status::Ok) return status;
    Text piece = whole.Slice(RangeStart, RangeEnd);
    if (const Status status = BuildSegments(method, piece); status != Status::Ok) return status;
    const Version* chosen = SelectVersion(segments_, options_, version);
    if (!chosen) return Status::TooLong;

    // An empty `out` skips the drawing but still sets the results below. An `out` that is too
    // small fails before anything is written to it.
    if (!out.empty()) {
        if (out.size() < PackedModuleMatrix::ByteCount(chosen->rows, chosen->columns)) return Status::TooLong;
        // Taken over the whole input and not the piece, so all symbols of a series carry the same
        // value.
        if (options_.series.IsSeries()) options_.parity = CalcParity(whole);
        BuildSymbol(piece, *chosen, out);
    }
    Rows = chosen->rows;
    Cols = chosen->columns;
    VersionNumber = chosen->number;
    return Status::Ok;
}

Status CTezragen::ChoosePiece(Method method, const Text& whole, int version) {
    const auto [index, total] = options_.series;
    // A piece needs at least one byte, so two bytes cannot fill three symbols. With a total of 1
    // this refuses empty input.
    if (whole.size() < total) return Status::BadSeries;
    if (!options_.series.IsSeries()) {
        RangeStart = 0;
        RangeEnd = whole.size();
        return Status::Ok;
    }
    // For 3 symbols of 300 bytes the kept split must have 4 points and end at 300. Other data of
    // the same length pass this test too, so the caller must clear SplitDone when the data change.
    const bool splitHolds = SplitDone && std::ssize(splitPoints_) == total + 1 && splitPoints_.back() == whole.size();
    if (!splitHolds) {
        const Status status = Split(method, whole, version);
        SplitDone = status == Status::Ok;
        if (!SplitDone) return status;
    }
    // With points 0, 100, 200 and 300, index 2 gives the bytes from 100 up to 200.
    RangeStart = splitPoints_[index - 1];
    RangeEnd = splitPoints_[index];
    return Status::Ok;
}

Status CTezragen::Split(Method method, const Text& whole, int version) {
    if (method == Method::Compress) {
        return SplitByCompressedSize(whole, options_.series.total, compressed_, splitPoints_);
    }
    const std::span versions = VersionsOf(options_.shape);
    if (!InRange(version, 0, int(versions.size()))) return Status::TooLong;

    // Symbols made one by one must all find the same split, so none counts the header that only the first has.
    Options options = options_;
    // Changes only the copy: options_ keeps its gs1 for the encoding itself.
    options.gs1 &= DrawnWhole;
    // segments_ is mere scratch space here; BuildSegments fills it again for the piece.
    if (!AnalyzeForSplit(whole, options, segments_, seriesSegments_)) return Status::BadData;
    return SplitByCapacity(whole, seriesSegments_, options, version > 0 ? &versions[version - 1] : nullptr,
                           splitPoints_);
}

// Where compression pays, the compressed bytes take the place of `piece`.
Status CTezragen::BuildSegments(Method method, Text& piece) {
    if (method == Method::Compress) {
        const auto compressed = DeflateData(piece.bytes, compressed_);
        if (!compressed) return Status::TooLong;
        options_.compressed = compressed->size() < piece.bytes.size();
        // Compressed data of equal length do not count as shorter. The original bytes then go
        // through the mode analysis below.
        if (options_.compressed) {
            // Resets the code page to 0 and turns escapes off, so an '@' among the compressed
            // bytes stays a plain byte. Text only views its bytes, which must stay in place until
            // BuildSymbol has read them.
            piece = {*compressed};
            MakeOneByteSegment(piece, segments_);
            return Status::Ok;
        }
    }
    if (piece.size() > kMaxPieceBytes || !AnalyzeModes(piece, options_, segments_)) return Status::TooLong;
    return segments_.size() > kMaxSymbolSegments ? Status::BadData : Status::Ok;
}

void CTezragen::BuildSymbol(const Text& piece, const Version& version, SymbolBlock out) {
    const Capacity capacity = CapacityOf(version, options_.level);
    std::array<uint8_t, kMaxCodewords> dataRoom, allRoom;
    const std::span data = std::span(dataRoom).first(capacity.dataCodewords);
    // Data and check codewords together: 100 data codewords in 2 blocks with 30 check codewords
    // each take 160.
    const std::span all = std::span(allRoom).first(data.size() + capacity.blocks * capacity.checkCodewords);

    BuildDataStream(piece, segments_, options_, version, data);
    InterleaveBlocks(data, capacity.blocks, all);
    PutFunctionPatterns(grid_, version);
    PlaceCodewords(grid_, version, options_.level, all);
    SelectMask(grid_, version, options_.level, masked_);
    masked_.CopyMatrix(out);
}

}  // namespace glyphor
