/*
 * Turns data into a QR symbol in one call to Encode, under the settings that the setters left.
 * Encode replaces FNC1 escapes, picks this symbol's piece, cuts it into segments and chooses a
 * version; BuildSymbol then makes the codewords, lays them into the grid, masks it and copies it
 * out. Segments can be views of the caller's data or of `translated_`, so they must not be used
 * after the call. The working storage belongs to the object, so calls on one object must not
 * overlap.
 */
#include "symbology/qr/qr_generator.h"

#include <algorithm>

#include "symbology/qr/analysis.h"
#include "symbology/qr/bit_stream.h"
#include "symbology/qr/characters.h"
#include "symbology/qr/error_correction.h"
#include "symbology/qr/function_patterns.h"
#include "symbology/qr/masking.h"
#include "symbology/qr/placement.h"
#include "symbology/qr/series.h"

namespace glyphor {

using namespace qr;

namespace {

constexpr std::string_view kFnc1Escape = "@1";

bool HasAlphanumericPercent(const SegmentList& segments) {
    return std::ranges::any_of(segments, [](const QRSegment& segment) {
        return segment.mode == Mode::Alphanumeric && segment.text.find('%') != std::string_view::npos;
    });
}

// A requested version is never enlarged.
std::optional<Version> ChooseVersion(const SegmentList& segments, const Options& options, int requested) {
    // Zero or less leaves the choice to SelectVersion. A fixed version that does not hold the
    // segments gives nothing, which Encode reports as TooLong.
    if (requested <= 0) return SelectVersion(segments, options);
    const Version version{options.model, requested};
    return Holds(version, segments, options) ? std::optional(version) : std::nullopt;
}

}  // namespace

CQRgen theQRgen;

Status CQRgen::SetModel(int modelNo) {
    // Numbers 2 and 4 both mean Model 2 and differ in the GS1 flag, which is written each time so
    // that going back to 2 clears it.
    constexpr Model kModels[] = {Model::One, Model::Two, Model::Micro, Model::Two};
    constexpr int kGs1ModelNo = 4;
    if (!InRange(modelNo, 1, std::size(kModels))) return Status::BadModel;
    options_.model = kModels[modelNo - 1];
    options_.gs1 = modelNo == kGs1ModelNo;
    return Status::Ok;
}

Status CQRgen::SetEccLevel(int level) {
    if (!InRange(level, int(EccLevel::L), int(EccLevel::H))) return Status::BadEccLevel;
    options_.level = EccLevel(level);
    return Status::Ok;
}

Status CQRgen::SetStructuredAppend(int index, int total) {
    const SeriesPosition series{index, total};
    if (!series.IsValid(kMaxSeriesTotal)) return Status::BadSeries;
    options_.series = series;
    return Status::Ok;
}

Status CQRgen::Encode(bool rawBytes, std::string_view data, SymbolBlock out, int version) {
    // Cleared first, so SymbolSize is 0 after a failure. The range may already be set when a later
    // step fails.
    SymbolSize = RangeStart = RangeEnd = 0;
    // TranslateFnc1 and the split of a series read this copy, so it has to be made before them.
    options_.codePage = CodePage;
    if (AtMark && !(rawBytes && options_.series.IsSeries())) data = TranslateFnc1(rawBytes, data);
    if (data.size() > kMaxDataLength) return Status::TooLong;

    const std::string_view piece = ChoosePiece(rawBytes, data);
    // Empty data end here too, even for a symbol on its own.
    if (piece.empty()) return Status::BadSeries;
    const Status status = rawBytes ? SegmentBytes(piece) : SegmentText(piece, options_);
    if (status != Status::Ok) return status;

    if (version > LastVersionNumber(options_.model)) return Status::BadSize;
    const std::optional chosen = ChooseVersion(segments_, options_, version);
    if (!chosen) return Status::TooLong;
    // The parity is taken over the whole data after translation, not over the piece, so that all
    // symbols of a series get the same one.
    if (!out.empty()) BuildSymbol(*chosen, Parity(data), out);
    SymbolSize = chosen->Size();
    return Status::Ok;
}

// In text an escape starts only where a character does: the second byte of a double-byte character may be an '@'.
std::string_view CQRgen::TranslateFnc1(bool rawBytes, std::string_view data) {
    translated_.clear();
    while (!data.empty() && !translated_.overflowed()) {
        if (data.starts_with(kFnc1Escape)) {
            // The escape shrinks to a single byte: "A@1B" becomes three bytes.
            translated_.push_back(kGroupSeparator);
            data.remove_prefix(kFnc1Escape.size());
        } else {
            translated_.append(TakeFront(data, !rawBytes && IsTwoByteCharAt(options_.codePage, data, 0) ? 2 : 1));
        }
    }
    return {translated_.data(), translated_.size()};
}

std::string_view CQRgen::ChoosePiece(bool rawBytes, std::string_view data) {
    Range range{0, data.size()};
    if (options_.series.IsSeries()) {
        range = rawBytes ? PieceOfBytes(data.size(), options_.series) : PieceOfText(data, options_);
    }
    RangeStart = int(range.start);
    RangeEnd = int(range.end);
    return data.substr(range.start, range.end - range.start);
}

Status CQRgen::SegmentBytes(std::string_view piece) {
    segments_.clear();
    segments_.push_back({Mode::Byte, piece});
    return piece.size() > kMaxCharacters ? Status::TooLong : Status::Ok;
}

// Takes `options` by value, so that the second pass can set percentIsByte without changing the
// object's settings.
Status CQRgen::SegmentText(std::string_view piece, Options options) {
    if (options.HasThaiMode()) {
        const Status status = SegmentThaiText(piece, options, segments_, phraseCodes_);
        if (status != Status::Ok) return status;
    } else {
        AnalyzeModes(piece, options, segments_);
    }
    if (segments_.size() > kMaxSegments) return Status::BadData;
    if (!options.gs1 || !HasAlphanumericPercent(segments_)) return Status::Ok;

    // With FNC1 in first position a reader takes an alphanumeric '%' for a separator.
    options.percentIsByte = true;
    // The recursion goes one level deep: with percentIsByte set, no alphanumeric segment holds a
    // '%', and the test above returns.
    return SegmentText(piece, options);
}

void CQRgen::BuildSymbol(Version version, uint8_t parity, SymbolBlock out) {
    const Capacity capacity = version.CapacityAt(options_.level);
    std::array<uint8_t, kMaxCodewords> dataRoom, codewordRoom;
    const std::span data = std::span(dataRoom).first(capacity.dataCodewords);
    const std::span codewords = std::span(codewordRoom).first(capacity.totalCodewords);

    BuildDataStream(segments_, options_, version, parity, data);
    AddErrorCorrection(data, version.model, capacity, codewords);
    // The patterns come first, because placement fills the modules they leave free; masking needs
    // the codewords in place.
    PutFunctionPatterns(grid_, version);
    PlaceCodewords(grid_, version.model, codewords);
    SelectMask(grid_, version, options_.level, masked_);
    masked_.CopyMatrix(out);
}

}  // namespace glyphor
