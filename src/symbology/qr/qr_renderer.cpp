#include "symbology/qr/qr_renderer.h"

namespace glyphor {
namespace {

// A QR Code is mirrored about its diagonal before it is turned. This turn and a plain mirror come to the same.
Look WithDiagonalMirror(Look look) {
    if (look.Mirror) look.Rotate = (5 - look.Rotate) % 4;
    return look;
}

PackedModuleMatrix FirstSymbol(const MatrixDrawRecord& record, ConstSymbolBlock matrices) {
    const int side = std::min(record.SizeWord.high, record.SizeWord.low);
    return {matrices, side, side};
}

}  // namespace

CQRpict::CQRpict(const MatrixDrawRecord& record, ConstSymbolBlock matrices)
    : MatrixPicture(WithDiagonalMirror(record), record.SeriesOf(FirstSymbol(record, matrices)), record.extraDot) {}

}  // namespace glyphor
