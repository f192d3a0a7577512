// The linear codes, DataBar and composites: no escapes of the control's, no series, and a human-readable text.

#include "control/glyphor_ctrl.h"
#include "symbology/databar/composite_encoder.h"
#include "symbology/databar/composite_model.h"
#include "symbology/databar/databar_encoder.h"

namespace glyphor {
namespace {

constexpr size_t kMaxLinearData = 149;
constexpr size_t kMaxCompositeData = 7'089;
constexpr int16_t kCodeSetC = 2;

// A stored option out of range must not slip into the next symbology's ids.
LinearEncoderId Choice(int option, std::initializer_list<LinearEncoderId> variants) {
    return InRange(option, 0, int(variants.size()) - 1) ? std::data(variants)[option] : LinearEncoderId::None;
}

}  // namespace

LinearEncoderId CGlyphorCtrl::GetLinearEncoderId() const {
    using Id = LinearEncoderId;
    switch (CodeType) {
        case kEan13: return Choice(OptEANUPC, {Id::Ean13, Id::Ean13AddOn});
        case kEan8: return Choice(OptEANUPC, {Id::Ean8, Id::Ean8AddOn});
        case kUpcA: return Choice(OptEANUPC, {Id::UpcA, Id::UpcAAddOn});
        case kUpcE: return Choice(OptEANUPC, {Id::UpcE, Id::UpcEAddOn});
        case kCodabar: return Id::Nw7;
        case kItf: return Choice(OptITF, {Id::Itf, Id::ItfBearerBars});
        case kStf: return Choice(OptSTF, {Id::StfNormal, Id::StfShort});
        case kCode39: return Id::Code39;
        case kCode93: return Id::Code93;
        case kCode128: return Choice(OptCODE128, {Id::Code128A, Id::Code128B, Id::Code128C, Id::Code128Auto});
        case kEan128: return Choice(OptCODE128, {Id::Ean128A, Id::Ean128B, Id::Ean128C, Id::Ean128Auto});
        case kMsi: return Id::Msi;
        case kCode11: return Id::Code11;
        case kPlessey: return Choice(OptPLESSEY, {Id::PlesseyDual, Id::PlesseySingle, Id::Anker});
        default: return Id::None;
    }
}

// `encodeSymbol(text)` encodes InputData and gives the text that becomes DispString.
template <class EncodeSymbol>
Status CGlyphorCtrl::EncodeWithText(size_t maxLength, EncodeSymbol encodeSymbol) {
    Bstart = 0;
    Bend = int32_t(InputData.size());
    DispString.clear();
    if (InputData.empty()) return Status::Ok;
    if (InputData.size() > maxLength) return Status::TooLong;

    HriText text;
    const Status status = encodeSymbol(text);
    DispString = UpToZero(text.view());
    return status;
}

Status CGlyphorCtrl::EncodeLinear() {
    return EncodeWithText(kMaxLinearData, [&](HriText& text) {
        // Code 11 always has its first check character.
        const LinearOptions options{CodeType == kCode11 ? ChkDigit - 1 : ChkDigit, BarChrGap};
        const LinearResult result = glyphor::EncodeLinear(InputData, GetLinearEncoderId(), options, Symbol, text);
        SizeWord = {0, result.elementCount};
        if (result.status != Status::Ok || ShowsBarsBetweenBearers()) return result.status;
        text.clear();  // as after any other failure: no symbol, and no text of one
        return Status::BadCombination;
    });
}

Status CGlyphorCtrl::EncodeDataBar() {
    return EncodeWithText(kMaxLinearData, [&](HriText& text) {
        text.append(InputData);  // what is shown when the encoder has no text of its own
        return glyphor::EncodeDataBar(InputData, {DataBarModel(RssModel), RssExpColum}, Symbol, SizeWord, text);
    });
}

Status CGlyphorCtrl::EncodeComposite() {
    return EncodeWithText(kMaxCompositeData, [&](HriText& text) {
        // An EAN-128 component always starts in set C, and the property shows it.
        const bool overEan128 =
            IsCompositeModel(CompositeModel) && GetCompositeFamily(CompositeModel) == LinearFamily::Ean128;
        if (overEan128 && InputData.find('\r') <= kMaxLinearData) OptCODE128 = kCodeSetC;
        const CompositeOptions options{CompositeModel, RssExpColum, PDF417Ecc, GetPdf417OptionWord()};
        return glyphor::EncodeComposite(InputData, options, Symbol, SizeWord, text);
    });
}

}  // namespace glyphor
