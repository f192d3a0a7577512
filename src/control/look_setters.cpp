/*
 * Sets the properties that decide how a symbol and its text look. Sizes go through Accept, which
 * checks the range, and Store, whose Effect says whether to redraw or encode; font properties are
 * stored directly, then InitUserFont rebuilds the font before the redraw. CellUnit links the two
 * groups, as a new unit rescales the pitch, the adjustment and the font height.
 */
#include <cmath>

#include "control/glyphor_ctrl.h"
#include "framework/text.h"

namespace glyphor {
namespace {

// -1 asks for the default printer's resolution. This does too, after looking the printer up again.
constexpr int16_t kPrinterUnitAfresh = -2;
// The range includes 0, which ResolveCellUnit turns into kHimetricPerInch.
constexpr Range kCellUnits{kPrinterUnitAfresh, kHimetricPerInch};

constexpr int kBold = 1;
constexpr int kItalic = 2;

int16_t ClampedToShort(Dots value) {
    return int16_t(std::clamp<Dots>(value, INT16_MIN, INT16_MAX));
}

// Halves round away from zero: 5 dots at 600 to the inch become 3 at 300, and -5 become -3.
int16_t RescaledShort(int16_t dots, int from, int to) {
    return ClampedToShort(std::llround(float(dots) * float(to) / float(from)));
}

std::string TextIn(const Variant& value) {
    return std::string(UpToZero(ToAnsi(Variant::Converted(value, VT_BSTR).Text())));
}

}  // namespace

// ITF's bars must show between its bearers, so the size of its bars decides whether it has a symbol.
Effect CGlyphorCtrl::EffectOfBarSize(Effect redraw) const {
    if (GetLinearEncoderId() != LinearEncoderId::ItfBearerBars) return redraw;
    return redraw == Effect::RedrawIfChanged ? Effect::EncodeIfChanged : Effect::Encode;
}

void CGlyphorCtrl::SetCellPitch(int16_t value) {
    Store(CellPitch, Accept(value, {1}, Error::CellPitch, Fallback{1}), EffectOfBarSize(Effect::RedrawIfChanged));
}

void CGlyphorCtrl::SetBarHeight(int16_t value) {
    const auto& [range, fallback] = kBarHeightRule;
    Store(BarHeight, Accept(value, range, Error::BarHeight, fallback), EffectOfBarSize(Effect::Redraw));
}

void CGlyphorCtrl::SetCellAdjust(int16_t value) {
    // The adjustment stays smaller than the pitch either way. At pitch 5 the range is -4 to 4, so
    // 9 falls back to 4 and -9 to -4.
    const Fallback nearest{ClampedToShort(value < 0 ? 1 - CellPitch : CellPitch - 1)};
    Store(CellAdjust, Accept(value, {1 - CellPitch, CellPitch - 1}, Error::CellAdjust, nearest),
          Effect::RedrawIfChanged);
}

int16_t CGlyphorCtrl::ResolveCellUnit(int16_t value) {
    if (value == 0 || !kCellUnits.Holds(value)) return kHimetricPerInch;
    if (value > 0) return value;
    // Has to precede InitPrinterDC, so that the call finds the lookup still to be made.
    if (value == kPrinterUnitAfresh) PrinterState = PrinterLookup::NotYet;
    const SIZE printer = CDC(InitPrinterDC()).DotsPerInch();
    if (PrinterState != PrinterLookup::Held) return kHimetricPerInch;
    // The coarser axis counts: 600 by 300 dots gives 300.
    return int16_t(std::clamp<LONG>(std::min(printer.cx, printer.cy), 1, kHimetricPerInch));
}

// What is counted in dots keeps its real size.
void CGlyphorCtrl::SetCellUnit(int16_t value) {
    const int16_t unit = ResolveCellUnit(Accept(value, kCellUnits, Error::CellUnit, Fallback{kHimetricPerInch}));
    if (unit == CellUnit) return;
    // CellUnit must keep the old unit until all three values are converted, so it is stored last.
    // From 300 to 600, a pitch of 4 becomes 8 and an adjustment of -1 becomes -2.
    CellPitch = RescaledShort(CellPitch, CellUnit, unit);
    CellAdjust = RescaledShort(CellAdjust, CellUnit, unit);
    const Dots points = Rescaled(userFontHeight_, CellUnit, kPointsPerInch);
    userFontHeight_ = ClampedToShort(Rescaled(points, kPointsPerInch, unit));
    InitUserFont();
    Store(CellUnit, unit, EffectOfBarSize(Effect::Redraw));
}

void CGlyphorCtrl::SetNwRatio(float value) {
    if (!IsNwRatio(value)) Reject(Error::NwRatio);
    // If Reject returns, a bad ratio still ends up as the default.
    NwRatio = IsNwRatio(value) ? value : kDefaultNwRatio;
    Redraw();
}

void CGlyphorCtrl::SetRotate(int16_t value) {
    Rotate = Accept(value, kRotateRule.range, Error::Rotate, kRotateRule.fallback);
    InitUserFont();
    Redraw();
}

void CGlyphorCtrl::SetFontName(const Variant& value) {
    FontName = TextIn(value);
    InitUserFont();
    Redraw();
}

void CGlyphorCtrl::SetFontSize(int16_t value) {
    // Compared with FontSize, not the height in use, so setting the same size again keeps a height
    // that SetCellUnit has rescaled.
    if (value == FontSize) return;
    userFontHeight_ = FontSize = value;
    InitUserFont();
    Redraw();
}

void CGlyphorCtrl::SetFontProperty(int16_t value) {
    if (value == FontProperty) return;
    FontProperty = value;
    InitUserFont();
    Redraw();
}

void CGlyphorCtrl::InitUserFont() {
    LOGFONTA description = DescribeFont(FontName, userFontHeight_);
    // Each bit is tested alone, so 3 gives bold italic.
    description.lfWeight = FontProperty & kBold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = (FontProperty & kItalic) != 0;
    description.lfPitchAndFamily = FIXED_PITCH;
    FontPict.SetFont(description, kRotateRule.Applied(Rotate));
}

void CGlyphorCtrl::SetDspPString(const Variant& value) {
    DspPString = TextIn(value);
    Redraw();
}

// The text is never narrower than the symbol.
void CGlyphorCtrl::SetDspStrWidth(int16_t value) {
    const Dots symbolWidth = GetSymbolSize().width;
    // For a symbol 200 wide, 250 is stored as it is, while 150 becomes 200 without a redraw.
    if (value > symbolWidth) return Store(DspStrWidth, value, Effect::Redraw);
    DspStrWidth = ClampedToShort(symbolWidth);
}

void CGlyphorCtrl::SetDspStrSrc(int16_t value) {
    // Other values are ignored without an error, and the old source stays.
    if (InRange(value, 0, 2)) Store(DspStrSrc, value, Effect::RedrawIfChanged);
}

}  // namespace glyphor
