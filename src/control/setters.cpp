/*
 * Checks the values that a host assigns to a bar code control, stores them, and encodes the symbol
 * again or only repaints it. A value outside its limits either throws or gives way to a fallback,
 * as ThrowError decides, and the store then picks between encoding and painting. Several limits
 * depend on the code type and model in force at that moment, so the order in which a host sets its
 * properties can change what is accepted.
 */
#include "control/glyphor_ctrl.h"
#include "framework/text.h"
#include "module/resources/dispids.h"

namespace glyphor {
namespace {

int MaxDivide(int codeType) {
    switch (codeType) {
        case kQrCode:
        case kDataMatrix:
        case kTezra: return 16;
        case kMaxiCode: return 8;
        case kPdf417: return 99;
        case kAztec: return 26;
        default: return INT16_MAX;
    }
}

// The values of DmxModel and TezraModel are square, rectangular, and the same two with GS1.
int MaxVersionOfShape(int model, int square, int rectangular) {
    // An unknown model sets no upper limit. Otherwise odd models take the square limit and even
    // ones the rectangular: TezraModel 4 allows versions up to 15.
    if (!InRange(model, 1, 4)) return INT16_MAX;
    return model % 2 != 0 ? square : rectangular;
}

int MaxVersion(const GlyphorProperties& properties) {
    constexpr int kLastQrVersions[] = {14, 40, 4, 40};
    switch (properties.CodeType) {
        case kQrCode:
            // The range check also guards the array index. ModelNo 3 reads entry 2 and allows
            // versions up to 4.
            return InRange(properties.ModelNo, kQrModel1, kGs1Qr) ? kLastQrVersions[properties.ModelNo - 1] : INT16_MAX;
        case kTezra: return MaxVersionOfShape(properties.TezraModel, 61, 15);
        case kDataMatrix: return MaxVersionOfShape(properties.DmxModel, 24, 6);
        default: return INT16_MAX;
    }
}

}  // namespace

// Returns only when the caller is to go on with a fallback.
void CGlyphorCtrl::Reject(PropertyError error) const {
    if (ThrowError) throw COleException{MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, error.number), error.messageId};
}

// Callers assign the result, so when Reject throws, the property still has its old value.
int16_t CGlyphorCtrl::Accept(int16_t value, Range range, PropertyError error, Fallback fallback) const {
    if (range.Holds(value)) return value;
    Reject(error);
    return fallback.value;
}

// The two IfChanged effects skip an equal value. The others act even then, which callers need when
// they have already changed something else.
void CGlyphorCtrl::Store(int16_t& property, int16_t value, Effect effect) {
    if (property == value && (effect == Effect::RedrawIfChanged || effect == Effect::EncodeIfChanged)) return;
    property = value;
    effect == Effect::Encode || effect == Effect::EncodeIfChanged ? EncodeAndRedraw() : Redraw();
}

// The control counts as modified even while AutoRedraw is off; only the repaint is held back.
void CGlyphorCtrl::Redraw() {
    SetModifiedFlag();
    if (AutoRedraw) InvalidateControl();
}

void CGlyphorCtrl::EncodeAndRedraw() {
    try {
        Encode();
    } catch (...) {
        Redraw();  // the new value is stored and the old symbol is gone, error or not
        throw;
    }
    Redraw();
}

// A symbol of question marks in place of the host's characters would be worse than no symbol.
void CGlyphorCtrl::StoreInputText(const Variant& value) {
    const Variant converted = value.vt == VT_BSTR ? Variant() : Variant::Converted(value, VT_BSTR);
    // Both operands are const lvalues, so nothing is copied and the view stays valid as long as
    // `value` and `converted` live.
    const std::wstring_view text = (value.vt == VT_BSTR ? value : converted).Text();
    // Text ends at its first null character. Without one, find gives npos and substr takes it all.
    std::optional<std::string> bytes = ToAnsiExactly(text.substr(0, text.find(L'\0')));
    inputLost_ = !bytes;
    InputData = std::move(bytes).value_or("");
}

void CGlyphorCtrl::SetInputData(const Variant& value) {
    TextOrBinary = 0;
    StoreInputText(value);
    EncodeAndRedraw();
}

void CGlyphorCtrl::SetInputBytes(const Variant& value, bool binary) {
    TextOrBinary = binary;
    // Takes the string's raw bytes with no code page conversion, so no character can get lost on
    // this path.
    InputData = Variant::Converted(value, VT_BSTR).Bytes();
    inputLost_ = false;
    EncodeAndRedraw();
}

void CGlyphorCtrl::SetValue(const Variant& value) {
    // A sink may refuse here by exception, so this comes before any member changes. The matching
    // notice goes out only if encoding succeeds.
    BoundPropertyRequestEdit(DISPID(DispId::Value));
    SetInputData(value);
    BoundPropertyChanged(DISPID(DispId::Value));
}

