#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/com.h"

namespace glyphor {

// An OLE font as plain values.
struct FontDescription {
    std::wstring name = L"Arial";
    int64_t size = 100'000;  // in ten-thousandths of a point
    int16_t weight = FW_NORMAL;
    int16_t charset = DEFAULT_CHARSET;
    BOOL italic = FALSE;
    BOOL underline = FALSE;
    BOOL strikethrough = FALSE;

    static FontDescription Of(IFont& font);
};

// Owns an OLE font object, and reports the changes that a host makes to it.
class CFontHolder final : private IPropertyNotifySink {
public:
    explicit CFontHolder(std::function<void()> onChanged);
    CFontHolder(const CFontHolder&) = delete;
    ~CFontHolder() { Disconnect(); }

    // Replaces the font object, without reporting it.
    void InitializeFont(FontDescription description);

    IFont& Font() const { return *font_.Get(); }

private:
    void Disconnect();

    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnChanged(DISPID) override { return Guarded(onChanged_); }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

    std::function<void()> onChanged_;
    ComPtr<IFont> font_;
    ComPtr<IConnectionPoint> notices_;
    DWORD cookie_ = 0;
};

}  // namespace glyphor
