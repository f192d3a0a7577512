#include "framework/font_holder.h"

#include "framework/variant.h"

namespace glyphor {

FontDescription FontDescription::Of(IFont& font) {
    Variant name;
    Check(font.get_Name(&name.bstrVal));
    name.vt = VT_BSTR;
    CY size{};
    font.get_Size(&size);

    FontDescription description{std::wstring(name.Text()), size.int64};
    font.get_Weight(&description.weight);
    font.get_Charset(&description.charset);
    font.get_Italic(&description.italic);
    font.get_Underline(&description.underline);
    font.get_Strikethrough(&description.strikethrough);
    return description;
}

CFontHolder::CFontHolder(std::function<void()> onChanged) : onChanged_(std::move(onChanged)) {
    InitializeFont({});
}

void CFontHolder::InitializeFont(FontDescription description) {
    FONTDESC wanted{sizeof wanted,         description.name.data(),  {.int64 = description.size},
                    description.weight,    description.charset,      description.italic,
                    description.underline, description.strikethrough};
    ComPtr<IFont> font;
    Check(OleCreateFontIndirect(&wanted, IID_PPV_ARGS(font.GetAddressOf())));
    Disconnect();
    font_ = font;
    if (const auto container = Query<IConnectionPointContainer>(font.Get())) {
        container->FindConnectionPoint(IID_IPropertyNotifySink, notices_.GetAddressOf());
    }
    if (notices_) notices_->Advise(this, &cookie_);
}

void CFontHolder::Disconnect() {
    if (notices_) notices_->Unadvise(cookie_);
    notices_.Reset();
}

STDMETHODIMP CFontHolder::QueryInterface(REFIID wanted, void** out) {
    return Answer<IPropertyNotifySink>(static_cast<IPropertyNotifySink*>(this), wanted, out);
}

}  // namespace glyphor
