/*
 * Loads or saves the control's properties and then encodes from them. Each property is a small
 * function, a row, that hands a member of the control and its default to the exchange, so the same
 * rows serve both directions and their order in the two lists is their order in the stream.
 * DoPropExchange settles the version first, runs the rows, and only then prepares the font and
 * encodes, because the encoding works from the values just loaded.
 */
#include "control/glyphor_ctrl.h"

namespace glyphor {
namespace {

// Compared as one number with the version of a loaded set. The main version is in the upper half,
// so 0x0003'FFFF still counts as older than version 4.
constexpr int32_t kVersion = 0x0004'0000;

}  // namespace

// The property set: its keys, their order in a stream, and their defaults. Stored documents depend on all three.
struct CGlyphorCtrl::PersistedKeys {
    using Self = CGlyphorCtrl;
    using Row = std::function<void(Self&, CPropExchange&)>;

    // Value is deduced from the member alone. Without type_identity_t, the literal 0 would say int
    // where Mirror says int16_t, and the deduction would fail; with it, 0 converts to int16_t and
    // "OCRB" to std::string.
    template <class Value>
    static Row Key(const wchar_t* key, Value GlyphorProperties::*member, const std::type_identity_t<Value>& byDefault) {
        // The row outlives this call, so it captures copies. That matters for byDefault, which may
        // refer to a temporary string; the key is copied only as a pointer and must therefore be a
        // literal.
        return [=](Self& self, CPropExchange& exchange) { exchange.Exchange(key, self.*member, byDefault); };
    }

    static Row Boolean(const wchar_t* key, int32_t GlyphorProperties::*member) {
        return [=](Self& self, CPropExchange& exchange) { exchange.ExchangeBool(key, self.*member, 0); };
    }

    // Sizes are divided by the unit, so it is the one value that is not taken as stored.
    static void ExchangeUnit(Self& self, CPropExchange& exchange) {
        // This row has to stay ahead of ExchangeFontSize, whose default is worked out from
        // CellUnit.
        exchange.Exchange(L"Unit", self.CellUnit, kHimetricPerInch);
        self.CellUnit = self.ResolveCellUnit(self.CellUnit);
    }

    // Picture is not a member of GlyphorProperties, so Key cannot describe it.
    static void ExchangePicture(Self& self, CPropExchange& exchange) {
        exchange.ExchangePicture(L"Picture", self.Picture);
    }

    static void ExchangeStatus(Self& self, CPropExchange& exchange) {
        // The exchange works on a copy that is not written back, so loading passes over the stored
        // status and leaves LastStatus alone.
        auto status = int16_t(self.LastStatus);
        exchange.Exchange(L"MakeStatus", status, 0);  // the encoding that follows replaces what is loaded
    }

    static void ExchangeFontSize(Self& self, CPropExchange& exchange) {
        constexpr int kDefaultPoints = 11;
        // The default is 11 points in the units of this control: at 2540 units to the inch, 11 *
        // 2540 / 72 is about 388.
        exchange.Exchange(L"FontSize", self.FontSize, int16_t(Rescaled(kDefaultPoints, kPointsPerInch, self.CellUnit)));
    }

    // The data a second time, under their bound name. A set that has them only once keeps them.
    static void ExchangeValue(Self& self, CPropExchange& exchange) { exchange.Transfer(L"Value", self.InputData); }

