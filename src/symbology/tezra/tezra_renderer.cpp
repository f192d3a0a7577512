/*
 * Reads the size of the first symbol out of the draw record and passes it to the base class, which
 * handles the series and the drawing.
 */
#include "symbology/tezra/tezra_renderer.h"

namespace glyphor {
namespace {

PackedModuleMatrix FirstSymbol(const MatrixDrawRecord& record, ConstSymbolBlock matrices) {
    // The mask is 2047: a half of 2 * 2048 + 45 yields 45 modules.
    constexpr int kModulesMask = (1 << kTezraCountShift) - 1;
    return {matrices, record.SizeWord.high & kModulesMask, record.SizeWord.low & kModulesMask};
}

}  // namespace

CTezrapict::CTezrapict(const MatrixDrawRecord& record, ConstSymbolBlock matrices)
    : MatrixPicture(record, record.SeriesOf(FirstSymbol(record, matrices)), record.extraDot) {}

}  // namespace glyphor
