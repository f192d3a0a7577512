/*
 * Builds the map through which an Automation host reads and writes the control's properties and
 * calls its methods by id. The helpers wrap a member or function of the control in functions that
 * take any COleControl and a Variant, so that all rows have one form. A written value arrives
 * converted to the type its row names, is checked by Accept where the row has a range, and goes to
 * Store with the effect that is to follow, or to a setter that sees to everything itself. The rows
 * form three lists: what changes the encoding, what changes the look, and results and methods.
 */
#include "control/glyphor_ctrl.h"
#include "framework/text.h"
#include "module/resources/dispids.h"

namespace glyphor {

// The dispatch interface: a row for each property and method, made by the functions at the top.
struct CGlyphorCtrl::PropertyTable {
    using Self = CGlyphorCtrl;
    using Short = int16_t Self::*;
    using Arguments = DispatchEntry::Arguments;

    // The cast is not checked. It holds because the map is handed out by CGlyphorCtrl itself, so
    // its functions are meant to be called with such a control only.
    static Self& Me(COleControl& control) { return static_cast<Self&>(control); }

    // `get` is a data member, or a function of the control.
    static auto Getter(auto get) {
        // std::invoke treats a pointer to a data member, a pointer to a function and a lambda
        // alike, so one getter serves all three. The return type is spelled out so that numbers
        // convert to a Variant here.
        return [get](COleControl& control) -> Variant {
            // Invoking a pointer to a data member yields a reference, std::string&, which would
            // not compare equal to std::string without the decay.
            if constexpr (std::is_same_v<std::decay_t<decltype(std::invoke(get, Me(control)))>, std::string>) {
                // Strings are given out only up to their first zero byte, which InputData may
                // contain. The Value row avoids this by returning a Variant of its own: data of
                // AB, a zero byte and CD read as AB through InputData, but whole through Value.
                return {ToWide(UpToZero(std::invoke(get, Me(control))))};
            } else {
                return std::invoke(get, Me(control));
            }
        };
    }

    // `set` takes the new value, which has been converted to `type`.
    static DispatchEntry WriteOnly(DispId id, VARTYPE type, auto set) {
        const auto setter = [set](COleControl& control, const Variant& value) { std::invoke(set, Me(control), value); };
        // The entry has no getter; Property adds one.
        return {.id = DISPID(id), .set = setter, .types = {type}};
    }

    static DispatchEntry Property(DispId id, VARTYPE type, auto get, auto set) {
        DispatchEntry entry = WriteOnly(id, type, set);
        entry.get = Getter(get);
        return entry;
    }

    // Writing raises an error.
    static DispatchEntry ReadOnly(DispId id, auto get) {
        return {.id = DISPID(id), .get = Getter(get), .types = {VT_VARIANT}};
    }

    // Writing does nothing.
    static DispatchEntry Computed(DispId id, auto get) {
        return Property(id, VT_VARIANT, get, [](Self&, const Variant&) {});
    }

    static DispatchEntry Custom(DispId id, auto get, auto set) {
        // iVal is the 16-bit field of the Variant and is valid only because the row asks for
        // VT_I2. The two must change together.
        return Property(id, VT_I2, get,
                        [set](Self& self, const Variant& value) { std::invoke(set, self, value.iVal); });
    }

    static DispatchEntry Ranged(DispId id, Short member, Range range, PropertyError error, Fallback fallback,
                                Effect effect) {
        return Custom(id, member, [=](Self& self, int16_t value) {
            // Accept runs before Store. If it raises the error, Store is not reached and the
            // member keeps its old value; with ThrowError off, a ModelNo of 9 is stored as 2.
            self.Store(self.*member, self.Accept(value, range, error, fallback), effect);
        });
    }

    // Takes both limits and fallback from the rule, so that a setter cannot drift apart from the
    // drawing that applies the same rule.
    static DispatchEntry Ranged(DispId id, Short member, LookRule rule, PropertyError error, Effect effect) {
        return Ranged(id, member, rule.range, error, rule.fallback, effect);
    }