    static std::vector<Row> OfEveryVersion();
    static std::vector<Row> SinceVersion4();
};

// Keys are independent of member names: "Unit" fills CellUnit and "Color" fills ColorMode.
// Renaming a member is harmless, but changing its key loses the value in documents already stored.
std::vector<CGlyphorCtrl::PersistedKeys::Row> CGlyphorCtrl::PersistedKeys::OfEveryVersion() {
    return {
        Boolean(L"Color", &Self::ColorMode),
        Key(L"Mirror", &Self::Mirror, 0),
        Boolean(L"CellForm", &Self::CellForm),
        Boolean(L"Stretch", &Self::Stretch),
        Key(L"CellPitch", &Self::CellPitch, 50),
        Key(L"CellAdjust", &Self::CellAdjust, 0),
        ExchangeUnit,
        Key(L"ModelNo", &Self::ModelNo, 2),
        Key(L"AutoRedraw", &Self::AutoRedraw, 1),
        Key(L"QuietZone", &Self::QuietZone, 5),
        Key(L"Rotate", &Self::Rotate, 0),
        Key(L"EccLevel", &Self::EccLevel, 1),
        Key(L"Divide1", &Self::Divide1, 1),
        Key(L"Divide2", &Self::Divide2, 1),
        Key(L"TextOrBinary", &Self::TextOrBinary, 0),
        Key(L"InputData", &Self::InputData, "QRCODE"),
        ExchangePicture,
        Key(L"ThrowError", &Self::ThrowError, 0),
        ExchangeStatus,
        Key(L"ForeBColor", &Self::ForeBColor, 0),
        Key(L"ForeWColor", &Self::ForeWColor, 0xFFFFFF),
        Key(L"GapAdjust", &Self::GapAdjust, 0),
        Key(L"BarHeight", &Self::BarHeight, 15),
        Key(L"ChrDisplay", &Self::ChrDisplay, 1),
        Key(L"ChkDigit", &Self::ChkDigit, 0),
        Key(L"CodeType", &Self::CodeType, 0),
        Key(L"NwRatio", &Self::NwRatio, kDefaultNwRatio),
        Key(L"OptEANUPC", &Self::OptEANUPC, 0),
        Key(L"OptITF", &Self::OptITF, 0),
        Key(L"OptSTF", &Self::OptSTF, 0),
        Key(L"OptCODE128", &Self::OptCODE128, 0),
        Key(L"OptPLESSEY", &Self::OptPLESSEY, 0),
        Key(L"QRversion", &Self::QRversion, 0),
        Key(L"MaxiCodeMode", &Self::MaxiCodeMode, 1),
        Key(L"PDF417Model", &Self::PDF417Model, 1),
        Key(L"DmxModel", &Self::DmxModel, 1),
        Key(L"PDF417Ecc", &Self::PDF417Ecc, 0),
        Key(L"PDF417Colum", &Self::PDF417Colum, 0),
        Key(L"PDF417Row", &Self::PDF417Row, 0),
        Key(L"PDF417XYratio", &Self::PDF417XYratio, 4),
        Key(L"PDF417HWratio", &Self::PDF417HWratio, 4),
        Key(L"BarChrGap", &Self::BarChrGap, 1),
        Key(L"DivDraw", &Self::DivDraw, 0),
        Key(L"DivQZone", &Self::DivQZone, 3),
        Key(L"CompositeModel", &Self::CompositeModel, 1),
        Key(L"RssModel", &Self::RssModel, 1),
        Key(L"RssExpColum", &Self::RssExpColum, 4),
        Key(L"RssHeight", &Self::RssHeight, 33),
    };
}

// "Value" loads into InputData, so it must run after the row of that name in the other list, which
// would otherwise overwrite it. "EsacpeStr" is the stored key of EscapeStr and has to keep this
// spelling.
std::vector<CGlyphorCtrl::PersistedKeys::Row> CGlyphorCtrl::PersistedKeys::SinceVersion4() {
    return {
        Key(L"MbcsID", &Self::MbcsID, 932),
        Key(L"TezraCompress", &Self::TezraCompress, 0),
        Key(L"AtMark", &Self::AtMark, 0),
        Key(L"TezraModel", &Self::TezraModel, 1),
        Key(L"AztecModel", &Self::AztecModel, 1),
        Key(L"FontName", &Self::FontName, "OCRB"),
        ExchangeFontSize,
        Key(L"FontProperty", &Self::FontProperty, 0),
        Key(L"DspWideSel", &Self::DspWideSel, 0),
        Key(L"DspStrWidth", &Self::DspStrWidth, 0),
        Key(L"DspStrSrc", &Self::DspStrSrc, 1),
        Key(L"DspPString", &Self::DspPString, ""),
        Key(L"Dsp2dStr", &Self::Dsp2dStr, 0),
        Key(L"EsacpeStr", &Self::EscapeStr, 0),
        ExchangeValue,
    };
}

void CGlyphorCtrl::DoPropExchange(CPropExchange& exchange) {
    // Built once and shared by all controls, which works because a row holds no control but is
    // given one on each call.
    static const auto kOfEveryVersion = PersistedKeys::OfEveryVersion();
    static const auto kSinceVersion4 = PersistedKeys::SinceVersion4();

    // Saving writes this initial value. A loaded set without the key counts as version 4, and its
    // missing properties take their defaults one by one.
    int32_t version = kVersion;
    exchange.Exchange(L"_Version", version, kVersion);
    COleControl::DoPropExchange(exchange);

    PictureFormat = PictureForm::Metafile;
    // Loading replaces the data that the flag was about; saving must leave the flag as it is.
    if (exchange.IsLoading()) inputLost_ = false;
    CPropExchange defaults(true);
    for (const auto& row : kOfEveryVersion) row(*this, exchange);
    // For an older set, say 0x0003'0000, these rows still run, but against the defaults. Skipping
    // them would leave in the members whatever the control held before loading.
    for (const auto& row : kSinceVersion4) row(*this, version >= kVersion ? exchange : defaults);

    // Has to follow the rows, since one of them loads FontSize.
    if (exchange.IsLoading()) userFontHeight_ = FontSize;
    InitUserFont();
    // EccLevel is loaded unchecked and is checked only while encoding, so a bad stored level would
    // otherwise raise its error in the middle of loading or saving.
    IgnoringEccError([&] { Encode(); });
}

}  // namespace glyphor
