#include <utility>

#include "framework/ole_control.h"

namespace glyphor {
namespace {

constexpr int32_t kStoredBackColor = 0x01;
constexpr int32_t kStoredFont = 0x04;

}  // namespace

const DispatchMap& COleControl::StockDispatchMap() {
    static const std::vector<DispatchEntry> kEntries = {
        {.id = DISPID_BACKCOLOR,
         .get = [](COleControl& self) { return int32_t(self.backColor_); },
         .set = &COleControl::SetBackColor,
         .types = {VT_I8}},
        {.id = DISPID_FONT,
         .get = [](COleControl& self) { return Variant(Query<IFontDisp>(&self.StockFont()).Get()); },
         .set = &COleControl::SetFont,
         .types = {VT_VARIANT}},
        {.id = DISPID_HWND,
         .get = [](COleControl& self) { return int32_t(HandleToLong(self.window_)); },
         .types = {VT_VARIANT}},
    };
    static const DispatchMap kMap({kEntries});
    return kMap;
}

COLORREF COleControl::TranslateColor(OLE_COLOR color) {
    COLORREF translated = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &translated)) ? translated : 0;
}

std::optional<Variant> COleControl::Ambient(DISPID id, VARTYPE type) const {
    std::optional<Variant> value;
    if (const auto ambients = Query<IDispatch>(site_.Get())) {
        Guarded([&] {
            const Variant given = GetProperty(*ambients.Get(), id);
            if (given.vt != VT_EMPTY) value = Variant::Converted(given, type);
        });
    }
    return value;
}

void COleControl::AdoptAmbientProperties() {
    if (!backColorChosen_) {
        const auto color = Ambient(DISPID_AMBIENT_BACKCOLOR, VT_I8);
        backColor_ = color ? BitsIn(*color) : RGB(255, 255, 255);
    }
    if (!fontChosen_) {
        const auto object = Ambient(DISPID_AMBIENT_FONT, VT_UNKNOWN);
        const auto font = object ? ObjectIn<IFont>(*object) : nullptr;
        font_.InitializeFont(font ? FontDescription::Of(*font.Get()) : FontDescription());
    }
}

void COleControl::ExchangeStockProperties(CPropExchange& exchange) {
    int32_t stored = kStoredBackColor | kStoredFont;
    exchange.Exchange(L"_StockProps", stored, stored);

    auto backColor = int32_t(backColor_);
    const bool hasBackColor = (stored & kStoredBackColor) && exchange.Transfer(L"BackColor", backColor);
    const bool hasFont = (stored & kStoredFont) && exchange.ExchangeFont(L"Font", font_);
    if (!exchange.IsLoading()) return;
    backColor_ = backColor;
    backColorChosen_ = hasBackColor;
    fontChosen_ = hasFont;
    AdoptAmbientProperties();
}

void COleControl::SetBackColor(const Variant& value) {
    const OLE_COLOR color = BitsIn(value);
    if (FAILED(OleTranslateColor(color, nullptr, nullptr))) throw COleException{CTL_E_INVALIDPROPERTYVALUE};
    if (color != backColor_) BoundPropertyRequestEdit(DISPID_BACKCOLOR);
    backColorChosen_ = true;
    if (std::exchange(backColor_, color) != color) OnStockPropertyChanged(DISPID_BACKCOLOR);
}

void COleControl::SetFont(const Variant& value) {
    const auto font = ObjectIn<IFont>(value);
    if (!font) throw COleException{CTL_E_INVALIDPROPERTYVALUE};
    BoundPropertyRequestEdit(DISPID_FONT);
    font_.InitializeFont(FontDescription::Of(*font.Get()));
    OnFontChanged();
}

void COleControl::OnFontChanged() {
    fontChosen_ = true;
    OnStockPropertyChanged(DISPID_FONT);
}

void COleControl::OnStockPropertyChanged(DISPID id) {
    SetModifiedFlag();
    InvalidateControl();
    BoundPropertyChanged(id);
}

}  // namespace glyphor