    static DispatchEntry Switch(DispId id, Short member, Effect effect) {
        // Any value but 0 is stored as 1. A host may write true as -1 or as 1, and changing from
        // one to the other then does not count as a change for the IfChanged effects.
        return Custom(id, member, [=](Self& self, int16_t value) { self.Store(self.*member, value != 0, effect); });
    }

    // Takes no Effect: what follows the write is left to SetModelWithHeight. The fallback of 1
    // must be a valid model in each range passed here.
    static DispatchEntry ModelWithHeight(DispId id, Short member, Range range, PropertyError error) {
        return Custom(id, member, [=](Self& self, int16_t value) {
            self.SetModelWithHeight(self.*member, self.Accept(value, range, error, Fallback{1}));
        });
    }

    static DispatchEntry Color(DispId id, int32_t Self::*member) {
        // VT_I8 leaves room for colours with the top bit set, such as the system colour
        // 0x80000005. Written as the positive number 2147483653, it would overflow a signed 32-bit
        // conversion.
        return Property(id, VT_I8, member, [=](Self& self, const Variant& value) {
            // The translated colour is what is kept, so reading the property back may give another
            // number than the one written.
            self.*member = int32_t(TranslateColor(BitsIn(value)));
            self.Redraw();
        });
    }

    // `types` describes the arguments in order, and `call` picks them by index and by Variant
    // field, so a change to the list must be matched in the function. `call` is a plain function
    // pointer, which means that a lambda passed here cannot capture anything.
    static DispatchEntry Method(DispId id, std::vector<VARTYPE> types, Variant (*call)(Self&, Arguments)) {
        const auto caller = [call](COleControl& control, Arguments arguments) { return call(Me(control), arguments); };
        return {.id = DISPID(id), .call = caller, .types = std::move(types)};
    }

    // The method to run is a template argument and not a parameter, since the lambda below would
    // have to capture a parameter and could then no longer become the function pointer that Method
    // takes.
    template <void (Self::*Run)()>
    static DispatchEntry Command(DispId id) {
        return Method(id, {}, [](Self& self, Arguments) {
            (self.*Run)();
            // An empty Variant stands for no result.
            return Variant();
        });
    }

