/*
 * Returns the bytes of the encoded symbol as hexadecimal text. The code type decides how many
 * bytes from the front of Symbol count, and the matrix types that draw a series have to build
 * their picture object to find out.
 */
#include "control/glyphor_ctrl.h"
#include "symbology/databar/composite_block.h"
#include "symbology/maxicode/maxicode_encoder.h"
#include "symbology/qr/qr_renderer.h"
#include "symbology/tezra/tezra_renderer.h"

namespace glyphor {

size_t CGlyphorCtrl::GetSymbolByteCount() const {
    switch (CodeType) {
        case kQrCode: return CQRpict(GetMatrixDrawRecord(), Symbol).Series().ByteCount();
        case kTezra: return CTezrapict(GetMatrixDrawRecord(), Symbol).Series().ByteCount();
        case kPdf417:
        case kDataMatrix: return PackedModuleMatrix::ByteCount(SizeWord.high, SizeWord.low);
        case kMaxiCode: return MaxiCodeGrid::In(Symbol).ByteCount();
        case kDataBar: return DataBarBlock(Symbol).ByteLength();
        case kComposite: return CompositeSymbolBlock(Symbol).ByteLength();
        default: return SizeWord.low;
    }
}

Variant CGlyphorCtrl::GetImageData() {
    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    std::wstring text;
    // A failed Encode gives a length of 0 and so an empty text. A byte of 63 becomes 3F: 63 / 16
    // is 3 and 63 % 16 is 15.
    for (const uint8_t byte : std::span(Symbol).first(Encode() ? GetSymbolByteCount() : 0)) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return {text};
}

}  // namespace glyphor
