// The sizes of the symbols that have bars and a text: linear, DataBar and composite. All are upright here.

#include "control/glyphor_ctrl.h"
#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_renderer.h"
#include "symbology/linear/linear_renderer.h"

namespace glyphor {
namespace {

enum TextSources : int16_t { kOwnText, kEncoderText, kInputText };

constexpr double kFixedTextMillimetres = 3;

}  // namespace

// A stored code type that does not exist counts as a linear one without an encoder.
bool CGlyphorCtrl::IsLinear() const {
    return CodeType != kQrCode && !InRange(CodeType, kMaxiCode, kAztec);
}

bool CGlyphorCtrl::HasBars() const {
    return IsLinear() || CodeType == kDataBar || CodeType == kComposite;
}

Dots CGlyphorCtrl::GetLinearWidth() const {
    return MeasureLinear(GetLook(), std::span(Symbol).first(SizeWord.low), GetWideWidth());
}

Dots CGlyphorCtrl::GetBarHeight() const {
    return DotsIn(kBarHeightRule.Applied(BarHeight));
}

// The bearers above and below ITF's bars are as thick as the frame around them. A single row of dots between them
// would be taken for part of the bearers.
bool CGlyphorCtrl::ShowsBarsBetweenBearers() const {
    constexpr Dots kLeastRoom = 2;
    if (GetLinearEncoderId() != LinearEncoderId::ItfBearerBars) return true;
    return GetBarHeight() - 2 * kBearerModules * GetLook().CellPitch >= kLeastRoom;
}

// With the bearer bars, but without quiet zone and text.
Extent CGlyphorCtrl::GetBarsAlone() {
    const Dots pitch = GetLook().CellPitch;
    if (IsLinear()) {
        const Dots bearers = CodeType == kItf && OptITF ? 2 * kBearerModules * pitch : 0;
        if (!SizeWord) return {DotsIn(30) + bearers, DotsIn(15)};
        return {GetLinearWidth() + bearers, GetBarHeight()};
    }
    const int height = GetRssHeight();
    if (!SizeWord) return GetNoSymbolSquare();
    const ModuleExtent modules =
        CodeType == kDataBar ? MeasureDataBar(DataBarModel(RssModel), DataBarBlock(Symbol), height)
                             : MeasureComposite(CompositeModel, CompositeSymbolBlock(Symbol), height, PDF417XYratio);
    return {modules.width * pitch, modules.height * pitch};
}

Extent CGlyphorCtrl::GetUprightBarsSize() {
    const Extent bars = GetBarsAlone();
    const Dots adjust = SizeWord && CodeType == kDataBar ? GetLook().CellAdjust : 0;
    return Extent{bars.width + adjust, bars.height + adjust}.AtLeastADot();
}

Extent CGlyphorCtrl::GetUprightBarsPicture() {
    Extent picture = GetBarsAlone().AtLeastADot();
    if (!SizeWord && !IsLinear()) return picture;

    const Look look = GetLook();
    picture.height += GetTextBand(picture.height);
    if (!SizeWord) return picture;
    picture.width += 2 * look.Margin();
    if (ChrDisplay != kUserFontText) return picture;

    // The user's text may be wider than the bars, and the renderers centre the bars over it.
    const Dots text = GetTextWidth();
    picture.width = CodeType == kComposite ? text + look.CellAdjust + 2 * look.Margin() : std::max(picture.width, text);
    return picture;
}

Dots CGlyphorCtrl::GetTextBand(Dots barHeight) {
    if (ChrDisplay == kProportionalText) return (barHeight + (CodeType == kDataBar ? 0 : 3)) / 4;
    if (ChrDisplay != kUserFontText) return GetTextHeight();

    // A composite has room for the margins of its 2D component's text too, whether that is shown or not.
    const bool composite = CodeType == kComposite;
    const std::string_view text = composite ? MeasuredCompositeText(GetDisplayText(), Dsp2dStr != 0) : GetDisplayText();
    const Dots pitch = GetLook().CellPitch;
    return FontPict.TextBand(CDC(InitPrinterDC()), GetTextWidth(), text, pitch) + (composite ? 2 * pitch : 0);
}

// The band that the default face is drawn in.
Dots CGlyphorCtrl::GetTextHeight() {
    if (ChrDisplay == kProportionalText) return GetUprightBarsPicture().height / 5;
    return ChrDisplay == kThreeMillimetreText ? DotsIn(kFixedTextMillimetres) : 0;
}

// Where the text in the user's font is broken into lines.
Dots CGlyphorCtrl::GetTextWidth() {
    const Dots symbolWidth = GetUprightBarsSize().width;
    return DspWideSel == 1 ? std::max<Dots>(symbolWidth, DspStrWidth) : symbolWidth;
}

std::string_view CGlyphorCtrl::GetDisplayText() const {
    switch (DspStrSrc) {
        case kOwnText: return DspPString;
        case kEncoderText: return DispString;
        case kInputText: return UpToZero(InputData);
        default: return {};
    }
}

}  // namespace glyphor