    static std::vector<DispatchEntry> Encoding();
    static std::vector<DispatchEntry> Appearance();
    static std::vector<DispatchEntry> Results();
};

// clang-format off
std::vector<DispatchEntry> CGlyphorCtrl::PropertyTable::Encoding() {
    using enum DispId;
    // These two names stand for encoding here but for redrawing in Appearance. A row moved between
    // the lists compiles unchanged, yet its writes then have a different effect.
    constexpr Effect kAlways = Effect::Encode, kIfChanged = Effect::EncodeIfChanged;
    return {
        Property(InputData, VT_VARIANT, &Self::InputData, &Self::SetInputData),
        Property(Value, VT_BSTR, [](Self& self) { return Variant(ToWide(self.InputData)); }, &Self::SetValue),
        WriteOnly(InputDataA, VT_VARIANT, [](Self& self, const Variant& value) { self.SetInputBytes(value, false); }),
        WriteOnly(InputDataB, VT_VARIANT, [](Self& self, const Variant& value) { self.SetInputBytes(value, true); }),

        Custom(CodeType,    &Self::CodeType,    &Self::SetCodeType),
        Custom(MbcsID,      &Self::MbcsID,      &Self::SetMbcsID),
        Custom(Divide1,     &Self::Divide1,     &Self::SetDivide1),
        Custom(Divide2,     &Self::Divide2,     &Self::SetDivide2),
        Custom(QRversion,   &Self::QRversion,   &Self::SetQRversion),
        Custom(PDF417Row,   &Self::PDF417Row,   &Self::SetPDF417Row),
        Custom(ChkDigit,    &Self::ChkDigit,    &Self::SetChkDigit),
        Custom(RssExpColum, &Self::RssExpColum, &Self::SetRssExpColum),
        Custom(ThrowError,  &Self::ThrowError,  &Self::OnThrowErrorChanged),
        // Which levels exist depends on the symbology, so the encoding checks this one.
        Custom(EccLevel, &Self::EccLevel, [](Self& self, int16_t level) { self.Store(self.EccLevel, level, kAlways); }),

        Switch(EscapeStr,     &Self::EscapeStr,     kIfChanged),
        Switch(AtMark,        &Self::AtMark,        kIfChanged),
        Switch(TezraCompress, &Self::TezraCompress, kIfChanged),

        Ranged(DivDraw,       &Self::DivDraw,       kDivDrawRule,  Error::DivDraw,   kAlways),
        Ranged(DivQZone,      &Self::DivQZone,      kDivQZoneRule, Error::QuietZone, kAlways),
        Ranged(ModelNo,       &Self::ModelNo,       {1, 4},  Error::ModelNo,       Fallback{2}, kIfChanged),
        Ranged(TezraModel,    &Self::TezraModel,    {1, 4},  Error::TezraModel,    Fallback{1}, kIfChanged),
        Ranged(DmxModel,      &Self::DmxModel,      {1, 4},  Error::DmxModel,      Fallback{1}, kIfChanged),
        Ranged(MaxiCodeMode,  &Self::MaxiCodeMode,  {1, 4},  Error::MaxiCodeMode,  Fallback{3}, kIfChanged),
        Ranged(AztecModel,    &Self::AztecModel,    {1, 3},  Error::AztecModel,    Fallback{1}, kIfChanged),
        Ranged(PDF417Model,   &Self::PDF417Model,   {1, 3},  Error::Pdf417Model,   Fallback{1}, kIfChanged),
        Ranged(PDF417Ecc,     &Self::PDF417Ecc,     {0, 9},  Error::Pdf417Ecc,     Fallback{0}, kIfChanged),
        Ranged(PDF417Colum,   &Self::PDF417Colum,   {0, 30}, Error::Pdf417Colum,   Fallback{0}, kIfChanged),
        Ranged(PDF417XYratio, &Self::PDF417XYratio, {1, 10}, Error::Pdf417XyRatio, Fallback{4}, kIfChanged),
        Ranged(PDF417HWratio, &Self::PDF417HWratio, {1, 7},  Error::Pdf417HwRatio, Fallback{4}, kIfChanged),
        Ranged(BarChrGap,     &Self::BarChrGap,     {1, 10}, Error::BarChrGap,     Fallback{1}, kIfChanged),
        Ranged(OptEANUPC,     &Self::OptEANUPC,     {0, 1},  Error::OptEanUpc,     Fallback{0}, kAlways),
        Ranged(OptITF,        &Self::OptITF,        {0, 1},  Error::OptItf,        Fallback{0}, kAlways),
        Ranged(OptSTF,        &Self::OptSTF,        {0, 1},  Error::OptStf,        Fallback{0}, kAlways),
        Ranged(OptCODE128,    &Self::OptCODE128,    {0, 3},  Error::OptCode128,    Fallback{0}, kAlways),
        Ranged(OptPLESSEY,    &Self::OptPLESSEY,    {0, 2},  Error::OptPlessey,    Fallback{0}, kAlways),

        ModelWithHeight(RssModel,       &Self::RssModel,       {1, 7},  Error::RssModel),
        ModelWithHeight(CompositeModel, &Self::CompositeModel, {1, 25}, Error::CompositeModel),
    };
}

std::vector<DispatchEntry> CGlyphorCtrl::PropertyTable::Appearance() {
    using enum DispId;
    constexpr Effect kAlways = Effect::Redraw, kIfChanged = Effect::RedrawIfChanged;
    // Rows made with Custom or Property name no effect, so their setters must see to the
    // redrawing. NwRatio asks for VT_R4 because its setter reads fltVal.
    return {
        Ranged(ChrDisplay, &Self::ChrDisplay, {0, 4}, Error::ChrDisplay, Fallback{1}, kAlways),
        Ranged(QuietZone,  &Self::QuietZone,  kQuietZoneRule, Error::QuietZone, kAlways),
        Ranged(RssHeight,  &Self::RssHeight,  kRssHeightRule, Error::RssHeight, kIfChanged),

        Switch(Mirror,     &Self::Mirror,     kAlways),
        Switch(GapAdjust,  &Self::GapAdjust,  kAlways),
        Switch(DspWideSel, &Self::DspWideSel, kIfChanged),
        Switch(Dsp2dStr,   &Self::Dsp2dStr,   kIfChanged),

        Custom(AutoRedraw,   &Self::AutoRedraw,   &Self::OnAutoRedrawChanged),
        Custom(CellPitch,    &Self::CellPitch,    &Self::SetCellPitch),
        Custom(BarHeight,    &Self::BarHeight,    &Self::SetBarHeight),
        Custom(CellAdjust,   &Self::CellAdjust,   &Self::SetCellAdjust),
        Custom(CellUnit,     &Self::CellUnit,     &Self::SetCellUnit),
        Custom(Rotate,       &Self::Rotate,       &Self::SetRotate),
        Custom(FontSize,     &Self::FontSize,     &Self::SetFontSize),
        Custom(FontProperty, &Self::FontProperty, &Self::SetFontProperty),
        Custom(DspStrWidth,  &Self::DspStrWidth,  &Self::SetDspStrWidth),
        Custom(DspStrSrc,    &Self::DspStrSrc,    &Self::SetDspStrSrc),

        Color(ForeBColor, &Self::ForeBColor),
        Color(ForeWColor, &Self::ForeWColor),

        Property(FontName,   VT_VARIANT, &Self::FontName,   &Self::SetFontName),
        Property(DspPString, VT_VARIANT, &Self::DspPString, &Self::SetDspPString),
        Property(NwRatio, VT_R4, &Self::NwRatio, [](Self& self, const Variant& v) { self.SetNwRatio(v.fltVal); }),
    };
}

std::vector<DispatchEntry> CGlyphorCtrl::PropertyTable::Results() {
    using enum DispId;
    // The two kinds of result differ in what an assignment does: a Computed row accepts and
    // ignores it, a ReadOnly row refuses it. TextOrBinary is stored with the other properties, but
    // a host cannot set it here. MakeStatus has a lambda to turn the status into a number, and is
    // the one result with a working setter.
    return {
        Custom(MakeStatus, [](Self& self) { return int16_t(self.LastStatus); }, &Self::SetMakeStatus),

        Computed(TextOrBinary, &Self::TextOrBinary),
        Computed(Bstart,       &Self::Bstart),
        Computed(Bend,         &Self::Bend),
        Computed(NumCell,      &Self::GetNumCell),
        Computed(NumRow,       &Self::GetNumRow),
        Computed(Picture,      &Self::GetPicture),

        ReadOnly(ImageWidth,  &Self::GetImageWidth),
        ReadOnly(ImageHeight, &Self::GetImageHeight),
        ReadOnly(ImageData,   &Self::GetImageData),
        ReadOnly(DispString,  &Self::DispString),

        Method(CreateQrMetaFile, {VT_I8, VT_VARIANT, VT_I2}, [](Self& self, Arguments arguments) {
            return Variant(self.CreateQrMetaFile(arguments[1], arguments[2].iVal));
        }),
        // A handle has 32 significant bits. Windows ignores the others, but Wine wants them 0.
        Method(DrawQrImage, {VT_I8, VT_I4, VT_I4}, [](Self& self, Arguments arguments) {
            // A handle with bit 31 set may arrive as a negative number: 0x81010020 widened to 64
            // bits has ones in its upper half. Taking 32 bits and widening them without a sign
            // gives 0x0000000081010020.
            const auto dc = HDC(ULongToHandle(BitsIn(arguments[0])));
            return Variant(self.DrawQrImage(dc, arguments[1].lVal, arguments[2].lVal));
        }),
        Method(QrImageCopy, {VT_I2}, [](Self& self, Arguments arguments) {
            return Variant(self.QrImageCopy(arguments[0].iVal));
        }),
        Command<&Self::Refresh>(Refresh),
        Command<&Self::AboutBox>(AboutBox),
    };
}
// clang-format on

const DispatchMap& CGlyphorCtrl::GetDispatchMap() const {
    // Made on the first call and then shared by all controls for the life of the module. The rows
    // must therefore not hold anything that belongs to one control; each call brings its own.
    static const DispatchMap kMap({PropertyTable::Encoding(), PropertyTable::Appearance(), PropertyTable::Results()});
    return kMap;
}

}  // namespace glyphor
