// MaxiCode, PDF417 and Data Matrix, whose encoders are handed one piece of a series.

#include <numeric>

#include "control/glyphor_ctrl.h"
#include "symbology/common/even_split.h"
#include "symbology/datamatrix/datamatrix_encoder.h"
#include "symbology/maxicode/maxicode_encoder.h"

namespace glyphor {
namespace {

constexpr size_t kMaxInput = 650'145;
constexpr size_t kMaxPiece = 7'089;

// Tells a reader which symbols belong together: the bytes' values, 0 to 255 each, added up.
uint32_t SumOfBytes(std::string_view data) {
    return std::accumulate(data.begin(), data.end(), uint32_t{0},
                           [](uint32_t sum, char byte) { return sum + uint8_t(byte); });
}

}  // namespace

// Empty when any piece of the series is: that series could never be read whole.
std::string_view CGlyphorCtrl::CutPiece(std::string_view data) {
    EvenSplit split(data, Divide2, MbcsID);
    bool whole = InRange(Divide1, 1, Divide2);
    int32_t start = 0;
    for (int number = 1; number <= Divide2; ++number) {
        const auto end = int32_t(split.GetSplitPoint(number + 1));
        if (number == Divide1) std::tie(Bstart, Bend) = std::pair(start, end);
        whole = whole && end > start;
        start = end;
    }
    if (!whole) Bstart = Bend;
    return whole ? data.substr(Bstart, Bend - Bstart) : "";
}

// `encodeSymbol(piece, series)` gets the part of `data` that the symbol shown holds.
template <class EncodeSymbol>
Status CGlyphorCtrl::EncodePiece(std::string_view data, EncodeSymbol encodeSymbol) {
    Bstart = 0;
    if (data.size() > kMaxInput) return Status::TooLong;
    Bend = int32_t(data.size());

    const SeriesPosition series = Divide2 > 1 ? SeriesPosition{Divide1, Divide2} : SeriesPosition{};
    const std::string_view piece = series.IsSeries() ? CutPiece(data) : data;
    if (piece.empty()) return series.IsSeries() ? Status::BadSeries : Status::Ok;
    return piece.size() > kMaxPiece ? Status::TooLong : encodeSymbol(piece, series);
}

Status CGlyphorCtrl::EncodeMaxiCode() {
    const std::string_view input = GetEncodeInput();
    const MaxiCodeMessage whole = SplitMaxiCodeMessage(input, MaxiCodeMode);
    return EncodePiece(Divide2 > 1 ? whole.secondary : input, [&](std::string_view piece, SeriesPosition series) {
        SizeWord = {0, MaxiCodeGrid::kColumns};
        const MaxiCodeMessage message = series.IsSeries() ? MaxiCodeMessage{whole.primary, piece} : whole;
        return glyphor::EncodeMaxiCode(message, MaxiCodeMode, series, Symbol);
    });
}

Pdf417OptionWord CGlyphorCtrl::GetPdf417OptionWord() const {
    return {PDF417Colum, PDF417Row, 1 << std::clamp<int>(PDF417HWratio, 1, 7), PDF417XYratio};
}

Status CGlyphorCtrl::EncodePdf417() {
    constexpr int kFileIds = 900;
    constexpr int kMaxMicroColumns = 4;
    const std::string_view input = GetEncodeInput();
    return EncodePiece(input, [&](std::string_view piece, SeriesPosition series) {
        // The models beyond these are the components of a composite, which mean nothing on their own.
        const auto model = Pdf417Model(PDF417Model);
        if (model > Pdf417Model::Micro) return Status::BadModel;
        const int fileId = series.IsSeries() ? int(SumOfBytes(input) % kFileIds) : 0;
        const Status status =
            glyphor::EncodePdf417(piece, {model, PDF417Ecc, GetPdf417OptionWord(), series, fileId}, Symbol, SizeWord);
        const bool tooWide = model == Pdf417Model::Micro && PDF417Colum > kMaxMicroColumns;
        return status != Status::Ok && tooWide ? Status::BadCombination : status;
    });
}

Status CGlyphorCtrl::EncodeDataMatrix() {
    const std::string_view input = GetEncodeInput();
    return EncodePiece(input, [&](std::string_view piece, SeriesPosition series) {
        const auto parity = uint16_t(series.IsSeries() ? SumOfBytes(input) : 0);
        const DataMatrixOptions options{DataMatrixModel(DmxModel), QRversion, series, parity};
        return glyphor::EncodeDataMatrix(piece, options, Symbol, SizeWord);
    });
}

}  // namespace glyphor