void CGlyphorCtrl::SetCodeType(int16_t value) {
    CodeType = Accept(value, {kQrCode, kAztec}, Error::CodeType, Fallback{kQrCode});
    // CheckChkDigit reads the new CodeType, so this must follow the assignment. Going from kMsi
    // with digit 2 to kCode39 gives 1, a value that each branch for a known type accepts.
    if (!CheckChkDigit(ChkDigit)) ChkDigit = 1;
    if (CodeType == kComposite || CodeType == kDataBar) ResetRssHeight();
    EncodeAndRedraw();
}

void CGlyphorCtrl::SetModelWithHeight(int16_t& property, int16_t model) {
    // Setting the same model again must not throw away the present height.
    if (property == model) return;
    property = model;
    ResetRssHeight();
    EncodeAndRedraw();
}

// Under another code type it stays 0 until a DataBar or composite symbol is sized.
void CGlyphorCtrl::ResetRssHeight() {
    RssHeight = 0;
    GetRssHeight();
}

bool CGlyphorCtrl::CheckChkDigit(int16_t value) const {
    switch (CodeType) {
        case kQrCode:
        case kMaxiCode:
        case kPdf417:
        case kDataMatrix:
        case kTezra:
        // These types put no limit of their own on the value; SetChkDigit adds the general range
        // of 0 to 2.
        case kAztec: return true;
        case kCodabar:
        case kItf:
        case kStf:
        case kCode39: return InRange(value, 0, 1);
        case kMsi: return InRange(value, 0, 2);
        case kCode11: return InRange(value, 1, 2);
        default: return InRange(CodeType, kEan13, kPlessey) && value == 1;
    }
}

void CGlyphorCtrl::SetChkDigit(int16_t value) {
    // Both tests are needed: 5 under kQrCode passes CheckChkDigit but not the range, and 2 under
    // kCode39 the other way round.
    const bool allowed = InRange(value, 0, 2) && CheckChkDigit(value);
    if (!allowed) Reject(Error::ChkDigit);
    Store(ChkDigit, allowed ? value : 1, Effect::Encode);
}

int16_t CGlyphorCtrl::AcceptDivide(int16_t value) const {
    if (CodeType == kQrCode && ModelNo == kMicroQr && value > 1) Reject(Error::MicroQrDivide);
    // The limit follows the code type: 20 is kept under kAztec, but under kQrCode it is rejected
    // or becomes 1.
    return Accept(value, {1, MaxDivide(CodeType)}, Error::Divide, Fallback{1});
}

void CGlyphorCtrl::SetDivide1(int16_t value) {
    Divide1 = AcceptDivide(value);
    // Keeps Divide1 <= Divide2: setting Divide1 to 5 while Divide2 is 3 raises both to 5. Divide1
    // was changed outside Store, so the symbol must be encoded even when Divide2 stays the same.
    Store(Divide2, std::max(Divide1, Divide2), Effect::Encode);
}

void CGlyphorCtrl::SetDivide2(int16_t value) {
    Divide2 = AcceptDivide(value);
    // The mirror case: setting Divide2 to 2 while Divide1 is 5 lowers Divide1 to 2.
    Store(Divide1, std::min(Divide1, Divide2), Effect::Encode);
}

void CGlyphorCtrl::SetQRversion(int16_t value) {
    Store(QRversion, Accept(value, {0, MaxVersion(*this)}, Error::QrVersion, Fallback{0}), Effect::EncodeIfChanged);
}

void CGlyphorCtrl::SetPDF417Row(int16_t value) {
    // 0 lies outside 3 to 90 but is a valid setting, so it skips the check. A 2 is rejected or
    // becomes 0.
    Store(PDF417Row, value == 0 ? value : Accept(value, {3, 90}, Error::Pdf417Row, Fallback{0}),
          Effect::EncodeIfChanged);
}

void CGlyphorCtrl::SetRssExpColum(int16_t value) {
    // Only even numbers from 2 to 20 pass; 7 is rejected or becomes 4.
    const bool allowed = InRange(value, 2, 20) && value % 2 == 0;
    if (!allowed) Reject(Error::RssExpColum);
    Store(RssExpColum, allowed ? value : 4, Effect::EncodeIfChanged);
}

void CGlyphorCtrl::SetMbcsID(int16_t value) {
    // 0 stands for the current multibyte code page, and the page found is stored in its place.
    if (value != MbcsID) Store(MbcsID, value != 0 ? value : int16_t(CurrentMultibyteCodePage()), Effect::Encode);
}

// Reading MakeStatus gives the status; writing it chooses the form of the picture.
void CGlyphorCtrl::SetMakeStatus(int16_t value) {
    // Other values are ignored without an error, whatever ThrowError says.
    if (InRange(value, 0, 1)) PictureFormat = PictureForm(value);
}

void CGlyphorCtrl::OnAutoRedrawChanged(int16_t value) {
    AutoRedraw = value;
    // Paints whichever way the switch went, so changes held back while it was off now show.
    InvalidateControl();
}

void CGlyphorCtrl::OnThrowErrorChanged(int16_t value) {
    ThrowError = value;
    SetModifiedFlag();
}

}  // namespace glyphor
