// The properties as the renderers get them. A stored value without a meaning is drawn as its setter's fallback.

#include <cmath>

#include "control/glyphor_ctrl.h"
#include "symbology/databar/composite_model.h"

namespace glyphor {
namespace {

int DefaultCompositeHeight(int model) {
    switch (GetCompositeFamily(model)) {
        case LinearFamily::DataBar: return GetDataBarDefaultHeight(GetCompositeDataBarType(model));
        case LinearFamily::EanUpc: return 70;
        default: return 50;
    }
}

// The user's font is tested first, apart from the range. A value outside both means no text.
TextStyle TextStyleOf(int chrDisplay) {
    if (chrDisplay == kUserFontText) return TextStyle::UserFont;
    return InRange(chrDisplay, kProportionalText, kThreeMillimetreText) ? TextStyle::DefaultFace : TextStyle::None;
}

}  // namespace

Look CGlyphorCtrl::GetLook(Colors colors) const {
    const Dots pitch = CellPitch < 0 ? 1 : CellPitch;  // a coarser CellUnit can make it 0, which stays
    // An adjustment has to stay smaller than the pitch: 5 dots allow -4 to 4. For a pitch of 0 the
    // limit would be -1 without the max, and std::clamp is undefined when its lower bound exceeds
    // the upper.
    const Dots adjustLimit = std::max<Dots>(pitch - 1, 0);
    // A ColorMode beyond its two flags together counts as 0. Mirror is on for odd values;
    // comparing with 0 and not with 1 includes -1, whose remainder is -1.
    return {.QuietZone = kQuietZoneRule.Applied(QuietZone),
            .CellPitch = pitch,
            .CellAdjust = std::clamp<Dots>(CellAdjust, -adjustLimit, adjustLimit),
            .CellUnit = CellUnit,
            .ColorMode = InRange(ColorMode, 0, Look::kSwapsColors | Look::kOmitsBackground) ? ColorMode : 0,
            .Rotate = kRotateRule.Applied(Rotate),
            .Mirror = Mirror % 2 != 0,
            .colors = colors};
}

SeriesLayout CGlyphorCtrl::GetSeriesLayout() const {
    return SeriesLayout(kDivDrawRule.Applied(DivDraw));
}

// A height of 0 asks for the model's default, which then becomes the property's value.
int CGlyphorCtrl::GetRssHeight() {
    // Storing the default means that a later change of model keeps this height until the property
    // is set to 0 again. For other code types a 0 goes on to the rule below.
    if (RssHeight == 0 && CodeType == kDataBar) RssHeight = int16_t(GetDataBarDefaultHeight(DataBarModel(RssModel)));
    if (RssHeight == 0 && CodeType == kComposite) RssHeight = int16_t(DefaultCompositeHeight(CompositeModel));
    return kRssHeightRule.Applied(RssHeight);
}

Dots CGlyphorCtrl::GetWideWidth() const {
    // In these code types the wide width is two modules whatever the ratio. Otherwise NwRatio
    // applies, or its default when invalid: a pitch of 3 with a ratio of 2.5 gives 7.5, rounded to
    // 8.
    const bool countsModules = CodeType <= kUpcE || InRange(CodeType, kCode93, kEan128);
    const float ratio = IsNwRatio(NwRatio) ? NwRatio : kDefaultNwRatio;
    return std::lround(float(GetLook().CellPitch) * (countsModules ? 2 : ratio));
}

MatrixDrawRecord CGlyphorCtrl::GetMatrixDrawRecord(Colors colors) const {
    // The division drops the remainder: 1440 dots and 96 pixels per inch make 15 dots a pixel, and
    // so an extra of 14. At one dot a pixel the extra is 1, and below that 0. OnDraw stores at
    // least 1 in ScreenDpi, which keeps this from dividing by zero.
    const int dotsPerPixel = CellUnit / ScreenDpi;
    const Dots extraDot = dotsPerPixel > 1 ? dotsPerPixel - 1 : dotsPerPixel;
    return {GetLook(colors),         SizeWord, GetSeriesLayout(), kDivQZoneRule.Applied(DivQZone), Divide2,
            GapAdjust ? extraDot : 0};
}

SymbolDrawRecord CGlyphorCtrl::GetSymbolDrawRecord(int type, Colors colors) {
    SymbolDrawRecord record{GetLook(colors), type, Symbol, SizeWord};
    record.WideWidth = GetWideWidth();
    record.picture = GetPictureSize();
    record.RssHeight = GetRssHeight();
    record.RowHeight = PDF417XYratio;
    record.TextMode = TextStyleOf(ChrDisplay);
    record.TextHeight = GetTextHeight();
    record.HriText = DispString;
    // Kept as a pointer, so neither the record nor a drawing that captured it may outlive
    // FontPict.
    record.UserFont = &FontPict;
    record.DisplayText = GetDisplayText();
    record.TextWidth = GetTextWidth();
    record.Dsp2dStr = Dsp2dStr != 0;
    return record;
}

}  // namespace glyphor
