#include <cmath>

#include "control/glyphor_ctrl.h"
#include "symbology/databar/databar_block.h"
#include "symbology/maxicode/maxicode_encoder.h"
#include "symbology/maxicode/maxicode_renderer.h"
#include "symbology/pdf417/pdf417_renderer.h"
#include "symbology/tezra/tezra_renderer.h"

namespace glyphor {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

// The reference for metafiles and for measuring text.
HDC CGlyphorCtrl::InitPrinterDC() {
    if (PrinterState == PrinterLookup::NotYet) {
        PrinterDC = DefaultPrinterDC();
        PrinterState = PrinterDC ? PrinterLookup::Held : PrinterLookup::NoPrinter;
        if (!PrinterDC) PrinterDC = ScreenCompatibleDC();
    }
    return PrinterDC.get();
}

Dots CGlyphorCtrl::DotsIn(double millimetres) const {
    return std::lround(millimetres / kMillimetresPerInch * CellUnit);
}

// The longest side of a picture that is drawn at its true size. Far beyond it, a system's arithmetic for curves
// overflows and can take the host down.
Dots CGlyphorCtrl::GetDeviceReach() const {
    constexpr double kHundredMetres = 100'000;
    return DotsIn(kHundredMetres);
}

Extent CGlyphorCtrl::GetNoSymbolSquare() const {
    return {DotsIn(15.5), DotsIn(15.5)};
}

// The symbol, its quiet zone and its text.
Extent CGlyphorCtrl::GetPictureSize() {
    const Look look = GetLook();
    return HasBars() ? GetUprightBarsPicture().Turned(look.Rotate) : GetMatrixSize(look);
}

// The symbol alone, though a MaxiCode keeps the quiet zones at the ends of its rows.
Extent CGlyphorCtrl::GetSymbolSize() {
    Look look = GetLook();
    if (HasBars()) return GetUprightBarsSize().Turned(look.Rotate);
    if (CodeType == kMaxiCode) {
        Extent upright = GetMatrixSize(look).Turned(look.Rotate);
        upright.height += look.CellPitch - 2 * look.Margin();
        return upright.Turned(look.Rotate);
    }
    look.QuietZone = 0;
    return GetMatrixSize(look);
}

Extent CGlyphorCtrl::GetMatrixSize(const Look& look) const {
    if (CodeType == kMaxiCode) return MaxiCodePicture{look}.Size().AtLeastADot();
    if (!SizeWord) return GetNoSymbolSquare();
    if (CodeType == kPdf417) {  // the picture whose background its renderer fills
        return Pdf417Picture{look, {Symbol, SizeWord.high, SizeWord.low}, PDF417XYratio}.Size().AtLeastADot();
    }
    Extent modules{SizeWord.low, SizeWord.high};
    // A series drawn whole keeps its arrangement, and a lone QR Code is square.
    if (CodeType != kQrCode) modules = CodeType == kTezra ? GetTezraPictureModules() : modules.Turned(look.Rotate);
    return look.PictureOf(modules).AtLeastADot();
}

Extent CGlyphorCtrl::GetTezraPictureModules() const {
    if (!SizeWord) return {1, 1};
    return CTezrapict(GetMatrixDrawRecord(), Symbol).Series().Modules(GetLook().Rotate);
}

int16_t CGlyphorCtrl::GetNumCell() const {
    if (CodeType == kTezra) return int16_t(GetTezraPictureModules().width);
    // A composite's block begins with the header of its linear component.
    return int16_t(SizeWord && CodeType == kComposite ? DataBarBlock(Symbol).Elements() : SizeWord.low);
}

int16_t CGlyphorCtrl::GetNumRow() const {
    if (CodeType == kTezra) return int16_t(GetTezraPictureModules().height);
    if (CodeType == kMaxiCode) return MaxiCodeGrid::kRows;
    if (!HasBars()) return int16_t(SizeWord.high);
    return int16_t(std::max(SizeWord && CodeType == kComposite ? DataBarBlock(Symbol).Rows() : SizeWord.high, 1));
}

float CGlyphorCtrl::GetImageWidth() {
    return float(double(GetPictureSize().width) * kMillimetresPerInch / CellUnit);
}

float CGlyphorCtrl::GetImageHeight() {
    return float(double(GetPictureSize().height) * kMillimetresPerInch / CellUnit);
}

}  // namespace glyphor
